// In this program the client library is replaced by a server that records what reaches it, so that the tests see
// which connection carried each request. Writes succeed and searches are refused.
#pragma once

#include <map>
#include <vector>

#include "platform/ldap.h"

namespace vekt::ldap {

struct RecordedRequest {
  enum class Kind { Add, Modify, Rename, Delete };

  Kind kind;
  Text dn;
  /// What the connection that carried it has.
  Protection protection;
  Names attributes;
};

struct RecordedServer {
  std::vector<Endpoint> opened;
  std::vector<RecordedRequest> requests;
  /// The result with which a connection that asks for this protection is refused.
  std::map<Protection, int> refusals;
};

/// The one server of this program. Whatever host a test names, it is this one.
RecordedServer& TheRecordedServer();

}  // namespace vekt::ldap
