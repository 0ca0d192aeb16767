#pragma once

#include "core/java/listener.h"
#include "permissions/folders/entry_selection.h"

namespace vekt {

/// Sends a row for each selected entry of a share's folder, and then for every entry of the share itself. `row` holds
/// the share's properties, and is the one object that is changed and sent each time. The caller impersonates.
void GetShareFolderPermissions(const Session& session, const Text& uncPath, const Properties& row,
                               EntrySelection& selection, const Listener& listener);

}  // namespace vekt
