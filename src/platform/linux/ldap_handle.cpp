#include "platform/linux/ldap_handle.h"

#include <fcntl.h>
#include <gssapi/gssapi.h>
#include <gssapi/gssapi_ext.h>
#include <sasl/sasl.h>
#include <sys/socket.h>

#include <string>

#include "platform/linux/nt_hash.h"

namespace vekt::ldap {
namespace {

/// The strength from which a SASL layer encrypts; 1 only signs.
constexpr ber_len_t kSealingStrength = 56;

/// One context for the process, since loading the trusted certificates is slow. It takes them from the machine's
/// settings, and verifies the server whatever those say. Null when it cannot be made.
void* MakeTlsContext() {
  LDAP* raw = nullptr;
  if (ldap_initialize(&raw, nullptr) != LDAP_SUCCESS) return nullptr;
  const Handle handle(raw);
  for (const int option : {LDAP_OPT_X_TLS_CACERTFILE, LDAP_OPT_X_TLS_CACERTDIR}) {
    char* path = nullptr;
    ldap_get_option(nullptr, option, &path);
    ldap_set_option(raw, option, path);
    ldap_memfree(path);
  }
  const int verify = LDAP_OPT_X_TLS_HARD;
  const int isServer = 0;
  void* context = nullptr;
  ldap_set_option(raw, LDAP_OPT_X_TLS_REQUIRE_CERT, &verify);
  if (ldap_set_option(raw, LDAP_OPT_X_TLS_NEWCTX, &isServer) == 0) ldap_get_option(raw, LDAP_OPT_X_TLS_CTX, &context);
  return context;
}

int SocketOf(LDAP* handle) {
  int socket = -1;
  ldap_get_option(handle, LDAP_OPT_DESC, &socket);
  return socket;
}

int StartVerifiedTls(LDAP* handle) {
  static void* const kContext = MakeTlsContext();
  const int verify = LDAP_OPT_X_TLS_HARD;
  if (kContext == nullptr || ldap_set_option(handle, LDAP_OPT_X_TLS_CTX, kContext) != 0 ||
      ldap_set_option(handle, LDAP_OPT_X_TLS_REQUIRE_CERT, &verify) != 0) {
    return LDAP_LOCAL_ERROR;
  }

  // Only the asynchronous handshake keeps the time limit. The other one spins for as long as the server is silent.
  const int socket = SocketOf(handle);
  const int blocking = fcntl(socket, F_GETFL);
  fcntl(socket, F_SETFL, blocking | O_NONBLOCK);
  ldap_set_option(handle, LDAP_OPT_CONNECT_ASYNC, LDAP_OPT_ON);
  const int result = ldap_install_tls(handle);
  ldap_set_option(handle, LDAP_OPT_CONNECT_ASYNC, LDAP_OPT_OFF);
  if (result == LDAP_SUCCESS) fcntl(socket, F_SETFL, blocking);
  return result;
}

/// The library sets itself up on its first call, and that is not safe from several threads.
void InitializeLibrary() {
  [[maybe_unused]] static const int kOnce = [] {
    int version = 0;
    return ldap_get_option(nullptr, LDAP_OPT_PROTOCOL_VERSION, &version);
  }();
}

std::string UrlOf(const Endpoint& endpoint) {
  const std::string host = ToUtf8(endpoint.host);
  return "ldap://" + (host.contains(':') ? "[" + host + "]" : host) + ":" + std::to_string(endpoint.port);
}

/// A password as a credential for SPNEGO, which then offers NTLM alone.
class PasswordCredential {
 public:
  PasswordCredential(std::string user, TextView password) {
    gss_OID_desc spnego{6, const_cast<char*>("\x2b\x06\x01\x05\x05\x02")};
    gss_OID_desc ntlm{10, const_cast<char*>("\x2b\x06\x01\x04\x01\x82\x37\x02\x02\x0a")};
    gss_OID_set_desc outer{1, &spnego};
    gss_OID_set_desc inner{1, &ntlm};
    gss_buffer_desc userBuffer{user.size(), user.data()};
    // gss-ntlmssp 1.2 leaks 6 KB each time that it hashes a password itself.
    const std::string hash = ToUtf8(BytesToHexString(NtHash(password)));
    gss_key_value_element_desc secret{"ntlmssp_nthash", hash.c_str()};
    const gss_key_value_set_desc store{1, &secret};

    OM_uint32 minor = 0;
    ok_ = gss_import_name(&minor, &userBuffer, GSS_C_NT_USER_NAME, &name_) == GSS_S_COMPLETE &&
          gss_acquire_cred_from(&minor, name_, GSS_C_INDEFINITE, &outer, GSS_C_INITIATE, &store, &credential_, nullptr,
                                nullptr) == GSS_S_COMPLETE &&
          gss_set_neg_mechs(&minor, credential_, &inner) == GSS_S_COMPLETE;
  }
  PasswordCredential(const PasswordCredential&) = delete;
  PasswordCredential& operator=(const PasswordCredential&) = delete;
  ~PasswordCredential() {
    OM_uint32 minor = 0;
    gss_release_cred(&minor, &credential_);
    gss_release_name(&minor, &name_);
  }

