// A property page shows one object in named tabs. Each kind of object is a table of its tabs, and one request reads
// what all the requested tabs show.
#pragma once

#include <vector>

#include "core/session.h"

namespace vekt {

/// The opened object, as a tab's filler sees it.
struct ViewedObject {
  const Session& session;
  const DirectoryEntry& entry;
  /// The attributes of the requested tabs, each with all its values.
  const Row& row;
};

/// A key that is not named for the attribute whose first value it shows.
struct Alias {
  TextView key;
  TextView attribute;
};

struct Tab {
  TextView name;
  /// Attributes that are shown under their own names.
  Names keys;
  std::vector<Alias> aliases;
  /// Puts the keys that take more work, and the attributes that it needs for them.
  void (*fill)(const ViewedObject& object, const Properties& tab) = nullptr;
  Names needs;

  /// Logged around the tab, as they are or with the object's bind path.
  PlainFormat start;
  PlainFormat end;
  TextFormat startWithPath;
  TextFormat endWithPath;
};

struct ViewKind {
  /// An object that is not of this class, or of one derived from it, cannot be opened as this kind.
  TextView objectClass = u"top";
  std::vector<Tab> tabs;

  /// These three take the bind path, and the failure lines the code.
  TextFormat start;
  TextFormat end;
  TextNumberFormat failureWithPath;
  NumberFormat failure;
  /// With the account name, once the object is open.
  TextFormat accountLine;
  /// With each requested name.
  TextFormat tabLine;
};

/// Each of `tabNames`, spelled as given, with its tab; the tab is empty when the kind has none of that name. There is
/// no tab at all when the object cannot be opened, which is only logged.
Properties ReadView(const Session& session, const ViewKind& kind, const Text& path, const Texts& tabNames);
/// The same for the object with this GUID, in any form that the directory takes.
Properties ReadViewByGuid(const Session& session, const ViewKind& kind, TextView guid, const Texts& tabNames);

}  // namespace vekt
