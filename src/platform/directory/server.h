// One server as one identity sees it: what entries and searches send their requests through.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/status.h"
#include "base/text_set.h"
#include "platform/directory/bind_path.h"
#include "platform/directory/directory.h"
#include "platform/directory/pool.h"
#include "platform/directory/schema.h"

namespace vekt::directory {

/// What a call has learned from one host.
struct HostKnowledge {
  std::optional<Row> namingContexts;
  Schema schema;
};

/// What a Directory shares with everything that was opened through it.
struct CallState {
  Pool pool;
  TextMap<HostKnowledge> hosts;
  /// The locator's answers, by provider and domain.
  TextMap<Result<Text>> locatedHosts;
  /// How long the reading of one object may wait for its answer; less while a server is being chosen.
  int readLimitSeconds = ldap::kReplyLimitSeconds;
};

/// A search request, and what its rows need besides.
struct Query {
  ldap::SearchRequest request;
  bool wantsPath = false;

  /// The filter is sent as it stands. Paging is left to the caller.
  static Query Of(Text base, Text filter, const Names& attributes, const SearchOptions& options);
};

class Server {
 public:
  /// Does not connect yet. A path without a host asks the locator.
  static Result<std::shared_ptr<const Server>> At(std::shared_ptr<CallState> call, BindPath path,
                                                  const Credentials& credentials, BindFlags flags);
  Server(std::shared_ptr<CallState> call, BindPath path, ldap::Endpoint endpoint, Credentials credentials,
         BindFlags flags);

  const BindPath& path() const { return path_; }
  BindFlags flags() const { return flags_; }

  Result<std::shared_ptr<Link>> Connect(Use use) const;
  /// A connection that a password may travel over.
  Result<std::shared_ptr<Link>> ConnectForSecrets() const;

  /// One of the root DSE's default, configuration and schema naming contexts. They are read once a call.
  Result<Text> NamingContext(TextView name) const;
  /// Reads one object; "" is the root DSE.
  Result<Row> Read(const Text& dn, const Names& attributes, SecurityParts parts = kDefaultSecurityParts) const;

  /// Looks up what ToRow needs for these entries.
  Status LearnTypes(std::span<const ldap::Entry> entries, const Query& query) const;
  Row ToRow(ldap::Entry entry, const Query& query) const;

 private:
  Result<std::vector<ldap::Entry>> Fetch(const ldap::Endpoint& endpoint, const ldap::SearchRequest& request) const;
  ldap::Endpoint SchemaEndpoint() const;

  std::shared_ptr<CallState> call_;
  BindPath path_;
  ldap::Endpoint endpoint_;
  Credentials credentials_;
  BindFlags flags_;
  HostKnowledge& known_;  // In `call_`.
};

}  // namespace vekt::directory
