// Folders as the NTFS reports show them: "Name", "Location", "Type", three times and "Size", each a list of one.
#pragma once

#include <optional>

#include "core/session.h"
#include "permissions/folders/folder_walk.h"

namespace vekt {

/// The row of the folder at which a report starts. A failure is reported.
std::optional<Properties> GetRootFolderRow(const Session& session, const Text& path);

/// Visits the subfolders down to `depth`. A folder that cannot be listed is reported. `listener` may be null.
void GetFilesAndFolders(const Session& session, const Text& root, int32_t depth, const Listener* listener,
                        FunctionRef<void(const Text& path, const Properties& row)> visit);

}  // namespace vekt
