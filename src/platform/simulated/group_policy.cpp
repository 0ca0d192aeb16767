// Makes and changes real GPOs: the container through the directory, the folder through the share SYSVOL of the
// controller's machine. As on Windows, an open GPO's settings are a copy in the local registry.
#include "platform/group_policy.h"

#include "base/dn.h"
#include "platform/directory/bind_path.h"
#include "platform/files.h"
#include "platform/simulated/machine.h"
#include "platform/simulated/policy_files.h"
#include "platform/system.h"

namespace vekt {
namespace {

using simulated::Machine;
using simulated::PolicyRecord;

constexpr PolicySection kSections[] = {PolicySection::User, PolicySection::Machine};
constexpr TextView kCopiesKey = u"Software\\Group Policy Objects";

Text NameOf(PolicySection section) { return section == PolicySection::Machine ? u"Machine" : u"User"; }

Status AsHresult(const Status& status) { return hresult::FromWin32(status.code()); }

/// The user's version is the upper half and the machine's the lower. Neither wraps round to 0, which means empty.
uint32_t NextVersion(uint32_t version, PolicySection section) {
  constexpr uint32_t kHalf = 0xFFFF;
  const int shift = section == PolicySection::User ? 16 : 0;
  const uint32_t next = (version >> shift & kHalf) % kHalf + 1;
  return (version & ~(kHalf << shift)) | next << shift;
}

Status Import(const std::vector<PolicyRecord>& records, const RegistryKey& root) {
  for (const PolicyRecord& record : records) {
    const Result<RegistryKey> key = root.Create(record.key);
    Status status = key && !record.IsBareKey() ? key->Write(record.valueName, record.value) : StatusOf(key);
    if (!status.ok()) return status;
  }
  return {};
}

Status Export(const RegistryKey& root, const Text& path, std::vector<PolicyRecord>& records) {
  const Result<RegistryKey> key = root.Open(path);
  if (!key) return key.error();
  const auto values = key->ListValues();
  const auto subkeys = key->ListSubkeys();
  if (!values || !subkeys) return values ? subkeys.error() : values.error();

  if (values->empty() && subkeys->empty() && !path.empty()) records.push_back({.key = path});
  for (const Result<RegistryValueName>& listed : *values) {
    const Result<RegistryValue> value = listed ? key->Read(listed->name) : Fail(listed.error());
    if (!value) return value.error();
    records.push_back({path, listed->name, *value});
  }
  for (const Result<Text>& name : *subkeys) {
    Status status = name ? Export(root, path.empty() ? *name : files::PathIn(path, *name), records) : name.error();
    if (!status.ok()) return status;
  }
  return {};
}

void Discard(const RegistryKey& parent, TextView path) {
  const Result<RegistryKey> key = parent.Open(path);
  if (!key) return;
  for (const Result<Text>& name : key->ListSubkeys().value_or(std::vector<Result<Text>>())) {
    if (name) Discard(*key, *name);
  }
  static_cast<void>(parent.DeleteKey(path));
}

}  // namespace

struct GroupPolicyObject::State {
  DirectoryEntry domain;
  /// Where the copies are, below the current user's key.
  Text copy;
  Text controller;
  std::optional<DirectoryEntry> container;

  Result<DirectoryEntry> Bind(TextView path) {
    const std::optional<directory::BindPath> parsed = directory::BindPath::Parse(path);
    if (!parsed) return Fail(hresult::kBadPathName);
    controller = parsed->host;
    return domain.Open(parsed->object);
  }

  static Text FolderOf(TextView server, TextView dn) {
    return Concat(u"\\\\", server, u"\\SysVol\\", DnsNameOfDN(dn), u"\\Policies\\", FirstRdnValue(dn));
  }
  Text Folder() const { return FolderOf(controller, container->dn()); }
  Text Folder(PolicySection section) const { return files::PathIn(Folder(), NameOf(section)); }
  Text PolicyFile(PolicySection section) const { return files::PathIn(Folder(section), u"Registry.pol"); }
  Text VersionFile() const { return files::PathIn(Folder(), u"GPT.INI"); }

  Result<RegistryKey> Copy(PolicySection section) const {
    return RegistryKey::Local(RegistryRoot::CurrentUser).Create(files::PathIn(copy, NameOf(section)));
  }

  Status Furnish() const {
    Status status = files::MakeFolder(Folder());
    for (const PolicySection section : kSections) {
      const Changes attributes = {Change::Replace(u"objectClass", Value::OfText(u"container"))};
      if (status.ok()) status = StatusOf(container->CreateChild(u"CN=" + NameOf(section), attributes));
      if (status.ok()) status = files::MakeFolder(Folder(section));
    }
    return status.ok() ? files::WriteAll(VersionFile(), simulated::WithVersion({}, 0)) : status;
  }

  Status Load(PolicySection section) const {
    const Result<Bytes> file = files::ReadAll(PolicyFile(section));
    if (!file) return file.error() == win32::kFileNotFound ? Status() : file.error();
    const Result<std::vector<PolicyRecord>> records = simulated::ParsePolicyFile(*file);
    if (!records) return records.error();
    const Result<RegistryKey> root = Copy(section);
    return root ? Import(*records, *root) : root.error();
  }

