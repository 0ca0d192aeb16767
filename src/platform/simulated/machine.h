// A simulated Windows machine is a folder under $VEKT_MACHINES, named for its host; "localhost" is the machine that
// the process runs on. Each facility keeps its own files there. Two belong to all, with tab-separated fields:
//
//   failures   operation, code, subject: the operation fails with that code. "*" is every operation, and an empty
//              subject is every subject. A fourth field "once" limits it to the operation's first line in the journal.
//   journal    operation, identity, subject: one line for everything that was attempted.
#pragma once

#include <string>
#include <string_view>

#include "base/status.h"
#include "base/text.h"
#include "platform/simulated/record.h"

namespace vekt::simulated {

class Machine {
 public:
  /// It is always there, if only with nothing on it.
  static Machine Local();
  /// By DNS name or by its first label, ignoring case and leading backslashes; an empty name or "." is the local
  /// machine. An unknown host is win32::kBadNetPath.
  static Result<Machine> Find(TextView host);
  /// Find, then Attempt.
  static Result<Machine> Reach(TextView host, std::string_view operation, TextView subject = {});
  /// The same for a remote procedure call, to which an unknown host is win32::kRpcServerUnavailable.
  static Result<Machine> ReachByRpc(TextView host, std::string_view operation, TextView subject = {});

  /// Every simulated operation starts with this: it notes the attempt in the journal, and gives the failure that a
  /// test has scripted for it, if any. Operations are named "facility.verb".
  Status Attempt(std::string_view operation, TextView subject = {}) const;

  /// The real path of one of the machine's own files or folders.
  std::string PathOf(std::string_view name) const;
  /// The real path of the record `name` in one of its folders. The name ignores case and may be any text.
  std::string PathOf(std::string_view folder, TextView name) const;
  /// Single facts about the machine, such as its clock and locale.
  Record Settings() const;

 private:
  explicit Machine(std::string folder) : folder_(std::move(folder)) {}

  std::string folder_;
};

/// Turns any text into a file name that stays inside its folder. Unescape turns it back.
Text FileNameFor(TextView name);

/// Whom the calling thread impersonates, as "DOMAIN\user" or as the user name was given; empty for the process itself.
Text& ThreadIdentity();

}  // namespace vekt::simulated
