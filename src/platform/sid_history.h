// An account's SID history cannot be written over LDAP: the target's controller fetches the SID from the source itself.
#pragma once

#include "base/status.h"
#include "base/text.h"
#include "platform/credentials.h"

namespace vekt {

struct MigratedAccount {
  /// The DNS name.
  Text domain;
  /// Empty for any controller of the domain.
  Text controller;
  /// The account name.
  Text name;
  /// Of an administrator of that domain, by a bare user name.
  Credentials credentials;
};

enum class SidHistoryStep { TargetCredentials, Bind, SourceCredentials, Add };

/// The last step that ran, and its Win32 code. Only `Add` can have succeeded.
struct SidHistoryOutcome {
  SidHistoryStep step;
  Status status;
};

SidHistoryOutcome AddSidHistory(const MigratedAccount& source, const MigratedAccount& target);

}  // namespace vekt
