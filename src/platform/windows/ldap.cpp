#include "platform/ldap.h"

#include <atomic>
#include <deque>
#include <string>

#include "platform/windows/logon_identity.h"
#include "platform/windows/win32.h"

#include <winsock2.h>
#include <ws2tcpip.h>

// Each of these needs the one before it.
#include <winldap.h>

#include <winber.h>

namespace vekt::ldap {
namespace {

void FreeCursor(BerElement* cursor) { ber_free(cursor, 0); }

using Handle = Owned<LDAP*, ldap_unbind>;
using Message = Owned<LDAPMessage*, ldap_msgfree>;
using LdapText = Owned<wchar_t*, ldap_memfreeW>;

Outcome ToOutcome(ULONG result) { return {.result = static_cast<int>(result)}; }

/// Builds the null-terminated pointer arrays that a request takes. They point into this and into their sources.
class Arguments {
 public:
  wchar_t** List(const Names& names) {
    for (const Text& name : names) names_.push_back(Wide(name));
    return Terminated(names_);
  }

  LDAPControlW** List(const Controls& controls) {
    for (const Control& control : controls) {
      controlList_.push_back(&controls_.emplace_back(LDAPControlW{
          .ldctl_oid = Wide(oids_.emplace_back(control.oid.begin(), control.oid.end())),
          .ldctl_value = ToBerValue(control.value),
          .ldctl_iscritical = control.critical,
      }));
    }
    return Terminated(controlList_);
  }

  LDAPModW** List(const std::vector<Attribute>& attributes) {
    for (const Attribute& attribute : attributes) AddChange(Modification::Operation::Add, attribute);
    return Terminated(changeList_);
  }

  LDAPModW** List(const std::vector<Modification>& modifications) {
    for (const auto& [operation, attribute] : modifications) AddChange(operation, attribute);
    return Terminated(changeList_);
  }

 private:
  static berval ToBerValue(const Bytes& bytes) {
    return {static_cast<ULONG>(bytes.size()), reinterpret_cast<char*>(const_cast<uint8_t*>(bytes.data()))};
  }

  template <class T>
  static T** Terminated(std::vector<T*>& list) {
    if (list.empty()) return nullptr;
    list.push_back(nullptr);
    return list.data();
  }

  void AddChange(Modification::Operation operation, const Attribute& attribute) {
    std::vector<berval*>& values = valueLists_.emplace_back();
    for (const Bytes& value : attribute.values) values.push_back(&values_.emplace_back(ToBerValue(value)));
    values.push_back(nullptr);
    changeList_.push_back(&changes_.emplace_back(LDAPModW{
        .mod_op = static_cast<ULONG>(operation) | LDAP_MOD_BVALUES,
        .mod_type = Wide(attribute.name),
        .mod_vals = {.modv_bvals = values.data()},
    }));
  }

