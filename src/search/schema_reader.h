#pragma once

#include <cstdint>
#include <optional>

#include "core/session.h"

namespace vekt {

/// What the permission editors need to know of the schema. Failures are only logged, and give empty results.
class SchemaReader : public HandlerBase {
 public:
  ArrayList GetSchemaObjects();
  /// From each specifier's name in lower case to its class's display name, in lower case and as it is.
  Properties GetDisplaySpecifiers(int64_t locale) const;
  /// "extendedPermission", "schemaPermission" and "objectClasses" of one class.
  Properties GetPermissions(const Text& classDn, const Text& schemaIdGuid);
  /// The rights that apply to a class, each with the attributes of its property set. Nothing when they cannot be read.
  std::optional<ArrayList> GetExtendedRights(const Text& schemaIdGuid);

 private:
  const Result<DirectoryEntry>& SchemaContainer();
  ArrayList SearchSchema(const Names& attributes, TextView filter);

  Properties ExtendedRightRow(const Row& right);
  ArrayList GetPropertySetMembers(TextView rightsGuid);
  Properties GetSchemaPermission(const Row& objectClass);
  ArrayList GetPossibleChildClasses(TextView objectClass);

  std::optional<Result<DirectoryEntry>> schema_;
};

}  // namespace vekt
