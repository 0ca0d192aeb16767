#include "permissions/folders/tree_reports.h"

#include "core/account_lookup.h"
#include "permissions/folders/entry_rows.h"

namespace vekt {
namespace {

constexpr EntryShape kTreeEntry{.rights = {.expandsGenericRights = true}, .hasSid = false};

void WarnOfListing(const Session& session, const Text& pattern, const Status& status) {
  Log(kCourse, kInvalidHandleLine, pattern, status);
  session.errors().ReportWithText(pattern, Severity::Warning, status,
                                  u"tirn.reports.native.ntfs_reports.perm_for_folders.failure_access_path");
}

}  // namespace

void RunTreeReport(const Session& session, const Text& root, FunctionRef<void()> report) {
  if (const Result<Impersonation> logon = ImpersonateInFlatDomain(session)) {
    report();
  } else {
    WarnOfListing(session, SearchPatternOf(root), logon.error());
  }
}

FolderWalk TreeReportWalk(const Session& session, const Listener& listener, int32_t depth) {
  return {.depth = depth,
          .listsDeepestLevel = depth != 0,
          .listener = &listener,
          .onFailure = std::bind_front(WarnOfListing, std::cref(session))};
}

std::optional<SecurityDescriptor> ReadDaclOrLog(Securable kind, const Text& path, SecurityParts furtherParts) {
  Result<SecurityDescriptor> security = ReadDacl(kind, path, furtherParts);
  if (security) return *std::move(security);
  Log(kCourse, kInvalidHandleLine, path, security.error());
  return std::nullopt;
}

Properties BuildAceRow(const Ace& ace, const Text& path) {
  const Properties permission = DescribeEntry(ace, kTreeEntry);
  permission.PutList(u"inputName", path);
  Properties row;
  row.PutList(u"sid", ace.trustee.ToString());
  row.PutList(u"permission", permission);
  return row;
}

MergedRows::MergedRows(const Session& session, const Listener& listener, Securable kind, const Text& path,
                       const std::optional<Sid>& owner)
    : listener_(listener), kind_(kind), path_(path) {
  if (owner) owner_.push_back(NameOrSid(LookupSidQuietly(session, *owner), *owner));
}

void MergedRows::Send(const Ace& ace, const ArrayList& criteria) const {
  const Properties row = BuildAceRow(ace, path_);
  row.PutList(u"permissionType", PermissionTypeOf(kind_));
  row.Put(u"criterias", criteria);
  row.Put(u"owner", ArrayList::OfTexts(owner_));
  row.PutList(u"accessMaskVal", MaskToDecimal(ace.mask));
  listener_.AddRow(row);
}

}  // namespace vekt
