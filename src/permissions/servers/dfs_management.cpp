/*
 * Lists the DFS namespaces of a domain, finds a target server of a DFS path and removes
 * permissions from a DFS folder. For a removal, the Java rows become Removal values grouped by
 * trustee, and each of them is a separate read, erase and write of the folder's DACL.
 * ChangeResults receives one code per row, numbered across all trustees.
 */
#include <vector>

#include "permissions/folders/file_server_access.h"
#include "permissions/servers/change_results.h"
#include "permissions/servers/file_server_management.h"
#include "permissions/servers/permission_list.h"
#include "platform/dfs.h"
#include "platform/file_security.h"

namespace vekt {
namespace {

constexpr TextNumberFormat kEnumerationFailedLine = "NetDfsEnum, domain: %ws, return value: %d\n";

Properties NamespaceRow(TextView name, TextView path, const dfs::Root& root) {
  Properties row;
  row.Put(u"Share", name);
  row.Put(u"Path", path);
  row.Put(u"Guid", root.guid.ToString());
  row.Put(u"EntryPath", root.entryPath);
  // Java expects the blank.
  row.Put(u"State", root.IsOffline() ? u"Offline" : u"Online ");
  return row;
}

/// Names the plain entries of a trustee that have exactly this mask and type.
struct Removal {
  Text trustee;
  AccessMask mask = 0;
  uint32_t type = 0;

  // The mask must be equal, not merely contained: a row with mask 1 leaves an entry with mask 3
  // alone. Entries that neither allow nor deny in the plain form never match, whatever type the
  // row names.
  bool Matches(const Ace& ace) const {
    return (ace.type == AceType::Allow || ace.type == AceType::Deny) && std::to_underlying(ace.type) == type &&
           ace.mask == mask && EqualsIgnoreCase(ace.trustee.ToString(), trustee);
  }
};

/// Trustee by trustee.
std::vector<std::vector<Removal>> ReadRemovals(const ArrayList& permissions) {
  std::vector<std::vector<Removal>> removals;
  for (const auto& [trustee, rows] : ReadTrusteeRows(permissions)) {
    std::vector<Removal>& ofTrustee = removals.emplace_back();
    for (const Properties& row : rows.ToVector<Properties>()) {
      ofTrustee.push_back({trustee, row.GetLongProperty(u"ACCESS_MASK"), row.GetLongProperty(u"ACE_TYPE")});
    }
  }
  return removals;
}

/// Adds the number of entries that matched to `deleted`.
Status RemoveEntries(TextView path, const Removal& removal, size_t& deleted) {
  // The DACL is read anew for each removal, so a later row builds on what the earlier ones have
  // written.
  Result<SecurityDescriptor> security = ReadDacl(Securable::FileOrFolder, path);
  if (!security) return security.error();
  deleted += std::erase_if(*security->dacl, [&](const Ace& ace) { return removal.Matches(ace); });

  // A failed write gets a second try.
  const Status first = files::WriteSecurity(path, *security, kDaclPart);
  // Success of either try counts as success. When both fail, the caller gets the code of the
  // first.
  return first.ok() || files::WriteSecurity(path, *security, kDaclPart).ok() ? Status() : first;
}

}  // namespace

ArrayList FileServerManagement::ListDfsNamespaces(const Text& domain) {
  DelegLog(kCourse, "ListDfsNamespaces for domain : %ws\n", domain);
  ArrayList rows;
  const Result<Texts> names = dfs::ListRoots(domain);
  if (!names) {
    DelegLog(kCourse, kEnumerationFailedLine, domain, names.error());
    return rows;
  }
  for (const Text& name : *names) {
    // For the domain "corp" and the root "docs" this gives \\corp\docs.
    const Text path = Concat(uR"(\\)", domain, u'\\', name);
    if (const Result<dfs::Root> root = dfs::DescribeRoot(path)) {
      rows.Add(NamespaceRow(name, path, *root));
    } else {
      // A root that cannot be described is logged and left out, and the others are still listed.
      // The path takes the place of the domain in the line.
      DelegLog(kCourse, kEnumerationFailedLine, path, root.error());
    }
  }
  return rows;
}

Properties FileServerManagement::getServerNameOfDFSPath(const Text& path) {
  Properties result;
  const Result<Texts> servers = dfs::TargetServers(path);
  if (!servers) {
    DelegLog(kCourse, "NetDfsGetInfo error: %x\n", servers.error());
  } else if (!servers->empty()) {
    // Only the first target is given, even if the path has several. Without a target, as after an
    // error, the result has no "shareName".
    result.Put(u"shareName", servers->front());
  }
  return result;
}

void FileServerManagement::RemoveDFSPermissions(const Text& firstField, const ArrayList& permissions,
                                                const Properties& folder, const Text& resultPath,
                                                const Listener& listener, const JavaObject& utf16,
                                                const Text& separator) {
  const ChangedObject object{.name = folder.Get<Text>(u"FOLDER_NAME"), .path = folder.Get<Text>(u"FOLDER_PATH")};
  const std::vector<std::vector<Removal>> removals = ReadRemovals(permissions);
  // The rows are parsed and the result file is opened before the impersonation begins. A failed
  // logon can therefore still be recorded for each row.
  ChangeResults results(listener, *this,
                        ResultFileLayout::Read(firstField, permissions, folder, resultPath, utf16, separator));
  const Result<Impersonation> logon = LogOutcome(Impersonate(*this), LogChannel::Delegation);

  // Runs on from one trustee to the next and never restarts, because the permission identifiers in
  // the layout are numbered that way.
  size_t row = 0;
  for (const std::vector<Removal>& ofTrustee : removals) {
    // Once one row of a trustee has deleted something, the later ones count as done too.
    size_t deleted = 0;
    for (const Removal& removal : ofTrustee) {
      const Status status = logon ? RemoveEntries(object.path, removal, deleted) : logon.error();
      // Without a logon each row gets the logon's error. Otherwise, if the three rows of a trustee
      // match 0, 1 and 0 entries and the writes succeed, their codes are -3, 0 and 0. The count
      // starts again with the next trustee.
      results.Add(object, row++, logon && deleted == 0 ? kRowWithoutEffect : RowCodeOf(status));
    }
  }
}

}  // namespace vekt
