#include "management/remove_phase.h"

#include "core/values.h"
#include "management/attribute_writes.h"
#include "management/failures.h"
#include "management/membership.h"

namespace vekt {
namespace {

using Removal = CsvOptions::Removal;

/// Java expects these keys for every failure of the phase, whatever the kind of object.
constexpr ContainerAccess kRemovePhase{
    .keys = kContactContainerKeys, .failed = "BIND to container FAILED in processremoveprops & error code is : %x \n"};

constexpr SigningLines kSigningLines{
    .firstResult = {},
    .switchingBack = "Error in binding user due to SIGNING. Control code used: %x, switching back...",
    .lastResult = {}};

/// A list that starts with "true" means all values, and one that starts with "false" none.
std::optional<Removal> ReadRemoval(const Properties& options, TextView key) {
  const OptionalList list = options.Find<ArrayList>(key);
  if (!list || list->IsEmpty()) return std::nullopt;
  const Text first = list->Get<Text>(0);
  if (EqualsIgnoreCase(first, u"false")) return std::nullopt;
  return IsTrue(first) ? Removal{.all = true} : Removal{.listed = ReadTexts(list)};
}

Status SetPrimaryGroup(const Session& session, const DirectoryEntry& object, const Texts& groups,
                       const AttributeSpec& primaryGroupId) {
  GoOnAfter(UpdateGroupMembership(session, object, groups, Membership::Join));
  const Result<Change> change = SetAttributes(primaryGroupId);
  return change ? object.Modify({*change}) : change.error();
}

Status RemoveGroups(const Session& session, const DirectoryEntry& object, const Removal& removal) {
  return removal.all ? LeaveAllGroups(session, object)
                     : UpdateGroupMembership(session, object, removal.listed, Membership::Leave);
}

Status RemoveProxyAddresses(const Session& session, const DirectoryEntry& object, const Removal& removal) {
  constexpr TextView kAttribute = u"proxyAddresses";
  if (!removal.all) return RemoveAttributeValues(session, object, kAttribute, removal.listed);

  Attribute current;
  if (Status read = object.ReadAllValues(kAttribute, current); !read.ok()) return read;
  return RemoveAttributeValues(session, object, kAttribute, ConvertADValue(current));
}

Status RemoveFrom(const Session& session, const Match& match, const CsvOptions& options) {
  const Result<DirectoryEntry> object = OpenSigningFirst(session, match.path, kSigningLines);
  if (!object) return object.error();

  Status status;
  if (options.primaryGroupId) {
    status = SetPrimaryGroup(session, *object, options.primaryGroups, *options.primaryGroupId);
  }
  if (status.ok() && options.groups) status = RemoveGroups(session, *object, *options.groups);
  if (status.ok() && options.proxyAddresses) status = RemoveProxyAddresses(session, *object, *options.proxyAddresses);
  return status;
}

Status processremoveprops(const Session& session, const ObjectKind& kind, TextView container, TextView filter,
                          const CsvOptions& options) {
  const Result<DirectoryEntry> base = OpenContainer(session, kRemovePhase, container, filter);
  if (!base) return base.error();

  const auto match = FindSingleMatch(session, *base, filter, kind.key);
  Status status = match ? RemoveFrom(session, *match, options) : match.error().status;
  if (!status.ok()) {
    ReportContainerFailure(session, kRemovePhase, filter, status);
  } else if (!match && options.removeOnly) {
    // Otherwise the modification reports it.
    ReportMismatch(session, kind, filter, match.error());
  }
  return status;
}

}  // namespace

CsvOptions CsvOptions::Read(const Properties& options) {
  CsvOptions read{.removeOnly = options.ContainsKey(u"HasRemoveProps"),
                  .clearIfEmpty = options.ContainsKey(u"isClearIfEmpty"),
                  .groups = ReadRemoval(options, u"removeMemberOf"),
                  .proxyAddresses = ReadRemoval(options, u"removeProxyAddresses")};
  if (const auto record = options.Find<Properties>(u"primaryGroupID")) {
    read.primaryGroupId = AttributeSpec::Read(*record);
    read.primaryGroups = ReadTexts(options.Find<ArrayList>(u"pgDN"));
  }
  return read;
}

Status SearchAndModifyCSV(const Session& session, const ObjectKind& kind, TextView container, TextView filter,
                          const CsvOptions& options, FunctionRef<Status()> modify) {
  const Status removed = processremoveprops(session, kind, container, filter, options);
  return removed.ok() && !options.removeOnly ? modify() : removed;
}

}  // namespace vekt
