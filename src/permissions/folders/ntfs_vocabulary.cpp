/*
 * Translates access masks and entry flags into the message keys that reports show. All of it rests
 * on constant tables and keeps no state: GetNTFSPermissionString collects the keys of the bits
 * that are set, and ScopeOf finds the place in kScopes from which GetNTFSAppliesToKey takes its
 * key. Type and inheritance are simple choices between two keys.
 */
#include "permissions/folders/ntfs_vocabulary.h"

#include <algorithm>

namespace vekt {
namespace {

struct Right {
  AccessMask bit;
  TextView key;
};

// The order here is that of the keys in the text, not that of the bits: 0x21 names 0x20 first and
// then 0x1. A bit that is not listed, such as synchronize (0x100000), adds nothing.
constexpr Right kRights[] = {
    {0x20, u"tirn.native.reports.ntfs_reports.permissions.accessperm_traverse_folder/execute_file"},
    {0x1, u"tirn.native.reports.ntfs_reports.permissions.accessperm_list_folder/read_data"},
    {0x80, u"tirn.native.reports.ntfs_reports.permissions.accessperm_read_atrributes"},
    {0x8, u"tirn.native.reports.ntfs_reports.permissions.accessperm_traverse_read_extended_attributes"},
    {0x2, u"tirn.native.reports.ntfs_reports.permissions.accessperm_create_file/write_data"},
    {0x4, u"tirn.native.reports.ntfs_reports.permissions.accessperm_create_folders/append_data"},
    {0x100, u"tirn.native.reports.ntfs_reports.permissions.accessperm_write_attributes"},
    {0x10, u"tirn.native.reports.ntfs_reports.permissions.accessperm_write_extended_attributes"},
    {0x40, u"tirn.native.reports.ntfs_reports.permissions.accessperm_delete_subfolders_and_files"},
    {rights::kDelete, u"tirn.native.reports.ntfs_reports.permissions.accessperm_delete"},
    {rights::kReadControl, u"tirn.native.reports.ntfs_reports.permissions.accessperm_read_permissions"},
    {rights::kWriteDacl, u"tirn.native.reports.ntfs_reports.permissions.accessperm_write_permissions"},
    {rights::kWriteOwner, u"tirn.native.reports.ntfs_reports.permissions.accessperm_take_ownership"},
};

// Generic all is not among them, as it is named only when it is the whole mask.
constexpr AccessMask kGenericRights[] = {rights::kGenericExecute, rights::kGenericRead, rights::kGenericWrite};

struct AppliesTo {
  AceFlags flags;
  TextView key;
};

/// The first whose flags are all set holds.
constexpr AppliesTo kScopes[kScopeCount] = {
    {kContainerInherit | kObjectInherit | kInheritOnly,
     u"tirn.native.reports.ntfs_reports.permissions.appliesto_subfolders_and_files_only"},
    {kContainerInherit | kObjectInherit,
     u"tirn.native.reports.ntfs_reports.permissions.appliesto_this_folder_subfolders_and_files"},
    {kContainerInherit | kInheritOnly, u"tirn.native.reports.ntfs_reports.permissions.appliesto_subfolders_only"},
    {kContainerInherit, u"tirn.native.reports.ntfs_reports.permissions.appliesto_this_folder_and_subfolders"},
    {kObjectInherit | kInheritOnly, u"tirn.native.reports.ntfs_reports.permissions.appliesto_files_only"},
    {kObjectInherit, u"tirn.native.reports.ntfs_reports.permissions.appliesto_this_folder_and_files"},
    {0, u"tirn.native.reports.ntfs_reports.permissions.appliesto_this_folder_only"},
};

void AppendKeys(Text& keys, AccessMask mask, TextView separator) {
  for (const auto& [bit, key] : kRights) {
    if ((mask & bit) == 0) continue;
    // Testing the text so far, not the loop's position, lets a later call continue the same list
    // with a separator in between.
    if (!keys.empty()) keys += separator;
    keys += key;
  }
}

}  // namespace

Text GetNTFSPermissionString(AccessMask mask, const PermissionStringForm& form) {
  // The whole mask is compared, so full control with one more bit set is spelled out right by
  // right instead.
  if (mask == rights::kFileAll || mask == rights::kGenericAll) {
    return u"tirn.native.reports.ntfs_reports.permissions.accessperm_fullcontrol";
  }
  Text keys;
  AppendKeys(keys, mask, form.separator);
  if (!form.expandsGenericRights) return keys;
  // Each generic right is mapped alone, so rights that two of them share are named twice: on
  // Windows, generic read and generic execute both include reading attributes (0x80).
  for (const AccessMask generic : kGenericRights)
    AppendKeys(keys, MapGenericFileRights(mask & generic), form.separator);
  return keys;
}

// The last scope has no flags and so fits any value, which keeps the result below kScopeCount.
// Container and object inherit without inherit-only miss the first scope and give 1. A scope must
// stand before those whose flags it contains, or it would not be reached.
size_t ScopeOf(AceFlags flags) {
  const auto holds = [&](const AppliesTo& scope) { return (flags & scope.flags) == scope.flags; };
  return static_cast<size_t>(std::ranges::find_if(kScopes, holds) - kScopes);
}

TextView GetNTFSAppliesToKey(AceFlags flags) { return kScopes[ScopeOf(flags)].key; }

// Whatever is not an allow entry is called a deny entry, so callers must pass no other kinds.
TextView GetNTFSTypeKey(const Ace& ace) {
  return ace.IsAllow() ? u"tirn.native.reports.ntfs_reports.permissions.accesstype_allow"
                       : u"tirn.native.reports.ntfs_reports.permissions.accesstype_deny";
}

// Tells whether the entry came from a parent; what it applies to further down is ScopeOf's matter.
TextView GetNTFSInheritanceKey(const Ace& ace) {
  return ace.IsInherited() ? u"tirn.native.reports.ntfs_reports.permissions.inherited_true"
                           : u"tirn.native.reports.ntfs_reports.permissions.inherited_false";
}

}  // namespace vekt
