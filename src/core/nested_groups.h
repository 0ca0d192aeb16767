// All the groups that an object belongs to: directly, through other groups, and through its primary group.
#pragma once

#include <optional>

#include "core/session.h"

namespace vekt {

/// A walk descends through this many levels of nested groups, and tells its caller when there were more.
inline constexpr unsigned kNestingLimit = 1000;
inline constexpr TextView kNestingLimitKey = u"tirn.reports.ntfs.native.failure.nested_path_limit_exceed";

struct NestedGroups {
  /// Depth first, each once; then the primary group, even if it is listed already, and the groups that contain it.
  Texts dns;
  bool limitReached = false;
};

NestedGroups GetNestedgroups(const Session& session, const Text& dn);
void LogGroupList(const Texts& groups);

struct TrusteeGroups {
  Texts sids;
  /// The trustee's DN, when its groups are nested deeper than the limit.
  std::optional<Text> tooDeep;
};

/// The groups of the account with this SID in string form. One that cannot be read is logged and left out.
TrusteeGroups GetMemberOfValuesforTrustee(const Session& session, const Text& trustee);
/// The same groups by their `sAMAccountName`.
Texts GetMemberOfValuesNamesforTrustee(const Session& session, const Text& trustee);
/// Logs the SIDs through which a trustee may hold a right: its groups' and its own.
void LogTrusteeSids(LogLevel level, const Texts& sids);

/// Whether, as a global catalog sees it, `member` or one of `furtherMembers` belongs to `group`.
bool CheckMembershipUsingGC(const Session& session, TextView catalog, const Text& member, TextView group,
                            const Texts& furtherMembers);

}  // namespace vekt