  /// Null when it could not be made.
  gss_cred_id_t get() const { return ok_ ? credential_ : GSS_C_NO_CREDENTIAL; }

 private:
  gss_name_t name_ = GSS_C_NO_NAME;
  gss_cred_id_t credential_ = GSS_C_NO_CREDENTIAL;
  bool ok_ = false;
};

/// The library accepts a credential only once the exchange has begun, which is when it calls this.
int Interact(LDAP* handle, unsigned /*flags*/, void* credential, void* prompts) {
  for (auto* prompt = static_cast<sasl_interact_t*>(prompts); prompt->id != SASL_CB_LIST_END; ++prompt) {
    prompt->result = "";
    prompt->len = 0;
  }
  const bool accepted = credential == nullptr || ldap_set_option(handle, LDAP_OPT_X_SASL_GSS_CREDS, credential) == 0;
  return accepted ? LDAP_SUCCESS : LDAP_LOCAL_ERROR;
}

/// Without a credential, as the holder of the process's Kerberos tickets.
Outcome Negotiate(LDAP* handle, Protection wanted, gss_cred_id_t credential) {
  const ber_len_t least = wanted == Protection::Sealed ? kSealingStrength : 0;
  ldap_set_option(handle, LDAP_OPT_X_SASL_SSF_MIN, &least);
  // Controllers refuse a second layer inside TLS.
  if (wanted == Protection::Tls) ldap_set_option(handle, LDAP_OPT_X_SASL_SSF_MAX, &least);
  ldap_set_option(handle, LDAP_OPT_X_SASL_NOCANON, LDAP_OPT_ON);
  return OutcomeOf(handle, ldap_sasl_interactive_bind_s(handle, nullptr, "GSS-SPNEGO", nullptr, nullptr,
                                                        LDAP_SASL_QUIET, Interact, credential));
}

Outcome BindSimply(LDAP* handle, Text user, std::string password) {
  // Unlike Negotiate, a simple bind takes only a flat name before the backslash.
  if (const Texts parts = Split(user, u'\\'); parts.size() == 2 && parts[0].contains(u'.')) {
    user = Concat(parts[1], u"@", parts[0]);
  }
  berval secret{password.size(), password.data()};
  return OutcomeOf(
      handle, ldap_sasl_bind_s(handle, ToUtf8(user).c_str(), LDAP_SASL_SIMPLE, &secret, nullptr, nullptr, nullptr));
}

Outcome Authenticate(LDAP* handle, Protection wanted, const Credentials& credentials) {
  if (!credentials.user) {
    Outcome outcome = Negotiate(handle, wanted, GSS_C_NO_CREDENTIAL);
    if (outcome.result == kLocalError) outcome.result = kInvalidCredentials;  // The process has no ticket.
    return outcome;
  }
  if (credentials.user->empty() || credentials.password.empty()) return {kInvalidCredentials};
  if (wanted == Protection::Tls) return BindSimply(handle, *credentials.user, ToUtf8(credentials.password));

  const PasswordCredential credential(ToUtf8(*credentials.user), credentials.password);
  if (credential.get() == GSS_C_NO_CREDENTIAL) return {kLocalError, u"No NTLM credential; is gss-ntlmssp installed?"};
  return Negotiate(handle, wanted, credential.get());
}

}  // namespace

std::expected<Handle, Outcome> Connect(const Endpoint& endpoint) {
  InitializeLibrary();
  LDAP* raw = nullptr;
  if (ldap_initialize(&raw, UrlOf(endpoint).c_str()) != LDAP_SUCCESS) return std::unexpected(Outcome{kServerDown});
  Handle handle(raw);

  const int version = LDAP_VERSION3;
  const int never = LDAP_DEREF_NEVER;
  const timeval limit{.tv_sec = kConnectLimitSeconds};
  ldap_set_option(raw, LDAP_OPT_PROTOCOL_VERSION, &version);
  ldap_set_option(raw, LDAP_OPT_DEREF, &never);
  ldap_set_option(raw, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
  ldap_set_option(raw, LDAP_OPT_RESTART, LDAP_OPT_ON);  // A JVM's signals interrupt system calls.
  ldap_set_option(raw, LDAP_OPT_NETWORK_TIMEOUT, &limit);

  int result = ldap_connect(raw);
  if (result == LDAP_SUCCESS && endpoint.protection == Protection::Tls) result = StartVerifiedTls(raw);
  if (result != LDAP_SUCCESS) return std::unexpected(Outcome{kServerDown, OutcomeOf(raw, result).diagnostic});
  SetTimeLimit(raw, kConnectLimitSeconds);
  return handle;
}

std::expected<Protection, Outcome> Bind(LDAP* handle, Protection wanted, const Credentials& credentials) {
  Outcome outcome = Authenticate(handle, wanted, credentials);
  if (outcome.result == kTimeout) outcome.result = kServerDown;
  if (!outcome.ok()) return std::unexpected(std::move(outcome));
  if (wanted == Protection::Tls) return Protection::Tls;

  ber_len_t strength = 0;
  ldap_get_option(handle, LDAP_OPT_X_SASL_SSF, &strength);
  if (strength >= kSealingStrength) return Protection::Sealed;
  if (wanted == Protection::Sealed) return std::unexpected(Outcome{kLocalError, u"The connection is not sealed"});
  return Protection::Negotiated;
}

Outcome OutcomeOf(LDAP* handle, int result) {
  if (result == LDAP_SUCCESS) return {};
  // OpenLDAP counts its own errors down from -1 in the order in which wldap32 counts them up.
  Outcome outcome{.result = result < 0 ? kServerDown + (LDAP_SERVER_DOWN - result) : result};
  char* diagnostic = nullptr;
  ldap_get_option(handle, LDAP_OPT_DIAGNOSTIC_MESSAGE, &diagnostic);
  if (diagnostic != nullptr) outcome.diagnostic = FromUtf8(diagnostic);
  ldap_memfree(diagnostic);
  return outcome;
}

void SetTimeLimit(LDAP* handle, int seconds) {
  const timeval limit{.tv_sec = seconds};
  ldap_set_option(handle, LDAP_OPT_TIMEOUT, &limit);
  // The library's limit does not cover a server that stalls in the middle of a record.
  const int socket = SocketOf(handle);
  for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO}) setsockopt(socket, SOL_SOCKET, option, &limit, sizeof limit);
}

}  // namespace vekt::ldap
