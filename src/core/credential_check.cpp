/*
 * Decides whether a user name and password are right. AuthenticateUser tries an NTLM logon first;
 * any refusal there, a Guest or anonymous result included, passes the same values on to a
 * directory bind, whose outcome is final. The bind can itself take two attempts, SSL and then
 * plain. Callers get only true or false, so the log is the one place that tells which step
 * refused.
 */
#include "core/credential_check.h"

#include "base/well_known_sids.h"
#include "platform/ntlm.h"
#include "platform/system.h"

namespace vekt {
namespace {

// Gives each NTLM step its own log line. The switch has no default, so a compiler can warn when a
// new step lacks one; the return after it serves values outside the enumeration.
NumberFormat FailureLine(NtlmStep step) {
  switch (step) {
    case NtlmStep::AcquireCredentials:
      return "AcquireCredentialsHandle failed with 0x%08X";
    case NtlmStep::Initialize:
      return "InitializeSecurityContext failed with %08X";
    case NtlmStep::CompleteClientToken:
      return "CompleteAuthToken failed with %08X";
    case NtlmStep::Accept:
      return "AcceptSecurityContext failed with 0x%08X";
    case NtlmStep::CompleteServerToken:
      return "CompleteAuthToken failed with 0x%08X";
  }
  return {};
}

/// A domain may turn a logon that it cannot verify into its Guest, and one without a name into Anonymous.
bool IsGuest(const Sid& user) {
  // Guest is matched by the RID, the last part of the SID, so the Guest of any domain or machine
  // counts. Anonymous is one fixed SID, S-1-5-7, and is compared whole.
  const Sid anonymous(5, {7});
  return user.Rid() == rid::kGuest || user == anonymous;
}

bool SSPLogon(const NtlmRequest& request) {
  const LogScope logged(kCourse, "SSP Logon Starts", "SSP Logon Finished");
  // Without a name, NTLM would log on as the process.
  if (request.user.empty()) return false;
  const auto user = LogOnWithNtlm(request);
  if (!user) {
    Log(kCourse, FailureLine(user.error().step), user.error().code);
    return false;
  }

  Log(kCourse, "Checking Guest Authentication");
  // The logon worked but gave no SID to compare, so it is not accepted here and the bind decides.
  if (!*user) {
    Log(kCourse, "Guest check not done");
    return false;
  }
  if (IsGuest(**user)) {
    Log(kCourse, "Logged in as Guest");
    return false;
  }
  Log(kCourse, "Logged in as the desired user");
  return true;
}

}  // namespace

bool CredentialCheck::AuthenticateUser(const Text& server, const Text& domain, const Text& user, const Text& password,
                                       const Text& ssl, const Text& dn) {
  Log(kCourse, "Authentication starts with ServerName-%ws\t DomainName-%ws\t UserName-%ws\t disName-%ws\t SSL-%ws",
      server, domain, user, dn, ssl);
  if (!SSPLogon({.server = server, .domain = domain, .user = user, .password = password})) {
    return AdsOpenObjectAuthentication(server, domain, user, password, ssl, dn);
  }
  Log(kCourse, "SSPLogon Succeeds");
  return true;
}

bool CredentialCheck::AdsOpenObjectAuthentication(const Text& server, const Text& domain, const Text& user,
                                                  const Text& password, const Text& ssl, const Text& dn) {
  Log(kCourse, "AdsOpenObjectAuthentication");
  const ApartmentScope apartment(Apartment::SingleThreaded);
  // ADSI works through COM, so without an apartment no bind is tried and the answer is false. The
  // scope has to stay open until the last bind is done.
  if (!apartment.entered()) return false;

  const Credentials credentials{.user = Concat(domain, u"\\", user), .password = password};
  const auto bind = [&](const Text& path, BindFlags flags) {
    // An empty name is refused without asking the server; the credentials would hold only the
    // domain and a backslash.
    return user.empty() ? Status(hresult::kLogonFailure) : StatusOf(directory().Open(path, credentials, flags));
  };
  const Text plainPath = Format("LDAP://%s/%s", server, dn);
  Status status;
  if (ssl == u"true") {
    const Text sslPath = Format("LDAP://%s:636/%s", server, dn);
    Log(kCourse, "LDAPs Binding String %ws", sslPath);
    status = bind(sslPath, kSecureAuthentication | kUseEncryption);
    // Whatever the reason for the SSL failure, the plain bind follows and its status replaces the
    // first one.
    if (!status.ok()) {
      Log(kCourse, "Using LDAP Binding because of the problem with LDAP SSL certificate. ");
      status = bind(plainPath, kSecureAuthentication);
    }
  } else {
    Log(kCourse, "binding string  %ws and upnName %ws", plainPath, credentials.user);
    status = bind(plainPath, kSecureAuthentication);
  }

  if (status.ok()) {
    Log(kCourse, "LDAP Authentication Succeeds");
  } else {
    Log(kCourse, "LDAP Authentication Fails : %x", status);
  }
  return status.ok();
}

}  // namespace vekt
