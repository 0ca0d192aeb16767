// A bulk (CSV) change first sets the primary group and removes memberships and proxy addresses, and then modifies.
#pragma once

#include <optional>

#include "management/attribute_spec.h"
#include "management/single_match.h"

namespace vekt {

struct CsvOptions {
  static CsvOptions Read(const Properties& options);

  /// Which values of an attribute go.
  struct Removal {
    bool all = false;
    Texts listed;
  };

  /// The modification does not run, and its arguments must not be read.
  bool removeOnly = false;
  bool clearIfEmpty = false;
  std::optional<AttributeSpec> primaryGroupId;
  /// Joined first, because only a member can make a group its primary one.
  Texts primaryGroups;
  std::optional<Removal> groups;
  std::optional<Removal> proxyAddresses;
};

/// Runs the remove phase on the one match and then, unless that failed or is all that Java asks for, `modify`.
Status SearchAndModifyCSV(const Session& session, const ObjectKind& kind, TextView container, TextView filter,
                          const CsvOptions& options, FunctionRef<Status()> modify);

}  // namespace vekt
