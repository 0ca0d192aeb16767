// The connections of one call.
#pragma once

#include <memory>
#include <vector>

#include "base/file_time.h"
#include "base/status.h"
#include "platform/credentials.h"
#include "platform/ldap.h"

namespace vekt::directory {

/// A connection in the pool.
struct Link {
  ldap::Endpoint endpoint;
  Credentials credentials;
  ldap::Connection connection;
  /// A paged search is unfinished on it. Servers drop old cookies, so it takes no second one.
  bool paging = false;
  bool broken = false;
  FileTime lastUsed;

  /// The status of a request that went over this connection, which it retires if the request lost it.
  Status Conclude(const ldap::Outcome& outcome);
  /// One request and its reply.
  ldap::SearchReply Search(const ldap::SearchRequest& request, int limitSeconds = ldap::kReplyLimitSeconds);
  /// Sends a trivial request if there has been none for a while. A paged search cannot move to another connection, so
  /// its own must stay open however long the caller works on one page.
  void KeepAlive();
};

enum class Use { SingleRequest, PagedSearch };

class Pool {
 public:
  /// A connection of this identity that has at least the endpoint's protection, opened if there is none.
  Result<std::shared_ptr<Link>> Acquire(const ldap::Endpoint& endpoint, const Credentials& credentials, Use use);

 private:
  struct Outage {
    ldap::Endpoint endpoint;
    FileTime until;
    Status status;
  };

  Result<std::shared_ptr<Link>> Connect(const ldap::Endpoint& endpoint, const Credentials& credentials);

  std::vector<std::shared_ptr<Link>> links_;
  /// Spares a loop over many objects from waiting for the same dead host each time.
  std::vector<Outage> outages_;
};

}  // namespace vekt::directory
