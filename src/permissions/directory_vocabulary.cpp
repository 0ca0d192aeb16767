/*
 * Translates the parts of a directory entry into message keys: its type, how far it applies and
 * the rights in its mask. Both vocabularies share one table of rights. KeysOf picks the set of
 * keys, and a member pointer in that set picks the matching column of the table. The keys for
 * type, scope and full control are views of constant literals and stay valid, while those for
 * rights are joined from a prefix and a table cell into new texts.
 */
#include "permissions/directory_vocabulary.h"

namespace vekt {
namespace {

/// What follows a vocabulary's prefix.
struct RightKeys {
  TextView plain;
  // Rows that give only one key use it with and without an object type. The default reads plain,
  // so plain has to be declared first.
  TextView withObjectType = plain;
};

struct Right {
  AccessMask bit = 0;
  RightKeys aclReader;
  // A row spells this column out only where the reports' words differ from the reader's, as for
  // creating and deleting children. Otherwise it is a copy of aclReader, which has to come before
  // it.
  RightKeys securityReports = aclReader;
};

// The order of the rows is the order of the keys in the result, whatever the order in which the
// rights were granted.
constexpr Right kRights[] = {
    {rights::kDelete, {u"accessperm_delete"}},
    {rights::kReadControl, {u"accessperm_read_permissions"}},
    {rights::kWriteDacl, {u"accessperm_modify_permissions"}},
    {rights::kWriteOwner, {u"accessperm_modify_owner"}},
    {rights::kCreateChild,
     {u"accessperm_create_all_child_objects", u"accessperm_create_objects"},
     {u"accessperm_create_child_objects", u"accessperm_create"}},
    {rights::kDeleteChild,
     {u"accessperm_delete_all_child_objects", u"accessperm_delete_objects"},
     {u"accessperm_delete_child_objects", u"accessperm_delete"}},
    {rights::kListChildren, {u"accessperm_list_contents"}},
    {rights::kValidatedWrite, {u"accessperm_all_validated_writes", u""}},
    {rights::kReadProperty, {u"accessperm_read_all_properties", u"accessperm_read"}},
    {rights::kWriteProperty, {u"accessperm_write_all_properties", u"accessperm_write"}},
    {rights::kDeleteTree, {u"accessperm_delete_subtree"}},
    {rights::kListObject, {u"accessperm_list_object"}},
    {rights::kControlAccess, {u"accessperm_all_extended_rights", u""}},
};

struct Keys {
  TextView allow;
  TextView deny;
  TextView unknownType;

  TextView thisObject;
  TextView thisAndDescendants;
  TextView thisAndChildren;
  TextView descendants;
  TextView children;

  TextView fullControl;
  TextView rightPrefix;
  // Says which column of kRights belongs to this vocabulary, so that one loop serves both.
  RightKeys Right::* rightKeys;
};

constexpr Keys kAclReaderKeys{
    .allow = u"tirn.common.native.permissions.accesstype_allow",
    .deny = u"tirn.common.native.permissions.accesstype_deny",
    .unknownType = u"tirn.common.native.permissions.accesstype_unknown_type",
    .thisObject = u"tirn.common.native.permissions.appliesTo_this_object_only",
    .thisAndDescendants = u"tirn.common.native.permissions.appliesTo_this_object_and_all_child_objects",
    .thisAndChildren = u"tirn.common.native.permissions.appliesTo_this_object_and_immediate_child_objects",
    .descendants = u"tirn.common.native.permissions.appliesTo_child_objects_only",
    .children = u"tirn.common.native.permissions.appliesTo_immediate_child_objects_only",
    .fullControl = u"tirn.common.native.permissions.accessperm_full_control",
    .rightPrefix = u"tirn.common.native.permissions.",
    .rightKeys = &Right::aclReader};

// More than the prefix differs from the reader's set: appliesTo_childobjs_only stands here for
// appliesTo_child_objects_only there. Neither set can be derived from the other.
constexpr Keys kSecurityReportKeys{
    .allow = u"tirn.native.reports.security_reports.permissions.accesstype_allow",
    .deny = u"tirn.native.reports.security_reports.permissions.accesstype_deny",
    .unknownType = u"tirn.native.reports.security_reports.permissions.accesstype_unkown",
    .thisObject = u"tirn.native.reports.security_reports.permissions.appliesTo_this_object_only",
    .thisAndDescendants = u"tirn.native.reports.security_reports.permissions.appliesTo_this_and_childobjs_only",
    .thisAndChildren = u"tirn.native.reports.security_reports.permissions.appliesTo_this_and_immediate_childobjs_only",
    .descendants = u"tirn.native.reports.security_reports.permissions.appliesTo_childobjs_only",
    .children = u"tirn.native.reports.security_reports.permissions.appliesTo_immediate_childobjs_only",
    .fullControl = u"tirn.native.reports.security_reports.permissions.accessperm_full_control",
    .rightPrefix = u"tirn.native.reports.security_reports.permissions.",
    .rightKeys = &Right::securityReports};

const Keys& KeysOf(Vocabulary vocabulary) {
  return vocabulary == Vocabulary::AclReader ? kAclReaderKeys : kSecurityReportKeys;
}

}  // namespace

TextView GetAccessTypeKey(Vocabulary vocabulary, const Ace& ace) {
  const Keys& keys = KeysOf(vocabulary);
  if (ace.IsAllow()) return keys.allow;
  return ace.IsDeny() ? keys.deny : keys.unknownType;
}

TextView GetAppliesToKey(Vocabulary vocabulary, AceFlags flags) {
  const Keys& keys = KeysOf(vocabulary);
  // Without container inheritance the entry stays on its object, and the two flags below are not
  // looked at.
  if ((flags & kContainerInherit) == 0) return keys.thisObject;
  const bool stopsAtChildren = (flags & kNoPropagateInherit) != 0;
  // With kContainerInherit and kInheritOnly the key is descendants; kNoPropagateInherit added to
  // them makes it children. Without kInheritOnly the object itself is included as well.
  if ((flags & kInheritOnly) != 0) return stopsAtChildren ? keys.children : keys.descendants;
  return stopsAtChildren ? keys.thisAndChildren : keys.thisAndDescendants;
}

Texts GetAccessPermissionKeys(Vocabulary vocabulary, AccessMask mask, bool hasObjectType) {
  const Keys& keys = KeysOf(vocabulary);
  Texts granted;
  for (const Right& right : kRights) {
    if ((mask & right.bit) == 0) continue;
    const RightKeys& choice = right.*keys.rightKeys;
    const TextView key = hasObjectType ? choice.withObjectType : choice.plain;
    // An empty key gives an empty text without the prefix but still takes its place, so the result
    // has one element for each row that the mask matches. For the reader, delete and read property
    // with an object type give the keys ending in accessperm_delete and accessperm_read, in that
    // order.
    granted.push_back(key.empty() ? Text() : Concat(keys.rightPrefix, key));
  }
  return granted;
}

TextView GetFullControlKey(Vocabulary vocabulary) { return KeysOf(vocabulary).fullControl; }

}  // namespace vekt
