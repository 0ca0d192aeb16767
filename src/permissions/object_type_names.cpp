#include "permissions/object_type_names.h"

#include "base/dn.h"
#include "base/filter.h"
#include "core/row_loop.h"

namespace vekt {
namespace {

Result<DirectoryEntry> OpenExtendedRights(const Session& session, TextFormat pathLine) {
  const Text path = session.PathOf(u"CN=Extended-Rights," + session.details().Require(u"CONFIGURATION_NAMING_CONTEXT"));
  Log(kCourse, pathLine, path);
  return session.Open(path);
}

/// The last object that matches. A container that could not be opened has none.
std::optional<Row> GetObjectProperties(const Result<DirectoryEntry>& container, TextView filter) {
  if (!container) return std::nullopt;
  std::optional<Row> found;
  ForEachRow(container->Find(filter, {u"displayName", u"lDAPDisplayName", u"objectClass"}), [&](const Row& row) {
    found = row;
  }).LogIfBrokenOff("herror in GetObjectProperties of getnextrow %0x");
  return found;
}

}  // namespace

ObjectTypeNames::ObjectTypeNames(const Session& session, uint32_t locale, const Lines& lines)
    : session_(session),
      locale_(locale),
      lines_(lines),
      extendedRights_(OpenExtendedRights(session, lines.extendedRights)),
      schema_(session.OpenDN(session.details().Require(u"SCHEMA_NAMING_CONTEXT"))) {}

const ObjectTypeName& ObjectTypeNames::GetACEObject(const Guid& guid) {
  if (const auto known = known_.find(guid); known != known_.end()) return known->second;
  return known_.emplace(guid, Resolve(guid)).first->second;
}

ObjectTypeName ObjectTypeNames::Resolve(const Guid& guid) const {
  Log(kDetail, "Calling GetObjectProperties for Extended Rights Search\n");
  const std::optional<Row> right =
      GetObjectProperties(extendedRights_, Concat(u"(RightsGUID=", guid.ToBareString(), u")"));
  Log(kDetail, "Returning GetObjectProperties for Extended Rights Search\n");
  if (right) return {right->GetText(u"displayName").value_or(u"")};

  Log(kDetail, "Calling GetObjectProperties for Schema Object Search\n");
  const std::optional<Row> definition =
      GetObjectProperties(schema_, Concat(u"(schemaIDGuid=", EscapeLdapFilterBytes(guid.bytes), u")"));
  if (!definition) return {};
  Log(kDetail, "Returning GetObjectProperties for Schema Object Search\n");

  const Text ldapName = definition->GetText(u"lDAPDisplayName").value_or(u"");
  if (!definition->HasClass(u"classSchema")) return {ldapName};
  return {.text = ClassDisplayName(ldapName), .isClass = true};
}

Text ObjectTypeNames::ClassDisplayName(const Text& ldapName) const {
  const Text path = session_.PathOf(Format("cn=%ws-Display,cn=%x,cn=DisplaySpecifiers,%ws", EscapeRdnValue(ldapName),
                                           locale_, session_.details().configurationNamingContext));
  Log(kDetail, lines_.displaySpecifier, path);
  const Result<DirectoryEntry> specifier = session_.Open(path, {u"classDisplayName"});
  return specifier ? specifier->attributes().GetText(u"classDisplayName").value_or(ldapName) : Text();
}

}  // namespace vekt
