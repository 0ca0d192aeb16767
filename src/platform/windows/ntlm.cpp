#include "platform/ntlm.h"

#include "platform/windows/logon_identity.h"
#include "platform/windows/win32.h"

#define SECURITY_WIN32
#include <security.h>

namespace vekt {
namespace {

using Token = std::expected<Bytes, NtlmFailure>;

wchar_t* PackageName() {
  static wchar_t name[] = L"NTLM";
  return name;
}

std::unexpected<NtlmFailure> FailAt(NtlmStep step, SECURITY_STATUS status) {
  return std::unexpected(NtlmFailure{step, static_cast<Code>(status)});
}

/// One end of the exchange: the client when it has an identity, otherwise the server.
class Party {
 public:
  Party(SEC_WINNT_AUTH_IDENTITY_W* identity, ULONG tokenLimit) : identity_(identity), tokenLimit_(tokenLimit) {}
  Party(const Party&) = delete;
  Party& operator=(const Party&) = delete;
  ~Party() {
    if (hasContext_) DeleteSecurityContext(&context_);
    if (hasCredentials_) FreeCredentialsHandle(&credentials_);
  }

  /// Takes the other end's token, and gives the answer to it.
  Token Step(Bytes received) {
    const bool isClient = identity_ != nullptr;
    TimeStamp expiry{};
    if (!hasCredentials_) {
      const SECURITY_STATUS status =
          AcquireCredentialsHandleW(nullptr, PackageName(), isClient ? SECPKG_CRED_OUTBOUND : SECPKG_CRED_INBOUND,
                                    nullptr, identity_, nullptr, nullptr, &credentials_, &expiry);
      if (status < 0) return FailAt(NtlmStep::AcquireCredentials, status);
      hasCredentials_ = true;
    }

    Bytes answer(tokenLimit_);
    SecBuffer inputBuffer{static_cast<ULONG>(received.size()), SECBUFFER_TOKEN, received.data()};
    SecBuffer outputBuffer{tokenLimit_, SECBUFFER_TOKEN, answer.data()};
    SecBufferDesc input{SECBUFFER_VERSION, 1, &inputBuffer};
    SecBufferDesc output{SECBUFFER_VERSION, 1, &outputBuffer};
    CtxtHandle* existing = hasContext_ ? &context_ : nullptr;
    ULONG attributes = 0;
    SECURITY_STATUS status = isClient ? InitializeSecurityContextW(&credentials_, existing, nullptr, 0, 0,
                                                                   SECURITY_NATIVE_DREP, hasContext_ ? &input : nullptr,
                                                                   0, &context_, &output, &attributes, &expiry)
                                      : AcceptSecurityContext(&credentials_, existing, &input, 0, SECURITY_NATIVE_DREP,
                                                              &context_, &output, &attributes, &expiry);
    if (status < 0) return FailAt(isClient ? NtlmStep::Initialize : NtlmStep::Accept, status);
    hasContext_ = true;

    if (status == SEC_I_COMPLETE_NEEDED || status == SEC_I_COMPLETE_AND_CONTINUE) {
      status = CompleteAuthToken(&context_, &output);
      if (status < 0) return FailAt(isClient ? NtlmStep::CompleteClientToken : NtlmStep::CompleteServerToken, status);
    }
    answer.resize(outputBuffer.cbBuffer);
    return answer;
  }

  std::optional<Sid> LoggedOnAccount() {
    HANDLE token = nullptr;
    if (QuerySecurityContextToken(&context_, &token) != SEC_E_OK) return std::nullopt;
    const UniqueHandle owner(token);

    struct {
      TOKEN_USER user;
      BYTE sid[SECURITY_MAX_SID_SIZE];
    } information{};
    DWORD size = 0;
    if (!GetTokenInformation(token, TokenUser, &information, sizeof information, &size)) return std::nullopt;
    PSID sid = information.user.User.Sid;
    return Sid::FromBytes({static_cast<const uint8_t*>(sid), GetLengthSid(sid)});
  }

 private:
  SEC_WINNT_AUTH_IDENTITY_W* identity_;
  ULONG tokenLimit_;
  CredHandle credentials_{};
  CtxtHandle context_{};
  bool hasCredentials_ = false;
  bool hasContext_ = false;
};

}  // namespace

std::expected<std::optional<Sid>, NtlmFailure> LogOnWithNtlm(const NtlmRequest& request) {
  // Refused as the domain refuses a wrong password.
  if (!CouldBeAccount(request.user, request.domain, request.password)) {
    return FailAt(NtlmStep::Accept, SEC_E_LOGON_DENIED);
  }
  SecPkgInfoW* package = nullptr;
  const SECURITY_STATUS status = QuerySecurityPackageInfoW(PackageName(), &package);
  if (status < 0) return FailAt(NtlmStep::AcquireCredentials, status);
  const ULONG tokenLimit = package->cbMaxToken;
  FreeContextBuffer(package);

  SEC_WINNT_AUTH_IDENTITY_W identity = LogonIdentity(request.user, request.domain, request.password);
  Party client(&identity, tokenLimit);
  Party server(nullptr, tokenLimit);

  Token token;
  for (Party* party : {&client, &server, &client, &server}) {
    token = party->Step(*std::move(token));
    if (!token) return std::unexpected(token.error());
  }
  return server.LoggedOnAccount();
}

}  // namespace vekt
