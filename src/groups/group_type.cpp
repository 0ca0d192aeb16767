/*
 * Turns Java's words for kind and scope into bits and tests a group's `groupType` against them.
 */
#include "groups/group_type.h"

namespace vekt {
namespace {

constexpr uint32_t kGlobalScope = 0x2;
constexpr uint32_t kDomainLocalScope = 0x4;
constexpr uint32_t kUniversalScope = 0x8;
constexpr uint32_t kSecurityGroup = 0x80000000;

uint32_t ScopeBit(TextView scope) {
  if (EqualsIgnoreCase(scope, u"Universal")) return kUniversalScope;
  return EqualsIgnoreCase(scope, u"Global") ? kGlobalScope : kDomainLocalScope;
}

}  // namespace

GroupTypeSelection GroupTypeSelection::Parse(TextView type, TextView scope) {
  return {.security = EqualsIgnoreCase(type, u"Security"), .scope = ScopeBit(scope)};
}

bool GroupTypeSelection::Selects(const Row& group) const {
  const std::optional<int64_t> type = group.GetInteger(u"groupType");
  // Directories give `groupType` as a signed number: -2147483646 is 0x80000002, a global security
  // group. A scope of 0 passes the last test for every group.
  return type && ((*type & kSecurityGroup) != 0) == security && (*type & scope) == scope;
}

}  // namespace vekt
