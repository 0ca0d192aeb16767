// Finds a server's ordinary disk shares: through the WinNT provider under its plain name and two qualified ones, and
// when none of them binds, through the network API. The caller impersonates.
#pragma once

#include <vector>

#include "core/session.h"
#include "platform/shares.h"

namespace vekt {

/// A line that is left empty is not written.
struct ShareDiscovery {
  LogChannel channel = LogChannel::General;
  /// With the code and the server, before a refused account's bind is repeated as the thread's identity.
  NumberTextFormat retryLine;
  LogLevel retryLevel = kCourse;
  /// Before the next name is tried: with the server or with the bind path, and the code.
  TextNumberFormat serverFailedLine;
  TextNumberFormat pathFailedLine;
  /// With the last bind path and its code.
  TextNumberFormat allFailedLine;
  /// Before the network API is asked, and with its code when it fails.
  PlainFormat networkApiLine;
  NumberFormat networkApiFailedLine;
  /// The network API is not asked about a server that the last bind did not find.
  bool givesUpOnUnknownServer = false;
};

enum class ShareSource {
  /// Its shares have all but their security, and its codes are HRESULTs.
  WinNt,
  /// Its shares have a name and a remark, and its codes are Win32 errors.
  NetworkApi,
};

struct FoundShares {
  /// The last one that was asked.
  ShareSource source = ShareSource::WinNt;
  /// The name under which it answered.
  Text server;
  std::vector<shares::Share> shares;
  /// Success, or why there are no more than these.
  Status end;

  Text UncPathOf(const shares::Share& share) const { return Concat(uR"(\\)", server, u'\\', share.name); }
  bool IsServerUnknown() const { return hresult::FromWin32(end.code()) == hresult::FromWin32(win32::kBadNetPath); }
};

FoundShares DiscoverShares(const Session& session, const Text& server, const ShareDiscovery& discovery);

}  // namespace vekt
