#include "platform/directory/children.h"

#include "base/filter.h"

namespace vekt {
namespace {

constexpr TextView kAnyObject = u"(objectClass=*)";

}  // namespace

Search FindChildren(const DirectoryEntry& container, const Names& attributes, const Texts& classes) {
  const Text clauses = classes.empty() ? Text(kAnyObject) : EqualityClauses(u"objectClass", classes);
  return container.Find(classes.size() > 1 ? Concat(u"(|", clauses, u")") : clauses, attributes,
                        {.scope = Scope::OneLevel});
}

Result<bool> HasChildren(const DirectoryEntry& container) {
  Search search = container.Find(kAnyObject, {}, {.scope = Scope::OneLevel, .pageSize = 0, .sizeLimit = 1});
  if (search.Next() != nullptr) return true;
  if (!search.status().ok()) return Fail(search.status());
  return false;
}

Result<bool> IsContainerClass(const DirectoryEntry& server, TextView objectClass) {
  const Result<Text> context = server.NamingContext(u"schemaNamingContext");
  if (!context) return Fail(context.error());
  const Result<DirectoryEntry> schema = server.Open(*context);
  if (!schema) return Fail(schema.error());

  Search search = schema->Find(Concat(u"(lDAPDisplayName=", EscapeLdapFilterValue(objectClass), u")"),
                               {u"possibleInferiors"}, {.scope = Scope::OneLevel, .pageSize = 0});
  if (const Row* row = search.Next()) return row->Find(u"possibleInferiors") != nullptr;
  return Fail(search.status().ok() ? hresult::kNoSuchObject : search.status());
}

}  // namespace vekt
