/*
 * Writes an allow or deny entry into Java property sets: PutEntry adds the description that
 * DescribeEntry builds to a row, and the shape sets its keys and wording.
 */
#include "permissions/folders/entry_rows.h"

namespace vekt {

Properties DescribeEntry(const Ace& ace, const EntryShape& shape) {
  Properties entry;
  const auto put = [&](TextView key, TextView value) {
    shape.asLists ? entry.PutList(key, value) : entry.Put(key, value);
  };
  if (shape.hasSid) put(u"sid", ace.trustee.ToString());
  put(u"aceType", GetNTFSTypeKey(ace));
  put(shape.rightsKey, GetNTFSPermissionString(ace.mask, shape.rights));
  put(u"appliesTo", GetNTFSAppliesToKey(ace.flags));
  put(shape.inheritanceKey, GetNTFSInheritanceKey(ace));
  return entry;
}

void PutEntry(const Properties& row, Securable kind, const Ace& ace, const EntryShape& shape) {
  // These three are lists whatever asLists says, since that governs only the values inside the
  // description.
  row.PutList(u"permissionType", PermissionTypeOf(kind));
  row.PutList(u"accessMaskVal", MaskToDecimal(ace.mask));
  row.PutList(u"permission", DescribeEntry(ace, shape));
}

}  // namespace vekt
