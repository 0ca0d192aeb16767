/*
 * Turns the DACL of one folder or share into a list of rows for Java, and tells whether a path's
 * DACL can be read. Both listings run through ListEntries, which picks the log lines by kind,
 * opens the DACL under an impersonated logon and lets FillAce build a row from each reportable
 * entry. No state is kept between calls.
 */
#include "permissions/folders/folder_permission_reports.h"

#include "core/account_lookup.h"
#include "permissions/folders/entry_rows.h"

namespace vekt {
namespace {

constexpr EntryShape kListedEntry{
    .rightsKey = u"permission", .inheritanceKey = u"inheritedAce", .rights = {.separator = u"\\"}, .asLists = false};

TextView ObjectTypeOf(const Account& account) {
  if (account.type == AccountType::User) return u"user";
  return account.IsGroup() ? u"group" : u"";
}

Properties FillAce(const Session& session, const Ace& ace) {
  const LogScope logged = LogFillAce();
  Properties row = DescribeEntry(ace, kListedEntry);
  const Result<Account> account = LookupSid(session, ace.trustee);
  if (account) {
    Log(kDetail, "sidName:%ws", account->name);
    row.Put(u"domainName", account->domain);
    row.Put(u"objectType", ObjectTypeOf(*account));
  }
  // The lookup result is passed on whole, failed or not, so a trustee that cannot be resolved
  // still gets a row, without domainName and objectType.
  row.Put(u"trustee", NameOrSid(account, ace.trustee));
  row.Put(u"accessMaskVal", MaskToDecimal(ace.mask));
  return row;
}

ArrayList ListEntries(const Session& session, Securable kind, const Text& path) {
  const DaclReadLines lines = ReadLinesOf(kind);
  Log(kCourse, lines.start, path);
  ArrayList rows;
  UseDacl(ImpersonateInFlatDomain(session), kind, path, 0, [&](const SecurityDescriptor& security) {
    ForEachReportable(*security.dacl, kCourse, [&](const Ace& ace) {
      const Properties row = FillAce(session, ace);
      // An entry without any rights text is logged instead of added, so the list can be shorter
      // than the DACL.
      row.Get<Text>(kListedEntry.rightsKey).empty() ? Log(kCourse, "Empty permission str") : rows.Add(row);
    });
  });
  Log(kCourse, lines.end);
  return rows;
}

}  // namespace

ArrayList FolderPermissionReports::GetFolderPermissions(const Text& folder) {
  return ListEntries(*this, Securable::FileOrFolder, folder);
}

ArrayList FolderPermissionReports::GetSharePermissions(const Text& share) {
  return ListEntries(*this, Securable::Share, share);
}

bool FolderPermissionReports::BelongsToClusterSharedVolume(const Text& path) {
  // Stays false unless UseDacl calls back; what the descriptor holds plays no part.
  bool isReadable = false;
  UseDacl(ImpersonateInFlatDomain(*this), Securable::FileOrFolder, path, 0,
          [&](const SecurityDescriptor&) { isReadable = true; });
  Log(kCourse, "return bool from BelongsToClusterSharedVolume Fn: %d", isReadable);
  return isReadable;
}

}  // namespace vekt
