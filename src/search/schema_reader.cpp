#include "search/schema_reader.h"

#include "base/filter.h"
#include "core/query_values.h"
#include "core/values.h"
#include "platform/directory/children.h"

namespace vekt {
namespace {

constexpr TextNumberFormat kBindFailureLine = "Bind Failed in path :%ws, hr: %x";

Names RightAttributes() { return {u"cn", u"rightsGUID", u"displayName", u"validAccesses"}; }
Names ContainAttributes() { return {u"mayContain", u"mustContain", u"systemMayContain", u"systemMustContain"}; }

void PutDisplayNames(const DirectoryEntry& specifiers, const Properties& names) {
  Log(kDetail, "parseADObject starts");
  for (const Row& specifier : FindChildren(specifiers, {u"classDisplayName", u"cn"})) {
    Log(kDetail, "Getting classDisplayName");
    const std::optional<Text> displayName = specifier.GetText(u"classDisplayName");
    const std::optional<Text> cn = specifier.GetText(u"cn");
    if (!displayName || !cn) continue;
    Log(kDetail, "JNI Conversion starts;cn value %ws", *cn);
    names.Put(ToLower(*cn), ArrayList::OfTexts({ToLower(*displayName), *displayName}));
    Log(kDetail, "JNI Conversion ends");
  }
}

}  // namespace

const Result<DirectoryEntry>& SchemaReader::SchemaContainer() {
  if (!schema_) schema_.emplace(OpenDN(details().Require(u"SCHEMA_NAMING_CONTEXT")));
  return *schema_;
}

ArrayList SchemaReader::SearchSchema(const Names& attributes, TextView filter) {
  const Result<DirectoryEntry>& schema = SchemaContainer();
  return schema ? GetQueryValues(*schema, attributes, filter) : ArrayList();
}

ArrayList SchemaReader::GetSchemaObjects() {
  if (const auto& schema = SchemaContainer(); !schema) {
    Log(kCourse, "GetSchemaObjects failed and the Error Code %x", schema.error());
  }
  return SearchSchema({u"lDAPDisplayName", u"schemaIDGUID", u"distinguishedName"},
                      u"(&((objectCategory=classSchema) (objectClass=classSchema)))");
}

Properties SchemaReader::GetDisplaySpecifiers(int64_t locale) const {
  const LogScope logged(kCourse, "Getting DisplaySpecifiers Starts", "Getting DisplaySpecifiers Finished");
  const Text path =
      PathOf(Format("cn=%x,cn=DisplaySpecifiers,%s", locale, details().Require(u"CONFIGURATION_NAMING_CONTEXT")));
  Log(kCourse, "displaySpecRoot : %ws", path);
  Properties names;
  if (const Result<DirectoryEntry> specifiers = Open(path)) {
    PutDisplayNames(*specifiers, names);
  } else {
    Log(kCourse, kBindFailureLine, path, specifiers.error());
  }
  return names;
}

Properties SchemaReader::GetPermissions(const Text& classDn, const Text& schemaIdGuid) {
  details().Require({u"CONFIGURATION_NAMING_CONTEXT", u"SCHEMA_NAMING_CONTEXT"});
  Properties permissions;
  if (const std::optional<ArrayList> rights = GetExtendedRights(schemaIdGuid)) {
    permissions.Put(u"extendedPermission", *rights);
  }

  Names attributes = ContainAttributes();
  attributes.emplace_back(u"lDAPDisplayName");
  const Result<DirectoryEntry> definition = OpenDN(classDn, attributes);
  const std::optional<Text> name = definition ? definition->attributes().GetText(u"lDAPDisplayName") : std::nullopt;
  permissions.Put(u"schemaPermission", definition ? GetSchemaPermission(definition->attributes()) : Properties());
  permissions.Put(u"objectClasses", name ? GetPossibleChildClasses(*name) : ArrayList());
  return permissions;
}

Properties SchemaReader::GetSchemaPermission(const Row& objectClass) {
  Properties lists;
  for (const Text& key : ContainAttributes()) {
    const ArrayList definitions;
    for (const Text& attribute : objectClass.GetTexts(key)) {
      definitions.AddAll(SearchSchema({u"cn", u"schemaIDGUID", u"ldapDisplayName"},
                                      Concat(u"(ldapDisplayName=", EscapeLdapFilterValue(attribute), u")")));
    }
    lists.Put(key, definitions);
  }
  return lists;
}

ArrayList SchemaReader::GetPossibleChildClasses(TextView objectClass) {
  const Text name = EscapeLdapFilterValue(objectClass);
  return SearchSchema({u"cn", u"lDAPDisplayName", u"schemaIDGUID"},
                      Concat(u"(|((systemPossSuperiors=", name, u") (possSuperiors=", name, u")))"));
}

std::optional<ArrayList> SchemaReader::GetExtendedRights(const Text& schemaIdGuid) {
  // The members of a right's property set are read from the schema.
  details().Require(u"SCHEMA_NAMING_CONTEXT");
  const Text path = PathOf(u"CN=Extended-Rights," + details().Require(u"CONFIGURATION_NAMING_CONTEXT"));
  const Result<DirectoryEntry> container = Open(path);
  if (!container) {
    Log(kCourse, "Bind Failed in path :%ws , while getting getExtended Rights , hr: %x", path, container.error());
    return std::nullopt;
  }

  const Text guid = EscapeLdapFilterValue(WithoutBraces(schemaIdGuid));
  Search search =
      container->Find(Concat(u"(&(objectclass=controlAccessRight)(AppliesTo=", guid, u"))"), RightAttributes());
  ArrayList rights;
  for (const Row& right : search) rights.Add(ExtendedRightRow(right));
  if (search.status().ok() || !rights.IsEmpty()) return rights;
  Log(kCourse, "LDAP Search failed with error %d\nTerminating program\n", search.status());
  return std::nullopt;
}

Properties SchemaReader::ExtendedRightRow(const Row& right) {
  Properties row;
  for (const Text& name : RightAttributes()) {
    if (const Attribute* column = right.Find(name)) row.Put(name, ArrayList::OfTexts(ConvertADValue(*column)));
  }
  if (const std::optional<Text> guid = right.GetText(u"rightsGUID")) {
    row.Put(u"properties", GetPropertySetMembers(*guid));
  }
  return row;
}

ArrayList SchemaReader::GetPropertySetMembers(TextView rightsGuid) {
  const std::optional<Guid> guid = Guid::Parse(rightsGuid);
  if (!guid) return {};
  if (const auto& schema = SchemaContainer(); !schema) {
    Log(kCourse, kBindFailureLine, PathOf(details().Require(u"SCHEMA_NAMING_CONTEXT")), schema.error());
  }
  return SearchSchema(
      {u"ldapDisplayName", u"schemaIDGUID"},
      Concat(u"(&(objectclass=attributeSchema)(attributeSecurityGUID=", EscapeLdapFilterBytes(guid->bytes), u"))"));
}

}  // namespace vekt
