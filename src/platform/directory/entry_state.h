// What the sources of DirectoryEntry share.
#pragma once

#include <memory>

#include "platform/directory/directory.h"
#include "platform/directory/server.h"

namespace vekt {

struct DirectoryEntry::State {
  std::shared_ptr<const directory::Server> server;
  /// Empty for the root DSE and for a whole forest.
  Text dn;
  Row attributes;
  bool isRootDse = false;
};

}  // namespace vekt
