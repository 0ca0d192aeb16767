/*
 * Collects the groups that an object has outside its own domain by asking one server after
 * another. The session's own global catalog comes first, then each entry of the forest list, which
 * is answered either by its catalog or by a domain controller. Answers are joined in that order,
 * and a server that cannot be opened adds nothing.
 */
#include "core/forest_groups.h"

#include "base/dn.h"
#include "base/filter.h"
#include "core/ranged_members.h"
#include "core/search_values.h"

namespace vekt {
namespace {

Credentials CredentialsOf(const Properties& forest) {
  // Without USER_NAME the user stays unset, while a missing PASSWORD becomes an empty text.
  return {.user = forest.Find<Text>(u"USER_NAME"), .password = forest.Find<Text>(u"PASSWORD").value_or(u"")};
}

Texts GetGCMemberOf(const Session& session, TextView dn, TextView catalog, const Credentials& credentials) {
  const Text path = CatalogPath(catalog, dn);
  const Result<DirectoryEntry> object = session.directory().Open(path, credentials, kSecureAuthentication);
  if (object) return ReadAllTexts(*object, u"memberOf");
  Log(kCourse, "Error in getting cross domain memberOf from gc %ws -> %x", catalog, object.error());
  return {};
}

/// Another forest knows the object by its SID; another domain of this forest has it in its domain-local groups.
Texts GetForestMemberOf(const Session& session, TextView dn, const Sid& sid, const Properties& forest,
                        bool crossForest) {
  const auto controller = forest.Get<Text>(u"DC_NAME");
  const Result<DirectoryEntry> domain =
      session.directory().Open(u"LDAP://" + controller, CredentialsOf(forest), kSecureAuthentication);
  if (!domain) {
    Log(kCourse, "Error in getting search object for memberOf for %ws: %x", controller, domain.error());
    return {};
  }
  if (crossForest) return GetColumnValues(*domain, Concat(u"(objectSid=", sid.ToString(), u")"), {u"memberOf"});
  // The long number is the matching rule for a bitwise AND, and 4 marks a domain-local group:
  // groupType 0x80000004 matches, 0x80000002 does not. The DN is escaped because parentheses,
  // asterisks and backslashes have a meaning in filters.
  const Text filter = Concat(u"(&(member=", EscapeLdapFilterValue(dn), u")(groupType:1.2.840.113556.1.4.803:=4))");
  return GetColumnValues(*domain, filter, {u"distinguishedName"});
}

}  // namespace

Texts GetCrossForestMemberOf(const Session& session, const Row& object, const ArrayList& forests) {
  Log(kCourse, "Getting cross forest memberof values");
  const std::optional<Sid> sid = object.GetSid();
  // Only entries of another forest need the SID, but without it no server is asked at all.
  if (!sid) {
    Log(kCourse, "Error in getting cross domain memberOf %x", hresult::kColumnNotSet);
    return {};
  }

  Texts groups;
  const auto append = [&](const Texts& more) { groups.insert(groups.end(), more.begin(), more.end()); };
  const ServerDetails& details = session.details();
  if (!details.globalCatalogs.empty()) {
    append(GetGCMemberOf(session, object.dn, details.globalCatalogs.front(), details.credentials));
  }
  for (const Properties& forest : forests.ToVector<Properties>()) {
    const bool crossForest = forest.Find<bool>(u"IS_CROSS_FOREST").value_or(false);
    // An entry of another forest goes to its controller even when IS_UNIQUE_GC is set, because
    // only GetForestMemberOf searches by SID.
    if (!crossForest && forest.Find<bool>(u"IS_UNIQUE_GC").value_or(false)) {
      append(GetGCMemberOf(session, object.dn, forest.Get<Text>(u"GC_NAME"), CredentialsOf(forest)));
    } else {
      append(GetForestMemberOf(session, object.dn, *sid, forest, crossForest));
    }
  }
  return groups;
}

}  // namespace vekt
