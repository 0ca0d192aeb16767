/*
 * Checks how NTFS access entries are put into words and how entries are merged for display. The
 * first two tests turn a mask or a set of inheritance flags into message keys and compare their
 * shortened forms. The last one feeds parsed entries to a map one by one, then reads them back by
 * trustee and rank.
 */
#include "permissions/folders/ntfs_vocabulary.h"

#include <gtest/gtest.h>

#include "base/sddl.h"
#include "permissions/folders/folder_permission_map.h"

namespace vekt {
namespace {

// Cuts the shared prefixes off the keys, so that the expected strings hold only the part that
// differs.
std::string Brief(TextView keys) {
  const Text suffixes = ReplaceAll(keys, u"tirn.native.reports.ntfs_reports.permissions.", u"");
  return ToUtf8(ReplaceAll(ReplaceAll(suffixes, u"accessperm_", u""), u"appliesto_", u""));
}

Acl Entries(TextView aces) { return *ParseSddl(Concat(u"D:", aces))->dacl; }

// Full control needs every bit: 0x0F01FF lacks only the synchronize bit 0x100000 of 0x1F01FF and
// is spelled out right by right. Synchronize itself has no name. Generic read, write and execute
// count only when the form expands them, and a right reached twice is then named twice, as with
// 0x40000004.
TEST(NtfsVocabulary, NamesTheRightsOfAMask) {
  const PermissionStringForm generic{.expandsGenericRights = true};
  const struct {
    AccessMask mask;
    PermissionStringForm form;
    std::string names;
  } cases[] = {
      {0x1F01FF, {}, "fullcontrol"},
      {0x10000000, {}, "fullcontrol"},
      {0x10000001, generic, "list_folder/read_data"},
      {0x0F01FF,
       {},
       "traverse_folder/execute_file,list_folder/read_data,read_atrributes,traverse_read_extended_attributes,"
       "create_file/write_data,create_folders/append_data,write_attributes,write_extended_attributes,"
       "delete_subfolders_and_files,delete,read_permissions,write_permissions,take_ownership"},
      {0x190040, {.separator = u"\\"}, R"(delete_subfolders_and_files\delete\take_ownership)"},
      {0x401A8,
       {},
       "traverse_folder/execute_file,read_atrributes,traverse_read_extended_attributes,write_attributes,write_permissions"},
      {0xA0100000, {}, ""},
      {0xA0000000, generic,
       "traverse_folder/execute_file,read_atrributes,read_permissions,"
       "list_folder/read_data,read_atrributes,traverse_read_extended_attributes,read_permissions"},
      {0x40000004, generic,
       "create_folders/append_data,create_file/write_data,create_folders/append_data,write_attributes,"
       "write_extended_attributes,read_permissions"},
  };
  for (const auto& [mask, form, names] : cases) EXPECT_EQ(Brief(GetNTFSPermissionString(mask, form)), names) << mask;
}

// Only the object, container and inherit-only bits matter: 0x17 also carries no-propagate (0x4)
// and inherited (0x10), yet reads like 0x03. Inherit-only without either inheritance bit still
// means this folder.
TEST(NtfsVocabulary, NamesWhatAnEntryAppliesTo) {
  const std::pair<AceFlags, std::string> cases[] = {{0x0B, "subfolders_and_files_only"},
                                                    {0x17, "this_folder_subfolders_and_files"},
                                                    {0x0A, "subfolders_only"},
                                                    {0x02, "this_folder_and_subfolders"},
                                                    {0x09, "files_only"},
                                                    {0x01, "this_folder_and_files"},
                                                    {0x08, "this_folder_only"},
                                                    {0x00, "this_folder_only"}};
  for (const auto& [flags, scope] : cases) EXPECT_EQ(Brief(GetNTFSAppliesToKey(flags)), scope);
}

TEST(FolderPermissionMap, MergesEntriesOfOneKindAndOrdersTheKinds) {
  FolderPermissionMap map;
  for (const Ace& ace : Entries(u"(D;;0x1;;;WD)(A;OICI;0x1200a9;;;WD)(A;;GA;;;SY)(A;OICINP;0x116;;;WD)"
                                u"(A;OICIIO;0x2;;;WD)(D;ID;0x4;;;WD)")) {
    map.Add(ace);
  }

  Acl merged;
  for (const auto& trustee : map.trustees()) {
    for (const auto& [rank, ace] : trustee.entries) merged.push_back(ace);
  }
  // The two OICI grants become one, 0x1200a9 | 0x116 = 0x1201bf, although one was marked NP.
  // Generic all comes back as FA, and the inherit-only grant stays apart.
  EXPECT_EQ(merged, Entries(u"(D;ID;0x4;;;WD)(A;OICIIO;0x2;;;WD)(A;OICI;0x1201bf;;;WD)(D;;0x1;;;WD)(A;;FA;;;SY)"));
  for (const Ace& held : merged) EXPECT_TRUE(map.Holds(held));
  // The first entry is refused although 0x116 lies within the held 0x1201bf, so the whole mask
  // must match. The others differ from the held SY entry in inheritance, kind, flags or trustee.
  for (const Ace& other : Entries(u"(A;OICI;0x116;;;WD)(A;ID;FA;;;SY)(D;;FA;;;SY)(A;CI;FA;;;SY)(A;;FA;;;BA)")) {
    EXPECT_FALSE(map.Holds(other));
  }
}

}  // namespace
}  // namespace vekt