  // A deque keeps its elements in place as it grows.
  std::deque<Text> oids_;
  std::deque<LDAPControlW> controls_;
  std::deque<berval> values_;
  std::deque<std::vector<berval*>> valueLists_;
  std::deque<LDAPModW> changes_;
  std::vector<wchar_t*> names_;
  std::vector<LDAPControlW*> controlList_;
  std::vector<LDAPModW*> changeList_;
};

Bytes ToBytes(const berval& value) {
  const auto* begin = reinterpret_cast<const uint8_t*>(value.bv_val);
  return Bytes(begin, begin + value.bv_len);
}

Entry ReadEntry(LDAP* handle, LDAPMessage* message) {
  Entry entry{.dn = FromWide(LdapText(ldap_get_dnW(handle, message)).get())};
  Owned<BerElement*, FreeCursor> cursor;
  for (LdapText name(ldap_first_attributeW(handle, message, cursor.Out())); name;
       name.Reset(ldap_next_attributeW(handle, message, cursor.get()))) {
    Attribute& attribute = entry.attributes.emplace_back(Attribute{.name = FromWide(name.get())});
    const Owned<berval**, ldap_value_free_len> values(ldap_get_values_lenW(handle, message, name.get()));
    for (berval** value = values.get(); value && *value; ++value) attribute.values.push_back(ToBytes(**value));
  }
  return entry;
}

/// Why `ldap_result` failed.
Outcome ConnectionFailure(LDAP* handle) {
  ULONG error = LDAP_SUCCESS;
  ldap_get_optionW(handle, LDAP_OPT_ERROR_NUMBER, &error);
  const bool isClientError = error >= LDAP_SERVER_DOWN && error <= LDAP_REFERRAL_LIMIT_EXCEEDED;
  return isClientError ? ToOutcome(error) : Outcome{kServerDown};
}

/// The whole answer to a request of any kind. One that has not arrived within the limit is abandoned.
SearchReply Await(LDAP* handle, ULONG request, int limitSeconds = kReplyLimitSeconds) {
  l_timeval limit{.tv_sec = limitSeconds};
  Message answer;
  const ULONG type = ldap_result(handle, request, LDAP_MSG_ALL, &limit, answer.Out());
  if (type == 0) {
    ldap_abandon(handle, request);
    return {.outcome = {kTimeout}};
  }
  if (!answer) return {.outcome = ConnectionFailure(handle)};

  SearchReply reply;
  for (LDAPMessage* entry = ldap_first_entry(handle, answer.get()); entry; entry = ldap_next_entry(handle, entry)) {
    reply.entries.push_back(ReadEntry(handle, entry));
  }

  ULONG result = LDAP_OTHER;
  LdapText diagnostic;
  Owned<LDAPControlW**, ldap_controls_freeW> controls;
  const ULONG parsed =
      ldap_parse_resultW(handle, answer.get(), &result, nullptr, diagnostic.Out(), nullptr, controls.Out(), FALSE);
  reply.outcome = {static_cast<int>(parsed == LDAP_SUCCESS ? result : parsed), FromWide(diagnostic.get())};
  for (LDAPControlW** control = controls.get(); control && *control; ++control) {
    const std::wstring_view oid = (*control)->ldctl_oid;
    reply.controls.push_back({.oid = {oid.begin(), oid.end()},
                              .value = ToBytes((*control)->ldctl_value),
                              .critical = (*control)->ldctl_iscritical != 0});
  }
  return reply;
}

/// Writes are sent asynchronously too, because only that form has a time limit.
Outcome AwaitWrite(LDAP* handle, ULONG sent, ULONG request) {
  return sent == LDAP_SUCCESS ? Await(handle, request).outcome : ToOutcome(sent);
}

/// Owns a socket, which `Owned` cannot hold: a socket is a number, and none is INVALID_SOCKET.
class Socket {
 public:
  explicit Socket(SOCKET socket) : socket_(socket) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (*this) closesocket(socket_);
  }

  explicit operator bool() const { return socket_ != INVALID_SOCKET; }
  SOCKET get() const { return socket_; }

 private:
  SOCKET socket_;
};

void StopWinsock(WSADATA*) { WSACleanup(); }

/// A search of the root entry for no attributes, as message 1. Every server answers it, before any bind.
constexpr char kRootRead[] =
    "\x30\x2a\x02\x01\x01\x63\x25\x04\x00\x0a\x01\x00\x0a\x01\x00\x02\x01\x00\x02\x01\x00\x01\x01\x00"
    "\x87\x0b"
    "objectClass"
    "\x30\x05\x04\x03"
    "1.1";
constexpr int kRootReadSize = sizeof kRootRead - 1;

/// Whether the socket becomes ready before the deadline, in the tick count of the system: for writing once it has
/// connected, for reading once something has come.
bool ReadyBefore(SOCKET socket, bool forReading, ULONGLONG deadline) {
  const ULONGLONG now = GetTickCount64();
  const ULONGLONG left = deadline > now ? deadline - now : 0;
  timeval wait{.tv_sec = static_cast<long>(left / 1000), .tv_usec = static_cast<long>(left % 1000 * 1000)};
  // A refused connection is reported as an exception, and only then.
  fd_set ready{.fd_count = 1, .fd_array = {socket}};
  fd_set failed = ready;
  return select(0, forReading ? &ready : nullptr, forReading ? nullptr : &ready, &failed, &wait) > 0 &&
         FD_ISSET(socket, &ready);
}

/// Whether the server at the address answers a read of its root entry before the deadline, on a connection of its own.
bool AnswersBefore(const ADDRINFOW& address, ULONGLONG deadline) {
  const Socket socket(::socket(address.ai_family, address.ai_socktype, address.ai_protocol));
  u_long nonBlocking = 1;
  if (!socket || ioctlsocket(socket.get(), FIONBIO, &nonBlocking) != 0) return false;
  if (connect(socket.get(), address.ai_addr, static_cast<int>(address.ai_addrlen)) != 0 &&
      WSAGetLastError() != WSAEWOULDBLOCK) {
    return false;
  }
  int error = 0;
  int size = sizeof error;
  if (!ReadyBefore(socket.get(), false, deadline) ||
      getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) != 0 || error != 0) {
    return false;
  }
  char answer = 0;
  return send(socket.get(), kRootRead, kRootReadSize, 0) == kRootReadSize &&
         ReadyBefore(socket.get(), true, deadline) && recv(socket.get(), &answer, 1, 0) == 1;
}

