#include "core/session_queries.h"

#include <algorithm>

#include "base/dn.h"
#include "base/filter.h"
#include "core/binds.h"
#include "core/controller_clock.h"
#include "core/nested_groups.h"

namespace vekt {

Properties GetGroupsForUser(const Session& session, const Texts& sids) {
  Properties groups;
  for (const Text& sid : sids) groups.Put(sid, ArrayList::OfTexts(GetMemberOfValuesNamesforTrustee(session, sid)));
  return groups;
}

int32_t CheckObjectExist(const Session& session, const Text& filter, const std::optional<Text>& base) {
  const LogScope logged(kCourse, "CheckObjectExist Starts", "CheckObjectExist Finished");
  const Text path = session.PathOf(base.value_or(session.details().defaultNamingContext));
  const Result<DirectoryEntry> container = base ? session.Open(path) : session.OpenDomain();
  if (!container) {
    ReportBindFailure(session, kCommonBindKeys, path, container.error());
    return 0;
  }

  Log(kCourse, "searchString:%ws", filter);
  Search search = container->Find(filter, {u"objectClass"});
  if (search.Next() != nullptr) {
    Log(kCourse, "Object Exist");
    return 1;
  }
  if (!search.status().ok()) ReportBindFailure(session, kCommonBindKeys, path, search.status());
  return 0;
}

int32_t IsObjectReplicated(const Session& session, const Texts& catalogs, const Text& dn) {
  const auto isObjectInGC = [&](const Text& catalog) {
    const Text path = CatalogPath(catalog, dn);
    return session.directory().Open(path, session.details().credentials, kSecureAuthentication).has_value();
  };
  return std::ranges::any_of(catalogs, isObjectInGC) ? 1 : 0;
}

int32_t CheckServerStatus(const Session&) { return 1; }

Text GetValidDcName(const Session& session) { return session.details().chosenDC; }

JavaObject GetDcCurrentTimeValue(const Session& session) {
  const FileTime time = ControllerTime(session, "GetDcCurrentTimeValue - Converting DC TIME_OF_DAY_INFO to SYSTEMTIME");
  Log(kCourse, "GetDcCurrentTimeValue - CurrentTime is = %I64i", time.ticks);
  return JavaObject::Long(time.ticks);
}

Texts GetDNSNameofCrossRefObj(const Session& session, TextView controller, TextView namingContext,
                              TextView configurationContext) {
  const LogScope logged(kCourse, "DG : GetDNSNameofCrossRefObj starts", "DG : GetDNSNameofCrossRefObj ends");
  const Text dn = Concat(u"CN=Partitions,", configurationContext);
  const Bound partitions = OpenSslThenPlain(
      session,
      {.host = controller, .dn = dn, .fallbackLine = "SSL bind not supported in dc : %ws", .logsWithoutSsl = true});
  if (!partitions.entry) {
    Log(kCourse, "%d", partitions.entry.error());
    return {};
  }

  const Text filter =
      Format("(&(objectcategory=Crossref)(nCName=%s)(dnsRoot=*))", EscapeLdapFilterValue(namingContext));
  Texts names;
  for (const Row& row : partitions.entry->Find(filter, {u"dnsRoot"})) names = row.GetTexts(u"dnsRoot");
  return names;
}

}  // namespace vekt
