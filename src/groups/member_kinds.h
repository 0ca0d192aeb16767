// What the walks tell apart: groups, and members that live elsewhere. Those are only named, for Java to look them up
// in their own domain.
#pragma once

#include "core/java/collections.h"
#include "platform/directory/row.h"

namespace vekt {

inline bool IsGroup(const Row& member) { return EqualsIgnoreCase(member.MostSpecificClass(), u"group"); }

inline bool IsForeignPrincipal(const Row& member) {
  return EqualsIgnoreCase(member.MostSpecificClass(), u"foreignSecurityPrincipal");
}

inline Properties OtherDomainRow(TextView dn) {
  Properties row;
  row.Put(u"OTHER_DOMAIN_DN", dn);
  return row;
}

inline Properties ForeignPrincipalRow(TextView dn) {
  Properties row = OtherDomainRow(dn);
  row.Put(u"FOREIGN_SECURITY_PRINCIPAL", u"TRUE");
  return row;
}

}  // namespace vekt
