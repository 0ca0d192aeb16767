#include "core/java/server.h"
#include "domains/domain_config.h"
#include "platform/controller_list.h"
#include "platform/locator.h"
#include "platform/workstation.h"

namespace vekt {
namespace {

constexpr PlainFormat kRule = "=================================================================";

std::optional<ArrayList> ResolveDCNames(const Text& domain) {
  Log(kCourse, "Resolving DC Names for DomainName:%ws", domain);
  const auto hosts = ListControllers(domain);
  if (!hosts) {
    Log(kCourse,
        hosts.error().duringBind ? NumberFormat("DsBind Failed returned:%d\n")
                                 : NumberFormat("DsGetDomainControllerInfo Failed :%d\n"),
        hosts.error().status);
    return std::nullopt;
  }

  ArrayList names;
  int number = 0;
  for (const Text& host : *hosts) {
    Log(kCourse, "%d.DcName: %ws\n", ++number, host);
    if (!host.empty()) names.Add(host);
  }
  Log(kCourse, "Resolving DC Names finished ");
  return names;
}

struct FoundDomain {
  Text dnsName;
  std::optional<ArrayList> controllers;
};

Result<FoundDomain> FindDomain(const Text& name) {
  Log(kCourse, "The Element is a Domain : %ws", name);
  const Result<LocatedController> located = LocateController({.domain = name, .form = LocatorQuery::Form::Dns});
  if (!located) return Fail(located.error());

  Log(kCourse, "Getting the Domain Controller for the Element : %ws\n ", located->domain);
  FoundDomain found{located->domain, ResolveDCNames(located->domain)};
  Log(kCourse, "Getting the Domain Controller Completed for the Element : %ws\n ", located->domain);
  return found;
}

bool AddLocalDomain(const Text& name) {
  const LogScope logged(kCourse, "Starts adding the local domain, before Automatic Discovery",
                        "Finished adding the local domain, before Automatic Discovery");
  if (!workstation::IsDomain(name)) {
    Log(kCourse, "The Element is Not a Domain : %ws", name);
    return false;
  }
  const Result<FoundDomain> domain = FindDomain(name);
  if (!domain || !domain->controllers) return false;
  AddDomain(domain->dnsName, *domain->controllers);
  Log(kCourse, "Domain Added Sucessfully, addedDomainCount: %d", 1);
  return true;
}

/// Nothing for a workgroup, or for a domain whose controllers cannot be had.
std::optional<FoundDomain> VerifyVisibleDomain(const Text& name) {
  Log(kCourse, "Checking the Domain Verification for the Element : %ws ", name);
  const bool isDomain = workstation::IsDomain(name);
  Log(kCourse, "Checking the Domain Verification Completed for the Element : %ws ", name);
  if (!isDomain) return std::nullopt;

  Result<FoundDomain> domain = FindDomain(name);
  if (!domain) Log(kCourse, "Failed in Getting DNS Name for DomainElement:%ws ,errcode %d", name, domain.error());
  if (!domain || !domain->controllers) return std::nullopt;
  return *std::move(domain);
}

/// Reports the first domain and, after it, only the machine's own. Gives how many that were.
int AddVisibleDomains(const Texts& names, const std::optional<Text>& local) {
  int count = 0;
  for (const Text& name : names) {
    const std::optional<FoundDomain> domain = VerifyVisibleDomain(name);
    if (!domain) continue;

    const bool isLocal = local == domain->dnsName || local == name;
    if (count == 0 || isLocal) {
      AddDomain(domain->dnsName, *domain->controllers);
      ++count;
      Log(kCourse, "Domain Added");
    }
    Log(kCourse, isLocal ? PlainFormat("Added domain is local") : PlainFormat("Added domain is not local"));
    Log(kCourse, "Domain Details have been added into the DB for the domain: %ws", domain->dnsName);
    if (isLocal) break;
  }
  return count;
}

}  // namespace

std::optional<Text> DomainConfig::GetLocalRootDomainNamingContext() {
  const Result<DirectoryEntry> root =
      directory().Open(u"LDAP://RootDSE", {}, kSecureAuthentication, {u"rootDomainNamingContext"});
  if (!root) {
    Log(kCourse, "Error while binding to RootDSE. Error Code is %x", root.error());
    return std::nullopt;
  }
  std::optional<Text> context = root->attributes().GetText(u"rootDomainNamingContext");
  if (!context)
    Log(kCourse, "Error while getting rootDomainNamingContext. Error Code is %x", hresult::kPropertyNotFound);
  return context;
}

std::optional<ArrayList> DomainConfig::GetDCName(const std::optional<Text>& domain) {
  Log(kCourse, "Getting DC Name started for Manual Configuration of Domain");
  if (!domain) return std::nullopt;
  std::optional<ArrayList> names = ResolveDCNames(*domain);
  Log(kCourse, "Getting DC Name finished for Manual Configuration of Domain");
  return names;
}

std::optional<Text> DomainConfig::GetLocalDomain() {
  const Result<Text> name = workstation::Domain();
  if (!name) {
    Log(kCourse, "Error in Getting Local DomainName,error code is %d", name.error());
    return std::nullopt;
  }
  Log(kCourse, "Local DomainName is %ws", *name);
  return *name;
}

int32_t DomainConfig::IsLocalDomain(const Text& domain) {
  const std::optional<Text> local = GetLocalDomain();
  if (!local) return 1;
  const bool isLocal = EqualsIgnoreCase(*local, domain);
  Log(kCourse,
      isLocal ? PlainFormat("Given domain is a Local domain") : PlainFormat("Given domain is Not a Local domain"));
  return isLocal ? 1 : 0;
}

void DomainConfig::DiscoverDomains() {
  Log(kCourse, "Automatic Discovery Of Domains Started");
  Log(kCourse, kRule);

  const std::optional<Text> local = GetLocalDomain();
  int count = local && AddLocalDomain(*local) ? 1 : 0;
  const Result<Texts> visible = count == 0 ? workstation::VisibleDomains() : Fail(hresult::kFailed);
  if (visible) {
    count = AddVisibleDomains(*visible, local);
  } else {
    Log(kCourse, "Binding to WinNT Failed hr is %x  - [Either Binding failed or Skipped when local domain added]",
        visible.error());
  }

  Log(kCourse, "Automatic Discovery Of Domains Finished with total domain of %d", count);
  Log(kCourse, kRule);
}

}  // namespace vekt