/// The connect limit, shared by every step of opening a connection, in the tick count of the system.
class Deadline {
 public:
  explicit Deadline(int seconds) : end_(GetTickCount64() + seconds * 1000ULL) {}

  ULONGLONG end() const { return end_; }
  /// Whole seconds, rounded up: a wait of none would be a wait without limit.
  int SecondsLeft() const {
    const ULONGLONG now = GetTickCount64();
    return now >= end_ ? 0 : static_cast<int>((end_ - now + 999) / 1000);
  }

 private:
  ULONGLONG end_;
};

/// Whether the host answers on the endpoint's port in time. Wine's `ldap_connect` does nothing, and its client library
/// connects with the first request and waits for as long as the network lets it. Only a host that answers has taken
/// this check's connection off its queue, which would otherwise hold the library's through the kernel's retries.
bool Answers(const Endpoint& endpoint, const Deadline& limit) {
  WSADATA version{};
  if (WSAStartup(MAKEWORD(2, 2), &version) != 0) return false;
  const Owned<WSADATA*, StopWinsock> started(&version);

  const ADDRINFOW hints{.ai_socktype = SOCK_STREAM, .ai_protocol = IPPROTO_TCP};
  Owned<ADDRINFOW*, FreeAddrInfoW> addresses;
  if (GetAddrInfoW(Wide(endpoint.host), std::to_wstring(endpoint.port).c_str(), &hints, addresses.Out()) != 0) {
    return false;
  }
  const ULONGLONG deadline = limit.end();
  for (const ADDRINFOW* address = addresses.get(); address && GetTickCount64() < deadline; address = address->ai_next) {
    if (AnswersBefore(*address, deadline)) return true;
  }
  return false;
}

/// Whether the server answers the library at all: a host may accept connections and never answer. Every server answers
/// a read of its root entry.
bool Answers(LDAP* handle, const Deadline& limit) {
  const int seconds = limit.SecondsLeft();
  if (seconds == 0) return false;
  wchar_t noAttributes[] = L"1.1";
  wchar_t* attributes[] = {noAttributes, nullptr};
  ULONG id = 0;
  const ULONG sent =
      ldap_search_extW(handle, const_cast<wchar_t*>(L""), LDAP_SCOPE_BASE, const_cast<wchar_t*>(L"(objectClass=*)"),
                       attributes, FALSE, nullptr, nullptr, seconds, 1, &id);
  // Results from kServerDown on are the client library's own: silence, or a connection that it lost.
  return sent == LDAP_SUCCESS && Await(handle, id, seconds).outcome.result < kServerDown;
}

ULONG SetNumber(LDAP* handle, int option, ULONG value) { return ldap_set_optionW(handle, option, &value); }

ULONG Configure(LDAP* handle, Protection protection) {
  if (const ULONG error = SetNumber(handle, LDAP_OPT_PROTOCOL_VERSION, LDAP_VERSION3)) return error;
  // Wine seals without being asked and refuses the options below. It would follow every reference, anonymously.
  if (RunsUnderWine()) return ldap_set_optionW(handle, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);

  // Reconnecting sends the pending requests again, and a write must not be applied twice.
  if (const ULONG error = ldap_set_optionW(handle, LDAP_OPT_AUTO_RECONNECT, LDAP_OPT_OFF)) return error;
  if (const ULONG error = SetNumber(handle, LDAP_OPT_REFERRALS, LDAP_CHASE_EXTERNAL_REFERRALS)) return error;
  if (protection != Protection::Sealed) return LDAP_SUCCESS;
  if (const ULONG error = SetNumber(handle, LDAP_OPT_SIGN, TRUE)) return error;
  return SetNumber(handle, LDAP_OPT_ENCRYPT, TRUE);
}

