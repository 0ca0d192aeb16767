// A share is a record in "shares": name, path, and optionally type, remark, currentUses, maxUses and security (SDDL).
#include "platform/shares.h"

#include <unistd.h>

#include "base/sddl.h"
#include "platform/simulated/disk.h"
#include "platform/simulated/location.h"

namespace vekt::shares {
namespace {

using simulated::FindShareRecord;
using simulated::Machine;
using simulated::Record;

constexpr std::string_view kShares = "shares";
constexpr TextView kEveryoneHasFullControl = u"D:(A;;FA;;;WD)";

Share WithoutSecurity(const Record& record) {
  return {.name = record.Get(u"name").value_or(Text()),
          .type = static_cast<uint32_t>(record.GetNumber(u"type").value_or(kDiskShare)),
          .remark = record.Get(u"remark").value_or(Text()),
          .path = record.Get(u"path").value_or(Text()),
          .currentUses = static_cast<uint32_t>(record.GetNumber(u"currentUses").value_or(0)),
          .maxUses = static_cast<uint32_t>(record.GetNumber(u"maxUses").value_or(kUnlimitedUses))};
}

/// An administrative share has no descriptor.
Result<SecurityDescriptor> SecurityOf(const Record& record) {
  if (const std::optional<Text> sddl = record.Get(u"security")) return ParseSddl(*sddl);
  return WithoutSecurity(record).type == kDiskShare ? ParseSddl(kEveryoneHasFullControl) : SecurityDescriptor();
}

Status SetSecurity(Record& record, const SecurityDescriptor& security) {
  const Result<Text> sddl = ToSddl(security);
  if (sddl) record.Set(u"security", *sddl);
  return StatusOf(sddl);
}

std::vector<Share> SharesOf(const Machine& machine) {
  Texts names;
  for (const Text& drive : simulated::NamesIn(machine.PathOf("drives")).value_or(Texts())) {
    if (!simulated::Exists(machine.PathOf(kShares, drive + u'$'))) names.push_back(drive + u'$');
  }
  for (const Text& file : simulated::NamesIn(machine.PathOf(kShares)).value_or(Texts())) {
    names.push_back(simulated::Unescape(file));
  }
  std::vector<Share> shares;
  for (const Text& name : names) {
    if (const std::optional<Record> record = FindShareRecord(machine, name)) shares.push_back(WithoutSecurity(*record));
  }
  return shares;
}

struct StoredShare {
  std::string file;
  Record record;
};

Result<StoredShare> Reach(TextView server, TextView name, std::string_view operation) {
  const Result<Machine> machine = Machine::Reach(server, operation, name);
  if (!machine) return Fail(machine.error());
  std::optional<Record> record = FindShareRecord(*machine, name);
  if (!record) return Fail(kNoSuchShare);
  return StoredShare{machine->PathOf(kShares, name), *std::move(record)};
}

Result<StoredShare> ReachByPath(TextView path, std::string_view operation) {
  if (!path.starts_with(uR"(\\)")) return Reach({}, path, operation);
  const size_t separator = path.find(u'\\', 2);
  if (separator == TextView::npos) return Fail(win32::kInvalidName);
  return Reach(path.substr(0, separator), path.substr(separator + 1), operation);
}

}  // namespace

Listing List(TextView server) {
  const Result<Machine> machine = Machine::Reach(server, "shares.list", server);
  if (!machine) return {.end = machine.error()};
  Listing listing;
  for (const Share& share : SharesOf(*machine)) {
    listing.shares.push_back({.name = share.name, .type = share.type, .remark = share.remark});
  }
  listing.end = machine->Attempt("shares.listEnd", server);
  return listing;
}

Result<Listing> ListThroughWinNt(TextView server, const Credentials& credentials) {
  const Result<Machine> machine = Machine::Reach(server, "shares.bind", server);
  const Status bound = machine ? machine->Attempt("shares.bindAs", credentials.user.value_or(Text())) : machine.error();
  if (!bound.ok()) return Fail(hresult::FromWin32(bound.code()));
  Listing listing{.end = hresult::FromWin32(machine->Attempt("shares.enumerate", server).code())};
  if (listing.end.ok()) listing.shares = SharesOf(*machine);
  std::erase_if(listing.shares, [](const Share& share) { return share.type != kDiskShare; });
  return listing;
}

Result<Share> Describe(TextView server, TextView name) {
  const Result<StoredShare> stored = Reach(server, name, "shares.describe");
  if (!stored) return Fail(stored.error());
  const Result<SecurityDescriptor> security = SecurityOf(stored->record);
  if (!security) return Fail(security.error());
  Share share = WithoutSecurity(stored->record);
  if (*security != SecurityDescriptor()) share.security = *security;
  return share;
}

AddOutcome Add(TextView server, const Share& share) {
  const Result<Machine> machine = Machine::Reach(server, "shares.add", share.name);
  if (!machine) return {machine.error()};
  if (share.name.empty() || share.name.find_first_of(uR"("/\[]:|<>+=;,?*)") != Text::npos) return {win32::kInvalidName};
  if (FindShareRecord(*machine, share.name)) return {kDuplicateShare};
  const Result<simulated::Location> folder = simulated::LocateOn(*machine, share.path, "files.describe");
  if (!folder) return {folder.error()};
  if (!simulated::IsFolder(folder->realPath)) return {win32::kFileNotFound};

  Record record;
  record.Set(u"name", share.name);
  record.Set(u"path", share.path);
  record.Set(u"type", ToDecimal(share.type));
  record.Set(u"remark", share.remark);
  record.Set(u"maxUses", ToDecimal(share.maxUses));
  const Status status = share.security ? SetSecurity(record, *share.security) : Status();
  return {status.ok() ? record.Save(machine->PathOf(kShares, share.name)) : status};
}

Status Remove(TextView server, TextView name) {
  const Result<StoredShare> stored = Reach(server, name, "shares.remove");
  if (!stored) return stored.error();
  // A drive's own share has no record to remove.
  return unlink(stored->file.c_str()) == 0 ? kOk : win32::kAccessDenied;
}

Result<SecurityDescriptor> ReadSecurity(TextView path, SecurityParts parts) {
  const Result<StoredShare> stored = ReachByPath(path, "shares.readSecurity");
  if (!stored) return Fail(stored.error());
  const Result<SecurityDescriptor> security = SecurityOf(stored->record);
  return security ? security->Only(parts) : security;
}

// A share has no parent, so there is nothing to protect it against.
Status WriteSecurity(TextView path, const SecurityDescriptor& descriptor, SecurityParts parts,
                     DaclProtection /*protection*/) {
  Result<StoredShare> stored = ReachByPath(path, "shares.writeSecurity");
  if (!stored) return stored.error();
  if (WithoutSecurity(stored->record).type != kDiskShare) return win32::kInvalidParameter;
  Result<SecurityDescriptor> security = SecurityOf(stored->record);
  if (!security) return security.error();
  security->Assign(descriptor, parts);
  if ((parts & kDaclPart) != 0) security->SetControl(kDaclPresent, true);
  const Status status = SetSecurity(stored->record, *security);
  return status.ok() ? stored->record.Save(stored->file) : status;
}

}  // namespace vekt::shares
