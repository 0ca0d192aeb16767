#include "grouppolicy/linked_objects.h"

#include "base/filter.h"
#include "core/binds.h"
#include "core/object_names.h"
#include "core/row_loop.h"

namespace vekt {

Text LinkFilter(TextView locationClass, TextView gpoDn) {
  return Format("(&%s(gPLink=*%s*))", locationClass, EscapeLdapFilterValue(gpoDn));
}

Text BuildGPLinkFilter(TextView gpoDn) {
  return Concat(u"(|", LinkFilter(kOuClass, gpoDn), LinkFilter(kDomainClass, gpoDn), LinkFilter(kSiteClass, gpoDn),
                u")");
}

LinkedObjects FindLinkedObjects(const Session& session, const DirectoryEntry& base, TextView filter,
                                NumberFormat brokenOff) {
  Texts names;
  const SearchEnd end = ForEachRow(base.Find(filter, {u"canonicalName"}), [&](const Row& location) {
    const std::optional<Text> name = location.GetText(u"canonicalName");
    names.push_back(name ? *name : GetFQDN(session, location.dn));
  });
  end.LogIfBrokenOff(brokenOff);
  return {std::move(names), !end.IsBrokenOff()};
}

Result<DirectoryEntry> OpenConfiguration(const Session& session) {
  const Text path = session.PathOf(session.details().Require(u"CONFIGURATION_NAMING_CONTEXT"));
  Log(kDetail, kPathLine, path, session.details().credentials.user);
  return session.Open(path);
}

void GetGroupPolicyLinkedObjects(const Session& session, const DirectoryEntry& domain, TextView gpoDn,
                                 const Properties& row) {
  const LogScope logged(kDetail, "GetGroupPolicyLinkedObjects starts", "GetGroupPolicyLinkedObjects finished");
  const Text filter = BuildGPLinkFilter(gpoDn);
  const ArrayList names = row.ListUnder(kLinkedObjectsKey);
  const auto addFrom = [&](const DirectoryEntry& base, NumberFormat brokenOff) {
    for (const Text& name : FindLinkedObjects(session, base, filter, brokenOff).canonicalNames) names.Add(name);
  };
  addFrom(domain, "herror in GetGroupPolicyLinkedObjects of getnextrow %0x");
  if (const Result<DirectoryEntry> configuration = OpenConfiguration(session)) {
    addFrom(*configuration, "herror in GetGroupPolicyLinkedObjects2 of getnextrow %0x");
  }
}

}  // namespace vekt