  Status Store(PolicySection section) const {
    const Result<RegistryKey> root = Copy(section);
    std::vector<PolicyRecord> records;
    const Status status = root ? Export(*root, u"", records) : root.error();
    return status.ok() ? files::WriteAll(PolicyFile(section), simulated::ToPolicyFile(records)) : status;
  }

  /// The directory comes first, as it alone checks the caller's rights here.
  Status CountChange(PolicySection section) const {
    const Text namesAttribute = Concat(u"gPC", NameOf(section), u"ExtensionNames");
    const Result<Row> row = container->Read({u"versionNumber", namesAttribute});
    const Result<Bytes> gptIni = row ? files::ReadAll(VersionFile()) : Fail(row.error());
    if (!gptIni) return gptIni.error();

    const uint32_t version = NextVersion(static_cast<uint32_t>(row->GetInteger(u"versionNumber").value_or(0)), section);
    const Text names = simulated::WithExtension(row->GetText(namesAttribute).value_or(Text()), kRegistryExtension,
                                                TemplatesSnapInOf(section));
    const Status status =
        container->Modify({Change::Replace(u"versionNumber", Value::OfInteger(static_cast<int32_t>(version))),
                           Change::Replace(namesAttribute, Value::OfText(names))});
    return status.ok() ? files::WriteAll(VersionFile(), simulated::WithVersion(*gptIni, version)) : status;
  }
};

Result<GroupPolicyObject> GroupPolicyObject::Create(const DirectoryEntry& domain) {
  const Status status = Machine::Local().Attempt("groupPolicy.create");
  const Result<Guid> id = status.ok() ? NewGuid() : Fail(status);
  if (!id) return Fail(id.error());
  return GroupPolicyObject(std::make_unique<State>(domain, files::PathIn(kCopiesKey, id->ToString())));
}

GroupPolicyObject::GroupPolicyObject(std::unique_ptr<State> state) : state_(std::move(state)) {}
GroupPolicyObject::GroupPolicyObject(GroupPolicyObject&&) noexcept = default;

GroupPolicyObject::~GroupPolicyObject() {
  if (state_) Discard(RegistryKey::Local(RegistryRoot::CurrentUser), state_->copy);
}

Status GroupPolicyObject::New(TextView domainPath, TextView displayName) {
  if (Status status = Machine::Local().Attempt("groupPolicy.new", domainPath); !status.ok()) return status;
  const Result<DirectoryEntry> domain = state_->Bind(domainPath);
  if (!domain) return domain.error();
  const Result<DirectoryEntry> policies = domain->Open(u"CN=Policies,CN=System," + domain->dn());
  const Result<Guid> id = policies ? NewGuid() : Fail(policies.error());
  if (!id) return id.error();

  const Text rdn = u"CN=" + id->ToString();
  const Text folder = State::FolderOf(DnsNameOfDN(domain->dn()), Concat(rdn, u',', policies->dn()));
  const Result<DirectoryEntry> container = policies->CreateChild(
      rdn, {Change::Replace(u"objectClass", Value::OfText(u"groupPolicyContainer")),
            Change::Replace(u"displayName", Value::OfText(displayName)),
            Change::Replace(u"gPCFileSysPath", Value::OfText(folder)),
            Change::Replace(u"gPCFunctionalityVersion", Value::OfInteger(2)),
            Change::Replace(u"versionNumber", Value::OfInteger(0)), Change::Replace(u"flags", Value::OfInteger(0))});
  if (!container) return container.error();
  state_->container = *container;

  const Status furnished = state_->Furnish();
  if (!furnished.ok()) static_cast<void>(Delete());
  return AsHresult(furnished);
}

Status GroupPolicyObject::Open(TextView path) {
  if (Status status = Machine::Local().Attempt("groupPolicy.open", path); !status.ok()) return status;
  const Result<DirectoryEntry> container = state_->Bind(path);
  if (!container) return container.error();
  if (!container->attributes().HasClass(u"groupPolicyContainer")) return hresult::kPropertyNotFound;
  state_->container = *container;
  for (const PolicySection section : kSections) {
    if (const Status status = state_->Load(section); !status.ok()) return AsHresult(status);
  }
  return {};
}

Result<Text> GroupPolicyObject::Path() const {
  if (Status status = Machine::Local().Attempt("groupPolicy.path"); !status.ok()) return Fail(status);
  return Concat(u"LDAP://", state_->controller, u'/', state_->container->dn());
}

Result<RegistryKey> GroupPolicyObject::Registry(PolicySection section) const {
  if (Status status = Machine::Local().Attempt("groupPolicy.registry"); !status.ok()) return Fail(status);
  return state_->Copy(section);
}

Status GroupPolicyObject::Save(PolicySection section) const {
  const Status counted = state_->CountChange(section);
  return AsHresult(counted.ok() ? state_->Store(section) : counted);
}

Status GroupPolicyObject::Delete() const {
  if (Status status = state_->container->DeleteTree(); !status.ok()) return status;
  return AsHresult(files::RemoveTree(state_->Folder(), files::Removal::Permanent));
}

}  // namespace vekt
