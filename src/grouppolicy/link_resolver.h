// Containers with their links, and the GPOs behind those links, for the reports that send a row for each link.
#pragma once

#include <optional>
#include <vector>

#include "base/text_set.h"
#include "grouppolicy/gp_link.h"
#include "grouppolicy/gpo_management.h"

namespace vekt {

/// A row for each container that the filter finds, with lists of one under "gPLink", "gPOptions" (at least "0"),
/// "linkedObjGUID", "linkedObjCN", "linkedObjClass", "linkedObjName" and "linkedObjDN".
ArrayList ReadContainerRows(const DirectoryEntry& base, TextView filter);

/// The first String of a row's list.
inline std::optional<Text> FirstText(const Properties& row, TextView key) {
  return row.GetUnwrapped(key).As<std::optional<Text>>();
}

struct ResolvedLink {
  LinkEntry entry;
  /// The GPO's detail row with "gpoDomName", or a placeholder for one of an unknown domain. The resolver owns it.
  const Properties* gpo;
};

/// Reads each GPO once. To reach one of another domain it switches the session there, and leaves it there.
class LinkResolver {
 public:
  struct Options {
    Names attributes;
    bool includesDisabled = true;
    /// Other domains' connections, by naming context.
    Properties connections;
  };

  /// `domain` is that of the session.
  LinkResolver(GPOManagement& session, const DirectoryEntry& domain, Options options);

  /// The links of a container row, in the order of its `gPLink`. One whose GPO is not found is left out.
  std::vector<ResolvedLink> GetGPOsFromGPLink(const Properties& container);

  /// Switches the session to this domain unless it is there. False when the domain cannot be searched.
  bool Enter(TextView namingContext, const Properties& connection);

 private:
  bool IsIn(TextView namingContext) const;
  std::optional<Properties> ReadGpo(const LinkEntry& link, TextView namingContext);

  GPOManagement& session_;
  /// Of the domain that the session is in; nothing after a switch that failed.
  std::optional<DirectoryEntry> domain_;
  Options options_;
  TextMap<Properties> gpos_;
};

}  // namespace vekt
