// Where a Windows path leads in the Linux build:
//
//   C:\a, \a          "drives/C/a" of the local machine
//   \\host\share\a    below the share's "path" on that host; C$ and the like need no record in "shares"
//   a\b, ..\b, /a/b   the process's real files, from its working directory or from the root
//
// As on Windows, ".." stops at the root of a drive or share, so no path leaves its machine. A junction is a symbolic
// link. What Linux does not keep of an item (attributes, reparseTag, created, security) is in the record "NAME:info"
// beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"
#include "base/text.h"
#include "platform/simulated/machine.h"

namespace vekt::simulated {

struct Location {
  Machine machine;
  /// What the machine itself calls the item ("C:\Data\a"): the subject of its failures and journal lines.
  Text localPath;
  /// Absolute, with no link before its last component. The item need not exist, but the folder above it does.
  std::string realPath;
  bool isRoot = false;
  bool isRemote = false;

  Status Attempt(std::string_view operation) const { return machine.Attempt(operation, localPath); }
};

/// Finds the place and attempts the operation on it.
Result<Location> Locate(TextView path, std::string_view operation);
/// The same for a path as `machine` itself would take it.
Result<Location> LocateOn(const Machine& machine, TextView localPath, std::string_view operation);

/// A share's record; nothing when the machine has no such share.
std::optional<Record> FindShareRecord(const Machine& machine, TextView name);

inline std::string InfoFileOf(const std::string& realPath) { return realPath + ":info"; }

}  // namespace vekt::simulated
