// One authenticated LDAP connection: the thinnest layer that hides wldap32 and OpenLDAP. Paging, pooling, typed
// values and HRESULTs are built on it in platform/directory, which is what everything else uses.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"
#include "platform/credentials.h"

namespace vekt::ldap {

inline constexpr uint16_t kLdapPort = 389;
inline constexpr uint16_t kLdapTlsPort = 636;
inline constexpr uint16_t kCatalogPort = 3268;
inline constexpr uint16_t kCatalogTlsPort = 3269;

/// Result codes. Those that the client library makes up carry wldap32's numbers in both builds.
inline constexpr int kSuccess = 0x00;
inline constexpr int kSizeLimitExceeded = 0x04;
inline constexpr int kNoSuchAttribute = 0x10;
inline constexpr int kInvalidDnSyntax = 0x22;
inline constexpr int kInvalidCredentials = 0x31;
inline constexpr int kServerDown = 0x51;  // Also a refused or silent host, an unknown name, an untrusted certificate.
inline constexpr int kLocalError = 0x52;
inline constexpr int kDecodingError = 0x54;
inline constexpr int kTimeout = 0x55;
inline constexpr int kFilterError = 0x57;
inline constexpr int kParamError = 0x59;

/// For reaching a host, the TLS handshake and the bind, each; and for the answer to any later request.
inline constexpr int kConnectLimitSeconds = 10;
inline constexpr int kReplyLimitSeconds = 300;

struct Outcome {
  int result = kSuccess;
  Text diagnostic;

  bool ok() const { return result == kSuccess; }
};

/// Each satisfies those before it.
enum class Protection {
  /// Whatever the two sides negotiate.
  Negotiated,
  /// Signed and sealed, or no connection.
  Sealed,
  /// TLS with a verified certificate, or no connection.
  Tls,
};

struct Endpoint {
  Text host;
  uint16_t port = 0;
  Protection protection = Protection::Negotiated;
};

struct Control {
  std::string oid;
  /// BER-encoded; empty for a control without a value.
  Bytes value;
  bool critical = false;
};
using Controls = std::vector<Control>;

struct Attribute {
  Text name;
  std::vector<Bytes> values;
};

struct Entry {
  Text dn;
  std::vector<Attribute> attributes;
};

enum class Scope { Base = 0, OneLevel = 1, Subtree = 2 };

struct SearchRequest {
  Text base;
  Scope scope = Scope::Subtree;
  Text filter;
  Names attributes;
  uint32_t sizeLimit = 0;
  Controls controls;
};

struct SearchReply {
  /// What arrived, also when the search then failed. Search references are skipped.
  std::vector<Entry> entries;
  Outcome outcome;
  Controls controls;
};

struct Modification {
  enum class Operation { Add = 0, Delete = 1, Replace = 2 };

  Operation operation = Operation::Replace;
  Attribute attribute;
};

/// For one thread at a time. Several searches may be under way at once. The libraries read a text only up to a NUL,
/// so the caller refuses any name, filter or password that holds one.
class Connection {
 public:
  using RequestId = int;

  /// Connects and binds with Negotiate. An empty password never becomes an unauthenticated bind, and no password
  /// travels outside TLS.
  static std::expected<Connection, Outcome> Open(const Endpoint& endpoint, const Credentials& credentials);

  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  ~Connection();

  /// What the connection is known to have, which may be more than was asked for.
  Protection protection() const;

  /// Sends the request and returns at once. Each request is awaited or abandoned.
  std::expected<RequestId, Outcome> StartSearch(const SearchRequest& request);
  /// A reply that has not come within the limit ends with kTimeout, and the request is abandoned.
  SearchReply AwaitSearch(RequestId request, int limitSeconds = kReplyLimitSeconds);
  void Abandon(RequestId request) noexcept;

  Outcome Add(const Entry& entry, const Controls& controls);
  Outcome Modify(const Text& dn, const std::vector<Modification>& modifications, const Controls& controls);
  /// Drops the old RDN's value. An empty `newParent` keeps the parent.
  Outcome Rename(const Text& dn, const Text& newRdn, const Text& newParent, const Controls& controls);
  Outcome Delete(const Text& dn, const Controls& controls);

 private:
  struct State;
  explicit Connection(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

/// Sends the search and waits for the whole of its answer.
inline SearchReply Search(Connection& connection, const SearchRequest& request, int limitSeconds = kReplyLimitSeconds) {
  const auto started = connection.StartSearch(request);
  return started ? connection.AwaitSearch(*started, limitSeconds) : SearchReply{.outcome = started.error()};
}

}  // namespace vekt::ldap
