// The names behind the GUIDs of object entries: extended rights, property sets, attributes and classes.
#pragma once

#include <cstdint>
#include <map>

#include "core/session.h"

namespace vekt {

/// The usual lines before a lookup, with the GUID.
inline constexpr TextFormat kObjectTypeLine = "Calling the GetACEObject for the Object Type : %ws ";
inline constexpr TextFormat kInheritedTypeLine = "Calling the GetACEObject for the Inherited Object Type : %ws ";

struct ObjectTypeName {
  /// Empty when the GUID is unknown, or names a class without a display specifier in the locale.
  Text text;
  bool isClass = false;
};

/// Looks each GUID up once, and remembers the answer for as long as it lives.
class ObjectTypeNames {
 public:
  /// Each is logged, if given, with the path that is about to be opened.
  struct Lines {
    TextFormat extendedRights;
    TextFormat displaySpecifier;
  };

  ObjectTypeNames(const Session& session, uint32_t locale, const Lines& lines);

  const ObjectTypeName& GetACEObject(const Guid& guid);

 private:
  ObjectTypeName Resolve(const Guid& guid) const;
  Text ClassDisplayName(const Text& ldapName) const;

  const Session& session_;
  uint32_t locale_;
  Lines lines_;
  Result<DirectoryEntry> extendedRights_;
  Result<DirectoryEntry> schema_;
  std::map<Guid, ObjectTypeName> known_;
};

}  // namespace vekt
