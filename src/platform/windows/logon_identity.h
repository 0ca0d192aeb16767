#pragma once

#include "platform/credentials.h"
#include "platform/windows/win32.h"

// After <windows.h>.
#include <rpc.h>

namespace vekt {

/// The record that names an account to a security package. It points into the three texts. No pointer is null, which
/// would stand for that part of the process's own logon.
inline SEC_WINNT_AUTH_IDENTITY_W LogonIdentity(const Text& user, const Text& domain, const Text& password) {
  const auto characters = [](const Text& text) { return reinterpret_cast<unsigned short*>(Wide(text)); };
  return {.User = characters(user),
          .UserLength = static_cast<ULONG>(user.size()),
          .Domain = characters(domain),
          .DomainLength = static_cast<ULONG>(domain.size()),
          .Password = characters(password),
          .PasswordLength = static_cast<ULONG>(password.size()),
          .Flags = SEC_WINNT_AUTH_IDENTITY_UNICODE};
}

}  // namespace vekt