ULONG BindAs(LDAP* handle, const Text& account, const Text& password) {
  const size_t separator = account.find(u'\\');
  const Text domain = separator == Text::npos ? Text() : account.substr(0, separator);
  const Text user = separator == Text::npos ? account : account.substr(separator + 1);
  // Without a name this would be an anonymous logon.
  if (user.empty()) return LDAP_INVALID_CREDENTIALS;
  // Wine takes an empty password for none at all, and gives up before it has asked the server.
  if (password.empty() && RunsUnderWine()) return LDAP_INVALID_CREDENTIALS;
  // The same rule as the pool's: a logon name is measured as a name and a domain.
  if (!CouldLogOnAs(account, password)) return LDAP_INVALID_CREDENTIALS;

  SEC_WINNT_AUTH_IDENTITY_W identity = LogonIdentity(user, domain, password);
  return ldap_bind_sW(handle, nullptr, reinterpret_cast<wchar_t*>(&identity), LDAP_AUTH_NEGOTIATE);
}

ULONG BindAsProcess(LDAP* handle) {
  // Wine has no logon to offer, and crashes when asked for it.
  if (RunsUnderWine()) return LDAP_LOCAL_ERROR;
  return ldap_bind_sW(handle, nullptr, nullptr, LDAP_AUTH_NEGOTIATE);
}

void StopTimer(PTP_TIMER timer) {
  SetThreadpoolTimer(timer, nullptr, 0, 0);
  WaitForThreadpoolTimerCallbacks(timer, TRUE);
  CloseThreadpoolTimer(timer);
}

/// Bounds a synchronous call on a connection, which is the only form in which wldap32 sends a Negotiate bind. Once the
/// time has passed, a timer of the thread pool shuts the connection's socket down and cancels what waits on it, and the
/// call returns as from a server that is down. The socket is not closed: it stays the library's to close, so that its
/// number cannot pass to another socket while the library still holds it. Without a socket, the call keeps no limit.
class CallLimit {
 public:
  CallLimit(LDAP* handle, int seconds) {
    // Windows gives a SOCKET and Wine an int, which fills the lower half. A socket's number fits in that half.
    UINT_PTR given = 0;
    if (ldap_get_optionW(handle, LDAP_OPT_DESC, &given) != LDAP_SUCCESS) return;
    socket_ = static_cast<SOCKET>(static_cast<INT_PTR>(static_cast<int32_t>(given)));
    if (socket_ == 0 || socket_ == INVALID_SOCKET) return;

    timer_.Reset(CreateThreadpoolTimer(&Expire, this, nullptr));
    if (!timer_) return;
    // Negative: from now, in units of 100 nanoseconds.
    const ULARGE_INTEGER due{.QuadPart = static_cast<ULONGLONG>(-10'000'000LL * seconds)};
    FILETIME dueTime{.dwLowDateTime = due.LowPart, .dwHighDateTime = due.HighPart};
    SetThreadpoolTimer(timer_.get(), &dueTime, 0, 0);
  }

  /// Whether the time passed before this. Afterwards it cannot.
  bool Stop() {
    timer_.Reset();
    return expired_;
  }

 private:
  static void CALLBACK Expire(PTP_CALLBACK_INSTANCE, void* context, PTP_TIMER) {
    auto* limit = static_cast<CallLimit*>(context);
    limit->expired_ = true;
    // A wait that begins after this fails at once.
    shutdown(limit->socket_, SD_BOTH);
    CancelIoEx(reinterpret_cast<HANDLE>(limit->socket_), nullptr);
  }

  SOCKET socket_ = INVALID_SOCKET;
  std::atomic<bool> expired_ = false;
  // Last, so that it is stopped before the rest goes.
  Owned<PTP_TIMER, StopTimer> timer_;
};

Outcome Bind(LDAP* handle, const Credentials& credentials) {
  // The server's limit for a search. Where the library also keeps it for a synchronous call, it limits the bind; it is
  // lifted before any search.
  SetNumber(handle, LDAP_OPT_TIMELIMIT, kConnectLimitSeconds);
  CallLimit limit(handle, kConnectLimitSeconds);
  const ULONG result =
      credentials.user ? BindAs(handle, *credentials.user, credentials.password) : BindAsProcess(handle);
  if (limit.Stop() || result == LDAP_TIMEOUT) return {kServerDown};
  if (result == LDAP_SUCCESS) return ToOutcome(SetNumber(handle, LDAP_OPT_TIMELIMIT, LDAP_NO_LIMIT));

  LdapText diagnostic;
  ldap_get_optionW(handle, LDAP_OPT_SERVER_ERROR, diagnostic.Out());
  return {static_cast<int>(result), FromWide(diagnostic.get())};
}

}  // namespace

