// Changing the directory. A write is sent once: after a lost connection nobody knows whether it took effect.
#include <algorithm>

#include "base/dn.h"
#include "base/function_ref.h"
#include "platform/directory/attribute_names.h"
#include "platform/directory/codes.h"
#include "platform/directory/controls.h"
#include "platform/directory/directory.h"
#include "platform/directory/entry_state.h"

namespace vekt {

using namespace directory;

namespace {

using Operation = ldap::Modification::Operation;

constexpr TextView kPasswordName = u"unicodePwd";
constexpr Code kTreeDeleteNotFinished = 8397;

bool Touches(const Changes& changes, std::initializer_list<TextView> names) {
  return std::ranges::any_of(
      changes, [&](const Change& change) { return IsAnyOfIgnoreCase(WithoutOptions(change.attribute), names); });
}

ldap::Attribute ToLdapAttribute(const Change& change) {
  ldap::Attribute attribute{.name = change.attribute};
  if (change.kind == Change::Kind::Clear) return attribute;
  for (const Value& value : change.values) attribute.values.push_back(value.bytes());
  return attribute;
}

/// A controller takes only a deletion of "isDeleted" as the sign of a restore, and not a replacement by nothing.
bool Reanimates(const Change& change) {
  return change.kind == Change::Kind::Clear && EqualsIgnoreCase(change.attribute, u"isDeleted");
}

Result<std::vector<ldap::Modification>> ToModifications(const Changes& changes) {
  std::vector<ldap::Modification> modifications;
  for (const Change& change : changes) {
    if (change.attribute.contains(u'\0')) return Fail(ToStatus(ldap::kParamError));
    switch (change.kind) {
      case Change::Kind::Clear:
      case Change::Kind::Replace:
        modifications.push_back({Reanimates(change) ? Operation::Delete : Operation::Replace, ToLdapAttribute(change)});
        break;
      case Change::Kind::Append:
      case Change::Kind::Delete:
        // To LDAP, deleting no values means deleting them all.
        if (change.values.empty()) break;
        modifications.push_back(
            {change.kind == Change::Kind::Append ? Operation::Add : Operation::Delete, ToLdapAttribute(change)});
        break;
      default:
        return Fail(ToStatus(ldap::kParamError));
    }
  }
  return modifications;
}

/// `changes` are those that the request carries.
Status Send(const Server& server, const Changes& changes, FunctionRef<ldap::Outcome(ldap::Connection&)> request) {
  const bool secret = Touches(changes, {kPasswordName, u"userPassword", u"unixUserPassword"});
  const Result<std::shared_ptr<Link>> link = secret ? server.ConnectForSecrets() : server.Connect(Use::SingleRequest);
  if (!link) return link.error();
  return (*link)->Conclude(request((*link)->connection));
}

/// A name such as "<GUID=...>" cannot be taken apart or extended, so it is looked up.
Result<Text> ToPlainDn(const Server& server, const Text& name) {
  if (!name.starts_with(u'<')) return name;
  Result<Row> row = server.Read(name, {});
  if (!row) return Fail(row.error());
  return std::move(row->dn);
}

}  // namespace

Change Change::Clear(TextView attribute) { return {Kind::Clear, Text(attribute), {}}; }
Change Change::Replace(TextView attribute, Value value) { return {Kind::Replace, Text(attribute), {std::move(value)}}; }
Change Change::Append(TextView attribute, Value value) { return {Kind::Append, Text(attribute), {std::move(value)}}; }
Change Change::Delete(TextView attribute, Value value) { return {Kind::Delete, Text(attribute), {std::move(value)}}; }

Status DirectoryEntry::Modify(const Changes& changes, const WriteOptions& options) const {
  const auto modifications = ToModifications(changes);
  if (!modifications || modifications->empty()) return StatusOf(modifications);

  ldap::Controls controls;
  if (options.showDeleted) controls.push_back(ShowDeletedControl());
  if (Touches(changes, {kSecurityDescriptorAttribute})) controls.push_back(SecurityPartsControl(options.securityParts));
  return Send(*state_->server, changes,
              [&](ldap::Connection& connection) { return connection.Modify(dn(), *modifications, controls); });
}

Status DirectoryEntry::SetPassword(TextView password) const {
  return ToPasswordStatus(
      Modify({Change::Replace(kPasswordName, Value(ToUtf16Bytes(Concat(u"\"", password, u"\""))))}));
}

Result<DirectoryEntry> DirectoryEntry::CreateChild(TextView rdn, const Changes& attributes) const {
  const std::optional<Text> name = ToLdapName(rdn);
  // A second component would put the object into another container.
  if (!name || SplitDN(*name).size() != 1) return Fail(ToStatus(ldap::kInvalidDnSyntax));
  auto modifications = ToModifications(attributes);
  if (!modifications) return Fail(modifications.error());
  const Result<Text> parent = ToPlainDn(*state_->server, dn());
  if (!parent) return Fail(parent.error());

  ldap::Entry entry{.dn = Concat(*name, u",", *parent)};
  for (auto& [operation, attribute] : *modifications) {
    if (operation != Operation::Delete && !attribute.values.empty()) entry.attributes.push_back(std::move(attribute));
  }
  Status added =
      Send(*state_->server, attributes, [&](ldap::Connection& connection) { return connection.Add(entry, {}); });
  if (!added.ok()) return Fail(std::move(added));
  return DirectoryEntry(std::make_shared<const State>(State{.server = state_->server, .dn = std::move(entry.dn)}));
}

Result<Text> DirectoryEntry::MoveHere(TextView object, TextView newRdn) const {
  const std::optional<Text> objectName = ToLdapName(object);
  std::optional<Text> rdn = ToLdapName(newRdn);
  if (!objectName || !rdn || SplitDN(*rdn).size() > 1) return Fail(ToStatus(ldap::kInvalidDnSyntax));
  const Result<Text> source = ToPlainDn(*state_->server, *objectName);
  if (!source) return source;
  const Result<Text> parent = ToPlainDn(*state_->server, dn());
  if (!parent) return parent;

  if (rdn->empty()) rdn = FirstRdn(*source);
  const Text newParent = EqualsIgnoreCase(*parent, ParentDN(*source)) ? Text() : *parent;
  Status moved = Send(*state_->server, {},
                      [&](ldap::Connection& connection) { return connection.Rename(*source, *rdn, newParent, {}); });
  if (!moved.ok()) return Fail(std::move(moved));
  return Concat(*rdn, u",", *parent);
}

Status DirectoryEntry::Delete() const {
  return Send(*state_->server, {}, [&](ldap::Connection& connection) { return connection.Delete(dn(), {}); });
}

Status DirectoryEntry::DeleteTree() const {
  // A controller deletes only so many objects for one request, and expects to be asked again for the rest.
  Status status;
  do {
    status = Send(*state_->server, {},
                  [&](ldap::Connection& connection) { return connection.Delete(dn(), {TreeDeleteControl()}); });
  } while (ExtendedError(status) == kTreeDeleteNotFinished);
  return status;
}

}  // namespace vekt
