// What ADSI's containers and class objects tell of the tree.
#pragma once

#include "base/status.h"
#include "base/text.h"
#include "platform/directory/directory.h"

namespace vekt {

/// The objects directly below `container`. With `classes`, only those of one of them or of a class derived from one.
Search FindChildren(const DirectoryEntry& container, const Names& attributes, const Texts& classes = {});

Result<bool> HasChildren(const DirectoryEntry& container);

/// Whether the schema lets an object of this class have children. `server` is any object of the forest. Each answer
/// costs requests, so a walk keeps them by class.
Result<bool> IsContainerClass(const DirectoryEntry& server, TextView objectClass);

}  // namespace vekt
