#include "platform/directory/codes.h"

#include "base/digits.h"

namespace vekt::directory {
namespace {

struct Mapping {
  int ldapResult;
  Code code;
};

constexpr Code kGeneralFailure = 0x8007001F;

constexpr Mapping kMappings[] = {
    {0x01, hresult::kOperationsError},
    {0x02, 0x80072021},  // protocol error
    {0x03, 0x80072022},  // time limit exceeded
    {ldap::kSizeLimitExceeded, hresult::kSizeLimitExceeded},
    {0x05, 0x80072025},  // compare false
    {0x06, 0x80072026},  // compare true
    {0x07, 0x80072027},  // authentication method not supported
    {0x08, hresult::kStrongAuthenticationRequired},
    {0x09, 0x800700EA},  // partial results
    {0x0A, 0x8007202B},  // referral
    {0x0B, 0x80072024},  // administrative limit exceeded
    {0x0C, 0x8007202C},  // critical extension unavailable
    {0x0D, 0x8007202D},  // confidentiality required
    {ldap::kNoSuchAttribute, hresult::kNoAttributeOrValue},
    {0x11, 0x8007200C},  // undefined attribute type
    {0x12, 0x8007202E},  // inappropriate matching
    {0x13, hresult::kConstraintViolation},
    {0x14, hresult::kAttributeOrValueExists},
    {0x15, 0x8007200B},  // invalid attribute syntax
    {0x20, hresult::kNoSuchObject},
    {0x21, 0x80072031},  // alias problem
    {ldap::kInvalidDnSyntax, hresult::kInvalidDnSyntax},
    {0x23, 0x80072033},  // is a leaf
    {0x24, 0x80072034},  // alias dereferencing problem
    {0x30, 0x80072029},  // inappropriate authentication
    {ldap::kInvalidCredentials, hresult::kLogonFailure},
    {0x32, hresult::kAccessDenied},
    {0x33, 0x8007200E},  // busy
    {0x34, hresult::kUnavailable},
    {0x35, hresult::kUnwillingToPerform},
    {0x36, 0x80072036},  // loop detected
    {0x40, 0x80072037},  // naming violation
    {0x41, 0x80072014},  // object class violation
    {0x42, hresult::kNotALeaf},
    {0x43, 0x80072016},  // not allowed on the RDN
    {0x44, hresult::kAlreadyExists},
    {0x45, 0x80072017},  // the object class cannot be changed
    {0x46, 0x80072038},  // results too large
    {0x47, 0x80072039},  // affects several servers
    {ldap::kServerDown, hresult::kServerDown},
    {ldap::kLocalError, 0x8007203B},
    {0x53, 0x8007203C},  // encoding error
    {ldap::kDecodingError, 0x8007203D},
    {ldap::kTimeout, 0x800705B4},
    {0x56, 0x8007202A},  // unknown authentication method
    {ldap::kFilterError, hresult::kBadFilter},
    {0x58, 0x800704C7},  // cancelled
    {ldap::kParamError, hresult::kInvalidArgument},
    {0x5A, 0x80070008},  // out of memory
    {0x5B, 0x800704C9},  // connection refused
    {0x5C, 0x80072040},  // not supported
    {0x5D, 0x80072042},  // control not found
    {0x5E, 0x80072041},  // no results returned
    {0x5F, 0x800700EA},  // more results to return
    {0x60, 0x80072043},  // referral loop
    {0x61, 0x80072044},  // referral limit exceeded
};

constexpr Code kPasswordRestriction = 0x52D;

}  // namespace

Status ToStatus(const ldap::Outcome& outcome) {
  if (outcome.ok()) return {};
  for (const Mapping& mapping : kMappings) {
    if (mapping.ldapResult == outcome.result) return {mapping.code, outcome.result, outcome.diagnostic};
  }
  return {kGeneralFailure, outcome.result, outcome.diagnostic};
}

Status ToStatus(int ldapResult) { return ToStatus(ldap::Outcome{.result = ldapResult}); }

std::optional<Code> ExtendedError(const Status& status) {
  constexpr size_t kDigits = 8;
  if (status.diagnostic().size() < kDigits) return std::nullopt;
  const uint64_t code = ParseDigits(TextView(status.diagnostic()).substr(0, kDigits), 16).value_or(kOk);
  return code != kOk ? std::optional(static_cast<Code>(code)) : std::nullopt;
}

Status ToPasswordStatus(Status status) {
  if (ExtendedError(status) != kPasswordRestriction) return status;
  return {hresult::kPasswordPolicy, status.ldapResult(), status.diagnostic()};
}

}  // namespace vekt::directory