struct Connection::State {
  Handle handle;
  Protection protection;
};

Connection::Connection(std::unique_ptr<State> state) : state_(std::move(state)) {}
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;
Connection::~Connection() = default;

std::expected<Connection, Outcome> Connection::Open(const Endpoint& endpoint, const Credentials& credentials) {
  const auto fail = [](int result) { return std::unexpected(Outcome{result}); };
  // The library takes no name for "any controller", and a name with blanks for a list of hosts.
  if (endpoint.host.empty() || endpoint.host.contains(u' ')) return fail(kServerDown);

  // Wine would accept any certificate.
  if (endpoint.protection == Protection::Tls && RunsUnderWine()) return fail(kServerDown);
  // Without a certificate callback, Schannel verifies the server's chain and name.
  Handle handle(ldap_sslinitW(Wide(endpoint.host), endpoint.port, endpoint.protection == Protection::Tls));
  if (!handle) return fail(kServerDown);
  if (const ULONG error = Configure(handle.get(), endpoint.protection)) return fail(static_cast<int>(error));

  // Together these wait at most the connect limit, and so the bind after them meets a server that answers. The bind has
  // a connect limit of its own.
  const Deadline limit(kConnectLimitSeconds);
  if (RunsUnderWine() && !Answers(endpoint, limit)) return fail(kServerDown);
  l_timeval connectLimit{.tv_sec = limit.SecondsLeft()};
  if (connectLimit.tv_sec == 0 || ldap_connect(handle.get(), &connectLimit) != LDAP_SUCCESS ||
      !Answers(handle.get(), limit)) {
    return fail(kServerDown);
  }
  if (Outcome bound = Bind(handle.get(), credentials); !bound.ok()) return std::unexpected(std::move(bound));
  return Connection(std::make_unique<State>(std::move(handle), endpoint.protection));
}

Protection Connection::protection() const { return state_->protection; }

std::expected<Connection::RequestId, Outcome> Connection::StartSearch(const SearchRequest& request) {
  Arguments arguments;
  ULONG id = 0;
  const ULONG sent = ldap_search_extW(state_->handle.get(), Wide(request.base), static_cast<ULONG>(request.scope),
                                      Wide(request.filter), arguments.List(request.attributes), FALSE,
                                      arguments.List(request.controls), nullptr, LDAP_NO_LIMIT, request.sizeLimit, &id);
  if (sent != LDAP_SUCCESS) return std::unexpected(ToOutcome(sent));
  return static_cast<RequestId>(id);
}

SearchReply Connection::AwaitSearch(RequestId request, int limitSeconds) {
  return Await(state_->handle.get(), request, limitSeconds);
}

void Connection::Abandon(RequestId request) noexcept { ldap_abandon(state_->handle.get(), request); }

Outcome Connection::Add(const Entry& entry, const Controls& controls) {
  LDAP* handle = state_->handle.get();
  Arguments arguments;
  ULONG id = 0;
  const ULONG sent =
      ldap_add_extW(handle, Wide(entry.dn), arguments.List(entry.attributes), arguments.List(controls), nullptr, &id);
  return AwaitWrite(handle, sent, id);
}

Outcome Connection::Modify(const Text& dn, const std::vector<Modification>& modifications, const Controls& controls) {
  LDAP* handle = state_->handle.get();
  Arguments arguments;
  ULONG id = 0;
  const ULONG sent =
      ldap_modify_extW(handle, Wide(dn), arguments.List(modifications), arguments.List(controls), nullptr, &id);
  return AwaitWrite(handle, sent, id);
}

Outcome Connection::Rename(const Text& dn, const Text& newRdn, const Text& newParent, const Controls& controls) {
  LDAP* handle = state_->handle.get();
  Arguments arguments;
  ULONG id = 0;
  const ULONG sent = ldap_rename_extW(handle, Wide(dn), Wide(newRdn), WideOrNull(newParent), TRUE,
                                      arguments.List(controls), nullptr, &id);
  return AwaitWrite(handle, sent, id);
}

Outcome Connection::Delete(const Text& dn, const Controls& controls) {
  LDAP* handle = state_->handle.get();
  Arguments arguments;
  ULONG id = 0;
  const ULONG sent = ldap_delete_extW(handle, Wide(dn), arguments.List(controls), nullptr, &id);
  return AwaitWrite(handle, sent, id);
}

}  // namespace vekt::ldap
