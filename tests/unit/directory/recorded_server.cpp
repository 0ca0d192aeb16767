#include "unit/directory/recorded_server.h"

namespace vekt::ldap {
namespace {

RecordedServer server;

Names NamesOf(const std::vector<Attribute>& attributes) {
  Names names;
  for (const Attribute& attribute : attributes) names.push_back(attribute.name);
  return names;
}

}  // namespace

RecordedServer& TheRecordedServer() { return server; }

/// Unlike a SASL connection of OpenLDAP, which is always sealed, it has exactly what it was asked for.
struct Connection::State {
  Protection protection;

  Outcome Record(RecordedRequest::Kind kind, const Text& dn, Names attributes) const {
    server.requests.push_back({kind, dn, protection, std::move(attributes)});
    return {};
  }
};

std::expected<Connection, Outcome> Connection::Open(const Endpoint& endpoint, const Credentials&) {
  server.opened.push_back(endpoint);
  if (const auto refusal = server.refusals.find(endpoint.protection); refusal != server.refusals.end()) {
    return std::unexpected(Outcome{refusal->second});
  }
  return Connection(std::make_unique<State>(endpoint.protection));
}

Connection::Connection(std::unique_ptr<State> state) : state_(std::move(state)) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

Protection Connection::protection() const { return state_->protection; }

std::expected<Connection::RequestId, Outcome> Connection::StartSearch(const SearchRequest&) {
  return std::unexpected(Outcome{kParamError});
}

SearchReply Connection::AwaitSearch(RequestId, int) { return {.outcome = {kParamError}}; }

void Connection::Abandon(RequestId) noexcept {}

Outcome Connection::Add(const Entry& entry, const Controls&) {
  return state_->Record(RecordedRequest::Kind::Add, entry.dn, NamesOf(entry.attributes));
}

Outcome Connection::Modify(const Text& dn, const std::vector<Modification>& modifications, const Controls&) {
  Names names;
  for (const Modification& modification : modifications) names.push_back(modification.attribute.name);
  return state_->Record(RecordedRequest::Kind::Modify, dn, std::move(names));
}

Outcome Connection::Rename(const Text& dn, const Text&, const Text&, const Controls&) {
  return state_->Record(RecordedRequest::Kind::Rename, dn, {});
}

Outcome Connection::Delete(const Text& dn, const Controls&) {
  return state_->Record(RecordedRequest::Kind::Delete, dn, {});
}

}  // namespace vekt::ldap
