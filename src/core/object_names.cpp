#include "core/object_names.h"

#include "core/object_properties.h"
#include "platform/directory/name_forms.h"

namespace vekt {
namespace {

constexpr TextView kKey = u"FQDN";
constexpr char16_t kNoName[] = u"-";
constexpr TextView kCanonicalName = u"canonicalName";

Names ShownAttributes() { return {u"name", u"objectClass", u"distinguishedName"}; }

Result<Text> Translate(const Session& session, TextView dn) {
  // An empty DN would name the server's root, or the domain.
  if (dn.empty()) return Fail(hresult::kNameNotFound);
  const Result<DirectoryEntry> server = session.OpenDomain();
  return server ? CanonicalNameOf(*server, dn) : Fail(server.error());
}

}  // namespace

Text GetFQDN(const Session& session, TextView dn) {
  const Result<Text> name = Translate(session, dn);
  if (!name) Log(kCourse, "\tError in Getting FQDN for the object %ws", dn);
  return name.value_or(Text(dn));
}

void FillFQDN(const Session& session, TextView dn, const Properties& row) {
  row.Put(kKey, Translate(session, dn).value_or(kNoName));
}

void FillFQDNList(const Session& session, TextView dn, const Properties& row) {
  row.PutList(kKey, Translate(session, dn).value_or(kNoName));
}

void FillFQDNList(const Session& session, const Row& object, const Properties& row) {
  const std::optional<Text> name = object.GetText(kCanonicalName);
  name ? row.PutList(kKey, *name) : FillFQDNList(session, object.dn, row);
}

Names ObjectRowAttributes() {
  Names names = ShownAttributes();
  names.emplace_back(kCanonicalName);
  return names;
}

void AddObjectRow(const Session& session, const Row& object, const Listener& listener) {
  const Properties row;
  FillAttributeProperties(object, ShownAttributes(), row);
  if (const std::optional<Text> name = object.GetText(kCanonicalName)) {
    row.Put(kKey, *name);
  } else {
    FillFQDN(session, object.dn, row);
  }
  listener.AddRow(row);
}

}  // namespace vekt
