#pragma once

#include <memory>
#include <optional>

#include "base/guid.h"
#include "base/sid.h"
#include "base/status.h"
#include "base/text.h"
#include "core/java/collections.h"
#include "core/java/log.h"
#include "core/java/native_error.h"
#include "core/server_details.h"
#include "platform/directory/directory.h"

namespace vekt {

/// Everything that belongs to one native call: its connection, its error entries and its caches. Each feature's
/// handler derives from it, and the native frame makes one for the call.
class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  /// Gives the session the call's NativeError. It is all that a native without a connection needs.
  void InitEnv(NativeError errors);
  /// Reads the connection keys and chooses a domain controller. When it is false, the reason has been reported.
  bool Init(const Properties& connection);
  void Finish();

  ServerDetails& details() const;
  const NativeError& errors() const;
  Directory& directory() const;
  /// What Java's `isdebugLogLevel` said to Init.
  bool isDebug() const;

  /// The bind paths of an object on the chosen controller.
  Text PathOf(TextView dn) const;
  Text GetSIDBindPath(const Sid& sid) const;
  Text GetGUIDBindPath(const Guid& guid) const;
  /// From a SID in string form. An unreadable one is logged and gives a path that does not bind.
  Text GetSIDBindPath(TextView sid, LogChannel channel = LogChannel::General) const;
  /// The same without a log line.
  Text QuietSIDBindPath(TextView sid) const;

  /// Opens a bind path with the session's credentials and flags, and reads `attributes` in the same request.
  Result<DirectoryEntry> Open(TextView path, const Names& attributes = {}) const;
  Result<DirectoryEntry> OpenDN(TextView dn, const Names& attributes = {}) const;
  /// The default naming context. Init has opened it, so this costs no request.
  Result<DirectoryEntry> OpenDomain() const;

  /// Makes a "SEVERE" entry under the domain's name, with a key and no text.
  void ReportForDomain(const Status& status, TextView key) const;

  /// The call's one T, made when it is first asked for. This is where a feature keeps a per-call cache.
  template <class T>
  T& PerCall() const {
    static char identity = 0;
    std::shared_ptr<void>& slot = Slot(&identity);
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  struct State;

  std::shared_ptr<void>& Slot(const void* identity) const;
  bool CheckValidDC();
  Result<DirectoryEntry> OpenDomainOn(TextView path, BindFlags flags) const;
  Result<DirectoryEntry> CheckSSLBind(TextView name) const;
  void ReportRefusal(const Status& status) const;

  std::unique_ptr<State> state_;
};

/// The base of the handlers that are not reports.
class HandlerBase : public Session {};

}  // namespace vekt
