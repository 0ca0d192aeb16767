#pragma once

#include <concepts>
#include <cstdint>
#include <expected>
#include <utility>

#include "base/text.h"

namespace vekt {

/// An HRESULT or a Win32 error, as Java will see it. 0 is success.
using Code = uint32_t;

inline constexpr Code kOk = 0;
/// For an error entry that has no code to tell.
inline constexpr Code kNoCode = 0xFFFFFFFF;

/// HRESULTs: what the directory layer and COM answer with.
namespace hresult {
inline constexpr Code kNoMoreRows = 0x00005012;
inline constexpr Code kNoInterface = 0x80004002;
inline constexpr Code kFailed = 0x80004005;
inline constexpr Code kBadPathName = 0x80005000;
inline constexpr Code kPropertyNotSupported = 0x80005006;
inline constexpr Code kPropertyNotFound = 0x8000500D;
inline constexpr Code kColumnNotSet = 0x80005010;
inline constexpr Code kAccessDenied = 0x80070005;
inline constexpr Code kOutOfMemory = 0x8007000E;
inline constexpr Code kInvalidArgument = 0x80070057;
inline constexpr Code kLogonFailure = 0x8007052E;
inline constexpr Code kNoSuchDomain = 0x8007054B;
inline constexpr Code kUserNotFound = 0x800708AD;
inline constexpr Code kPasswordPolicy = 0x800708C5;
inline constexpr Code kAlreadyExists = 0x80071392;
inline constexpr Code kNoAttributeOrValue = 0x8007200A;
inline constexpr Code kAttributeOrValueExists = 0x8007200D;
inline constexpr Code kUnavailable = 0x8007200F;
inline constexpr Code kNotALeaf = 0x80072015;
inline constexpr Code kOperationsError = 0x80072020;
inline constexpr Code kSizeLimitExceeded = 0x80072023;
inline constexpr Code kStrongAuthenticationRequired = 0x80072028;
inline constexpr Code kConstraintViolation = 0x8007202F;
inline constexpr Code kNoSuchObject = 0x80072030;
inline constexpr Code kInvalidDnSyntax = 0x80072032;
inline constexpr Code kUnwillingToPerform = 0x80072035;
inline constexpr Code kServerDown = 0x8007203A;
inline constexpr Code kBadFilter = 0x8007203E;

constexpr Code FromWin32(Code error) { return error == kOk || error > 0xFFFF ? error : 0x80070000 | error; }
}  // namespace hresult

/// Win32 errors: what files, shares, the registry and services answer with.
namespace win32 {
inline constexpr Code kFileNotFound = 2;
inline constexpr Code kPathNotFound = 3;
inline constexpr Code kAccessDenied = 5;
inline constexpr Code kInvalidHandle = 6;
inline constexpr Code kInvalidData = 13;
inline constexpr Code kSharingViolation = 32;
inline constexpr Code kLockViolation = 33;
inline constexpr Code kNotSupported = 50;
inline constexpr Code kBadNetPath = 53;
inline constexpr Code kBadNetName = 67;
inline constexpr Code kFileExists = 80;
inline constexpr Code kInvalidParameter = 87;
inline constexpr Code kDiskFull = 112;
inline constexpr Code kInvalidName = 123;
inline constexpr Code kDirectoryNotEmpty = 145;
inline constexpr Code kAlreadyExists = 183;
inline constexpr Code kLogonFailure = 1326;
inline constexpr Code kNoneMapped = 1332;
inline constexpr Code kInvalidAcl = 1336;
inline constexpr Code kInvalidSid = 1337;
inline constexpr Code kInvalidSecurityDescriptor = 1338;
inline constexpr Code kNoSuchDomain = 1355;
inline constexpr Code kRpcServerUnavailable = 1722;
inline constexpr Code kCannotResolveName = 1921;

/// The Win32 error that an HRESULT of that facility carries; any other code as it is.
constexpr Code FromHresult(Code code) { return (code & 0xFFFF0000) == 0x80070000 ? code & 0xFFFF : code; }
}  // namespace win32

/// How an operation ended. An operation without a value returns a Status; one with a value, a Result.
class [[nodiscard]] Status {
 public:
  Status() = default;
  /// Converts from a Code and from no other number, so that `return false` cannot pass for success.
  Status(std::same_as<Code> auto code) : code_(code) {}
  Status(Code code, int ldapResult, Text diagnostic)
      : code_(code), ldapResult_(ldapResult), diagnostic_(std::move(diagnostic)) {}

  bool ok() const { return code_ == kOk; }
  Code code() const { return code_; }
  /// From the directory only: the raw LDAP result and the server's diagnostic text.
  int ldapResult() const { return ldapResult_; }
  const Text& diagnostic() const { return diagnostic_; }

  bool operator==(Code code) const { return code_ == code; }

 private:
  Code code_ = kOk;
  int ldapResult_ = 0;
  Text diagnostic_;
};

template <class T>
using Result = std::expected<T, Status>;

/// `return Fail(win32::kAccessDenied);` or `return Fail(other.error());`
inline std::unexpected<Status> Fail(Status status) { return std::unexpected(std::move(status)); }

template <class T>
Status StatusOf(const Result<T>& result) {
  return result ? Status() : result.error();
}

}  // namespace vekt
