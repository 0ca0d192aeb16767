// GPOs by where they are linked.
#include "core/report_base.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_reports.h"
#include "grouppolicy/gpo_rows.h"
#include "grouppolicy/linked_objects.h"

namespace vekt {
namespace {

GpoQuery AllGpos(const Names& attributes) {
  return {u"(&(objectcategory=GroupPolicyContainer)(objectClass=groupPolicyContainer))", attributes};
}

/// Puts what the filter finds into the row.
LinkedObjects CheckLinkedObjectsFromStr(const Session& session, const DirectoryEntry& base, TextView filter,
                                        const Properties& row) {
  const LogScope logged(kDetail, "CheckLinkedObjectsFromStr starts", "CheckLinkedObjectsFromStr finished");
  LinkedObjects found =
      FindLinkedObjects(session, base, filter, "herror in CheckLinkedObjectsFromStr of getnextrow %0x");
  row.Put(kLinkedObjectsKey, ArrayList::OfTexts(found.canonicalNames));
  return found;
}

/// Where a report looks for links.
struct Linkers {
  const DirectoryEntry& base;
  TextView locationClass;
  NumberFormat brokenOff;
};

void SendLinkedGpos(const Session& session, const DirectoryEntry& domain, const Linkers& linkers,
                    const Names& attributes, const Listener& listener) {
  const auto sendIfLinked = [&](const Row& gpo, const Properties& row) {
    const Text filter = LinkFilter(linkers.locationClass, gpo.dn);
    if (!CheckLinkedObjectsFromStr(session, linkers.base, filter, row).canonicalNames.empty()) listener.AddRow(row);
  };
  QueryGpos(session, domain, AllGpos(attributes), listener, linkers.brokenOff, sendIfLinked);
}

void QueryContainerLinkedGPOs(const Session& session, TextView locationClass, const Names& attributes,
                              const Listener& listener) {
  const LogScope logged(kCourse, "Getting Domain Linked GPOs Started", kGposFinishedLine);
  const std::optional<DirectoryEntry> domain = BindDomain(session);
  if (!domain) return;
  const Linkers linkers{*domain, locationClass, "herror in GetContainerLinkedGroupPolicies of getnextrow %0x"};
  SendLinkedGpos(session, *domain, linkers, attributes, listener);
}

}  // namespace

void GPOReports::GetDomainLinkedGPOs(const Names& attributes, const Listener& listener) const {
  QueryContainerLinkedGPOs(*this, kDomainClass, attributes, listener);
}

void GPOReports::GetOULinkedGPOs(const Names& attributes, const Listener& listener) const {
  QueryContainerLinkedGPOs(*this, kOuClass, attributes, listener);
}

void GPOReports::GetSiteLinkedGPOs(const Names& attributes, const Listener& listener) const {
  const LogScope logged(kCourse, "Getting Site Linked GPOs Started", "Getting Site Linked GPOs Finished");
  const Text& sites = details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  const std::optional<DirectoryEntry> domain = BindDomain(*this);
  if (!domain) return;
  const Result<DirectoryEntry> configuration = OpenConfiguration(*this);
  if (!configuration) {
    return Log(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", PathOf(sites), configuration.error());
  }
  const Linkers linkers{*configuration, kSiteClass, "herror in GetSiteLinkedGroupPolicies of getnextrow %0x"};
  SendLinkedGpos(*this, *domain, linkers, attributes, listener);
}

void GPOReports::GetUnusedGPOs(const Names& attributes, const Listener& listener) const {
  const LogScope logged(kCourse, "Getting Unused GPOs Started", "Getting Unused GPOs Finished");
  const Text& sites = details().Require(u"CONFIGURATION_NAMING_CONTEXT");
  const std::optional<DirectoryEntry> domain = BindDomain(*this);
  if (!domain) return;
  const std::optional<DirectoryEntry> configuration = BindSearchBase(*this, sites);
  if (!configuration) return;

  const auto sendIfUnused = [&](const Row& gpo, const Properties& row) {
    // An administrator deletes what this report lists, so a search that failed must not pass for one that found
    // nothing.
    const auto surelyHasNoLink = [&](const DirectoryEntry& base) {
      const LinkedObjects found = CheckLinkedObjectsFromStr(*this, base, BuildGPLinkFilter(gpo.dn), row);
      return found.isComplete && found.canonicalNames.empty();
    };
    if (surelyHasNoLink(*domain) && surelyHasNoLink(*configuration)) listener.AddRow(row);
  };
  QueryGpos(*this, *domain, AllGpos(attributes), listener, "herror in GetUnusedGroupPolicies of getnextrow %0x",
            sendIfUnused);
}

}  // namespace vekt
