// The attributes of one object, as Java's property pages and editors receive them.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

struct ObjectPropertyOptions {
  /// "member", "memberOf" and "managedBy" hold common names in place of DNs.
  bool resolveNames = true;
  /// A large group's "member" is fetched whole, not just its first range.
  bool allValues = false;
  /// "primaryGroupID" holds the group's name; unresolved "memberOf" and "managedBy" values become records.
  bool primaryGroup = false;
  /// Other global catalogs and forests in which the object's groups are sought too; see forest_groups.h.
  std::optional<ArrayList> forests;
};

/// Each requested name that the object has, with an ArrayList of its values. "member" ends with the accounts whose
/// primary group this is. Empty when the object cannot be read.
Properties FillObjectProperties(const Session& session, const DirectoryEntry& object, const Names& names,
                                const ObjectPropertyOptions& options = {});

/// The same for an object on the chosen controller. A failed bind is reported.
Properties GetObjectProperties(const Session& session, const Text& dn, const Names& names,
                               const ObjectPropertyOptions& options = {});
Properties GetObjectPropertiesFromSid(const Session& session, const Text& sid);

/// Hands the call's NativeError the first value of each attribute that it asks for, if it asks for any.
void SetErrorAttrVals(const Session& session, const DirectoryEntry& object);

/// Puts the attributes of a DN or string type into `target`: a String for one value, an ArrayList for several.
/// Puts nothing unless the object was read and has them all.
void FillAttributeProperties(const Result<Row>& object, const Names& names, const Properties& target);

/// An attribute as a property page shows it: a String for one value and an ArrayList for several, booleans as "true"
/// and "false", an octet string as a list of its bytes. Null for a value without such a form, which includes all but
/// two large integers.
JavaObject ConvertVariantValue(const Attribute& attribute);
/// Puts that under `name`, when the object has the attribute.
void PutAttributeProperty(const Row& object, const Properties& target, TextView name);

}  // namespace vekt
