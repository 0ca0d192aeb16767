#include "base/filter.h"
#include "base/text_set.h"
#include "core/binds.h"
#include "core/query_values.h"
#include "grouppolicy/gp_link.h"
#include "grouppolicy/gpo_directory.h"
#include "grouppolicy/gpo_reports.h"
#include "grouppolicy/gpo_rows.h"
#include "grouppolicy/linked_objects.h"

namespace vekt {
namespace {

void SearchGpos(const Session& session, const Text& filter, const Names& attributes, const Listener* listener,
                FunctionRef<void(const Properties&)> take) {
  if (const std::optional<DirectoryEntry> domain = BindDomain(session)) {
    FillGPODetails(session, *domain, {.filter = filter, .attributes = attributes, .withLinkedObjects = true}, listener,
                   take);
  }
}

/// Gathers the GPOs of the session's domain that containers link, each once and with the names of those containers.
class GposOfContainers {
 public:
  GposOfContainers(const Session& session, const DirectoryEntry& policies, const Names& attributes)
      : session_(session), policies_(policies), attributes_(attributes) {}

  void AddContainer(TextView guid) {
    const Text path = PathOfGuid(session_, guid);
    Log(kDetail, "ldapQuery -> %ws", path);
    const Result<DirectoryEntry> container =
        session_.Open(path, {u"canonicalName", u"distinguishedName", kGpLinkAttribute});
    if (!container) return Log(kCourse, "Error in binding to GUID %ws :: error code : %x", path, container.error());

    const JavaObject name = NameOf(container->attributes(), path);
    const std::optional<Text> links = container->attributes().GetText(kGpLinkAttribute);
    if (!links) return;
    Log(kDetail, "gpLink of %ws is %ws\n", path, *links);
    for (const LinkEntry& link : GpLink(*links).Entries()) {
      const std::optional<Text> domain = link.Domain();
      if (domain && EqualsIgnoreCase(*domain, session_.details().defaultNamingContext)) AddLink(link.DN(), name);
    }
  }

  /// In the order in which the GPOs were first met.
  const std::vector<Properties>& rows() const { return rows_; }

 private:
  /// Null when the container hides both.
  static JavaObject NameOf(const Row& container, TextView path) {
    for (const TextView attribute : {u"canonicalName", u"distinguishedName"}) {
      if (const std::optional<Text> name = container.GetText(attribute)) return JavaObject::String(*name);
    }
    Log(kCourse, "Unable to get canonicalName or DN for OU %ws", path);
    return {};
  }

  void AddLink(const Text& gpoDn, const JavaObject& containerName) {
    if (!positions_.contains(gpoDn)) {
      const Text filter =
          Concat(u"(&(objectcategory=GroupPolicyContainer)(objectClass=groupPolicyContainer)(distinguishedName=",
                 EscapeLdapFilterValue(gpoDn), u"))");
      std::optional<Properties> row = FindGpoDetails(session_, policies_, filter, attributes_);
      if (!row) return;
      positions_.emplace(gpoDn, rows_.size());
      rows_.push_back(*std::move(row));
    }
    rows_[positions_.at(gpoDn)].ListUnder(kLinkedObjectsKey).Add(containerName);
  }

  const Session& session_;
  const DirectoryEntry& policies_;
  const Names& attributes_;
  std::vector<Properties> rows_;
  TextMap<size_t> positions_;
};

}  // namespace

void GPOReports::GetBlockedInheritanceContainers(const Names& attributes, const Listener& listener) const {
  constexpr TextView kFilter =
      u"(|(&(objectClass=OrganizationalUnit)(objectCategory=OrganizationalUnit)(gPOptions=1))(&(objectClass=domainDNS)(objectCategory=domainDNS)(gPOptions=1))(&(objectClass=site)(objectCategory=site)(gPOptions=1)))";
  const LogScope logged(kCourse, "Getting Blocked Inheritance Containers Started", kGposFinishedLine);
  if (const std::optional<DirectoryEntry> domain = BindDomain(*this)) {
    GetQueryValues(*this, *domain, attributes, kFilter, listener, GuidBraces::Kept);
  }
}

void GPOReports::GetGPOsWithListener(const Text& filter, const Names& attributes, const Listener& listener) const {
  const LogScope logged(kCourse, "Getting GPOs Started", kGposFinishedLine);
  SearchGpos(*this, filter, attributes, &listener, [&](const Properties& row) { listener.AddRow(row); });
}

std::optional<ArrayList> GPOReports::GetGPOsWithoutListener(const Text& filter, const Names& attributes) const {
  Log(kCourse, "Getting GPOs Started");
  ArrayList rows;
  SearchGpos(*this, filter, attributes, nullptr, [&](const Properties& row) { rows.Add(row); });
  if (rows.IsEmpty()) return std::nullopt;
  return rows;
}

void GPOReports::GetLinkedGPOS(const Names& attributes, const Texts& containerGuids, const Listener& listener) const {
  const LogScope logged(kCourse, "Entered GetLinkedGPOS", "Exiting linked gpos");
  const Text path = PathOf(PoliciesDN(*this));
  const Result<DirectoryEntry> policies = Open(path);
  if (StatusOf(policies) == hresult::kNoAttributeOrValue) {
    return ReportForDomain(policies.error(), kReportBindKeys.unreadable);
  }
  if (!policies) return ReportBindFailure(*this, kReportBindKeys, path, policies.error());

  GposOfContainers gpos(*this, *policies, attributes);
  for (const Text& guid : containerGuids) {
    if (listener.IsCompleted()) break;
    gpos.AddContainer(guid);
  }
  // A stop ends the gathering only, and Java expects the rows so far. `listener` would drop them; a second wrapper of
  // the same object knows nothing of the stop.
  const auto unstopped = listener.As<Listener>();
  for (const Properties& row : gpos.rows()) unstopped.AddRow(row);
}

}  // namespace vekt
