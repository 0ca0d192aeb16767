// The real folders that hold the simulated machines, seen as Windows would see them.
#pragma once

#include <string>

#include "base/status.h"
#include "base/text.h"

namespace vekt::simulated {

/// The names in a folder, sorted ignoring case. No Windows name holds a ":", so those that do are the simulation's
/// own records and are left out.
Result<Texts> NamesIn(const std::string& folder);
/// The path of the item of that name in whatever case; when there is none, the path that it would get.
std::string ChildOf(const std::string& folder, TextView name);
std::string ParentOf(const std::string& path);

/// Also true of a link that leads nowhere.
bool Exists(const std::string& path);
/// Follows links.
bool IsFolder(const std::string& path);
bool IsLink(const std::string& path);

/// The Win32 error that stands for an `errno`.
Status DiskError(int error);
Status LastDiskError();

}  // namespace vekt::simulated
