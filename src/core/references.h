// Attribute values that name other objects reach Java resolved, so that it can show and link them.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

bool IsInSessionDomain(const Session& session, TextView dn);
/// Opens an object in the session's first global catalog, and fails when there is none.
Result<DirectoryEntry> OpenInCatalog(const Session& session, TextView dn, const Names& attributes,
                                     TextFormat fallbackLine = "SSL bind not supported in GC %ws");

/// What a row tells of an object that it refers to.
struct Reference {
  Text dn;
  std::optional<Text> cn;
  std::optional<Text> guid;
  std::optional<Text> sid;
  std::optional<Text> primaryGroupID;

  static Reference Of(const Row& object);
  /// "distinguishedName", and whichever of "cn", "objectGUID", "objectSID" and "primaryGroupID" are set.
  Properties ToProperties() const;
};

/// Reads the object at a bind path on the chosen controller, or recalls it: the call remembers the last few thousand.
Result<Reference> ReadReference(const Session& session, const Text& path);

struct ReferenceOptions {
  /// Whether an object of another domain may be looked up in the session's global catalog.
  bool allowsCatalog = false;
  /// The record carries "primaryGroupID" in place of "objectSID".
  bool withPrimaryGroupID = false;
};

/// Adds the object `dn`, a value of the attribute `column`, to `list`. For the membership, `managedBy` and
/// message-restriction attributes that is a record, and for any other column, or none, the common name. An object that
/// cannot be read is represented by its DN.
void GetCommanName(const Session& session, const ArrayList& list, TextView column, const Text& dn,
                   const ReferenceOptions& options = {});

/// Puts the mail address of the object `dn` into the row as "ForwardToMail".
void GetMail(const Session& session, const Text& dn, const Properties& row);

}  // namespace vekt
