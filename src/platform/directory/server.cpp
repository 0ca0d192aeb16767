#include "platform/directory/server.h"

#include <algorithm>

#include "base/dn.h"
#include "platform/directory/attribute_names.h"
#include "platform/directory/codes.h"
#include "platform/directory/controls.h"
#include "platform/directory/typed_row.h"
#include "platform/locator.h"

namespace vekt::directory {
namespace {

/// Well below what a server returns without paging.
constexpr size_t kNamesPerLookup = 500;

ldap::Scope ToLdapScope(Scope scope) {
  if (scope == Scope::Base) return ldap::Scope::Base;
  return scope == Scope::OneLevel ? ldap::Scope::OneLevel : ldap::Scope::Subtree;
}

/// A controller of the domain that the path's DN lies in, or else of this machine's domain.
Result<Text> LocateHost(CallState& call, const BindPath& path) {
  const Text domain = path.globalCatalog ? Text() : DnsNameOfDN(path.object);
  const Text key = Concat(path.globalCatalog ? u"GC:" : u"LDAP:", domain);
  if (const auto known = call.locatedHosts.find(key); known != call.locatedHosts.end()) return known->second;

  const Result<LocatedController> found = LocateController({.domain = domain, .globalCatalog = path.globalCatalog});
  Result<Text> host = Fail(hresult::FromWin32(StatusOf(found).code()));
  if (found) host = GetTextAfterLast(found->name, u'\\');
  return call.locatedHosts.emplace(key, std::move(host)).first->second;
}

}  // namespace

Query Query::Of(Text base, Text filter, const Names& attributes, const SearchOptions& options) {
  Query query{.request = {.base = std::move(base),
                          .scope = ToLdapScope(options.scope),
                          .filter = std::move(filter),
                          .attributes = ToRequestedNames(attributes),
                          .sizeLimit = options.sizeLimit},
              .wantsPath = ContainsIgnoreCase(attributes, kADsPath)};
  ldap::Controls& controls = query.request.controls;
  if (options.showDeleted) controls.push_back(ShowDeletedControl());
  if (!options.sortBy.empty()) controls.push_back(SortControl(options.sortBy));
  if (ContainsIgnoreCase(attributes, kSecurityDescriptorAttribute)) {
    controls.push_back(SecurityPartsControl(options.securityParts));
  }
  return query;
}

Result<std::shared_ptr<const Server>> Server::At(std::shared_ptr<CallState> call, BindPath path,
                                                 const Credentials& credentials, BindFlags flags) {
  ldap::Endpoint endpoint = path.ToEndpoint(flags);
  if (endpoint.host.empty()) {
    Result<Text> host = LocateHost(*call, path);
    if (!host) return Fail(host.error());
    endpoint.host = std::move(*host);
  }
  return std::make_shared<const Server>(std::move(call), std::move(path), std::move(endpoint), credentials, flags);
}

Server::Server(std::shared_ptr<CallState> call, BindPath path, ldap::Endpoint endpoint, Credentials credentials,
               BindFlags flags)
    : call_(std::move(call)),
      path_(std::move(path)),
      endpoint_(std::move(endpoint)),
      credentials_(std::move(credentials)),
      flags_(flags),
      known_(call_->hosts[endpoint_.host]) {}

Result<std::shared_ptr<Link>> Server::Connect(Use use) const {
  return call_->pool.Acquire(endpoint_, credentials_, use);
}

Result<std::shared_ptr<Link>> Server::ConnectForSecrets() const {
  if (endpoint_.protection != ldap::Protection::Negotiated) return Connect(Use::SingleRequest);

  Pool& pool = call_->pool;
  const auto sealed =
      pool.Acquire({endpoint_.host, endpoint_.port, ldap::Protection::Sealed}, credentials_, Use::SingleRequest);
  // A second try with a password that was refused would only bring the account closer to its lockout.
  if (sealed || sealed.error() == hresult::kLogonFailure) return sealed;
  const auto tls =
      pool.Acquire({endpoint_.host, ldap::kLdapTlsPort, ldap::Protection::Tls}, credentials_, Use::SingleRequest);
  return tls ? tls : sealed;
}

Result<Text> Server::NamingContext(TextView name) const {
  if (!known_.namingContexts) {
    Result<Row> root = Read(u"", {u"defaultNamingContext", u"configurationNamingContext", u"schemaNamingContext"});
    if (!root) return Fail(root.error());
    known_.namingContexts = std::move(*root);
  }
  std::optional<Text> context = known_.namingContexts->GetText(name);
  if (!context) return Fail(ToStatus(ldap::kNoSuchAttribute));
  return std::move(*context);
}

Result<Row> Server::Read(const Text& dn, const Names& attributes, SecurityParts parts) const {
  const Query query = Query::Of(dn, u"(objectClass=*)", attributes, {.scope = Scope::Base, .securityParts = parts});
  Result<std::vector<ldap::Entry>> entries = Fetch(endpoint_, query.request);
  if (!entries) return Fail(entries.error());
  // The object is there, but this identity may not read it.
  if (entries->empty()) return Fail(ToStatus(ldap::kNoSuchAttribute));
  if (Status typed = LearnTypes(*entries, query); !typed.ok()) return Fail(std::move(typed));
  return ToRow(std::move(entries->front()), query);
}

Status Server::LearnTypes(std::span<const ldap::Entry> entries, const Query& query) const {
  const Names missing = known_.schema.Missing(entries, query.request.attributes);
  if (missing.empty()) return {};
  const Result<Text> context = NamingContext(u"schemaNamingContext");
  if (!context) return context.error();

  for (std::span<const Text> rest = missing; !rest.empty();) {
    const std::span<const Text> batch = rest.first(std::min(rest.size(), kNamesPerLookup));
    rest = rest.subspan(batch.size());
    Result<std::vector<ldap::Entry>> found = Fetch(SchemaEndpoint(), Schema::LookupRequest(*context, batch));
    if (!found) return found.error();

    std::vector<Row> definitions;
    for (ldap::Entry& entry : *found) definitions.push_back(ToTypedRow(std::move(entry), known_.schema));
    known_.schema.Learn(batch, definitions);
  }
  return {};
}

Row Server::ToRow(ldap::Entry entry, const Query& query) const {
  Row row = ToTypedRow(std::move(entry), known_.schema);
  if (query.wantsPath) {
    row.attributes.push_back({Text(kADsPath), ValueType::CaseIgnoreString, {Value::OfText(path_.PathOf(row.dn))}});
  }
  return row;
}

Result<std::vector<ldap::Entry>> Server::Fetch(const ldap::Endpoint& endpoint,
                                               const ldap::SearchRequest& request) const {
  const Result<std::shared_ptr<Link>> link = call_->pool.Acquire(endpoint, credentials_, Use::SingleRequest);
  if (!link) return Fail(link.error());
  ldap::SearchReply reply = (*link)->Search(request, call_->readLimitSeconds);
  if (Status status = (*link)->Conclude(reply.outcome); !status.ok()) return Fail(std::move(status));
  return std::move(reply.entries);
}

/// A global catalog shows only some attributes of each object, the schema's objects included.
ldap::Endpoint Server::SchemaEndpoint() const {
  ldap::Endpoint endpoint = endpoint_;
  if (endpoint.port == ldap::kCatalogPort) endpoint.port = ldap::kLdapPort;
  if (endpoint.port == ldap::kCatalogTlsPort) endpoint.port = ldap::kLdapTlsPort;
  return endpoint;
}

}  // namespace vekt::directory
