#include <algorithm>

#include "domains/controller_validation.h"
#include "domains/domain_config.h"
#include "platform/locator.h"

namespace vekt {
namespace {

constexpr PlainFormat kRule = "******************************************************************";
constexpr TextView kUnknown = u"-";

/// The name of a domain's or forest's `msDS-Behavior-Version`; `oldest` for one that has none.
TextView FunctionalLevel(int64_t version, TextView oldest) {
  constexpr TextView kLevels[] = {u"Windows 2003 Interim",   u"Windows Server 2003", u"Windows Server 2008",
                                  u"Windows Server 2008 R2", u"Windows Server 2012", u"Windows Server 2012 R2",
                                  u"Windows Server 2016"};
  return version <= 0 ? oldest : kLevels[std::min(version, int64_t{std::ssize(kLevels)}) - 1];
}

int64_t ReadNumber(const DirectoryEntry& object, TextView attribute, NumberFormat line) {
  const std::optional<int64_t> number = object.attributes().GetInteger(attribute);
  if (number) Log(kCourse, line, *number);
  return number.value_or(0);
}

/// Reads a domain's details from the chosen controller into the result and, for the later reads, into the session.
class DetailsReader {
 public:
  explicit DetailsReader(DomainConfig& config) : config_(config), details_(config.details()) {}

  Properties Read() && {
    ReadRootDse();
    if (!details_.defaultNamingContext.empty()) {
      ReadDomainObject();
      if (const std::optional<Text> sid = config_.GetDomainSid()) result_.Put(u"DOMAIN_SID", *sid);
    }
    if (!details_.configurationNamingContext.empty()) ReadPartitions();
    return std::move(result_);
  }

 private:
  void ReadRootDse() {
    const Text path = details_.ldapDCPath + u"RootDSE";
    Log(kCourse, "ldapQuery is %ws", path);
    const Result<DirectoryEntry> root = config_.Open(path, {u"defaultNamingContext", u"rootDomainNamingContext",
                                                            u"schemaNamingContext", u"configurationNamingContext"});
    if (!root) return Log(kCourse, "Severe:Bind failed in Getting Domain details, hr is %x", root.error());

    const auto context = [&](TextView attribute, TextView key, TextFormat found, NumberFormat missing) {
      const std::optional<Text> value = Copy(*root, attribute, key, found);
      if (!value) Log(kCourse, missing, hresult::kPropertyNotFound);
      return value.value_or(Text());
    };
    details_.defaultNamingContext =
        context(u"defaultNamingContext", u"DEFAULT_NAMING_CONTEXT", "The DefaultNamingContext is %ws",
                "Error in Getting DefaultNamingContext,hr is %x");
    details_.rootDomainNamingContext =
        context(u"rootDomainNamingContext", u"ROOT_DOMAIN_NAMING_CONTEXT", "The RootDomainNamingContext is %ws",
                "Error in Getting RootDomainNamingContext,hr is %x");
    if (!details_.rootDomainNamingContext.empty()) ReadForestRoot();
    details_.schemaNamingContext =
        context(u"schemaNamingContext", u"SCHEMA_NAMING_CONTEXT", "The SchemaNamingContext is %ws",
                "Error in Getting schemaNamingContext,hr is %x");
    details_.configurationNamingContext =
        context(u"configurationNamingContext", u"CONFIGURATION_NAMING_CONTEXT", "The ConfigurationNamingContext is %ws",
                "Error in Getting configurationNamingContext,hr is %x");
    if (!details_.configurationNamingContext.empty()) ReadDnsZonePartitions();

    ReadNames(*root);
    Log(kCourse, "Finished Getting Domain details");
    Log(kCourse, kRule);
  }

  void ReadForestRoot() {
    const Result<DirectoryEntry> root = OpenLogged(details_.rootDomainNamingContext, {u"name", u"distinguishedName"});
    if (!root) return Log(kCourse, "Binding to RootDN failed,Error code is %x", root.error());
    Copy(*root, u"name", u"FOREST_NAME", "Forest Name obtained :: %ws");
    Copy(*root, u"distinguishedName", u"FOREST_DN", "Forest DN obtained :: %ws");
  }

  void ReadDnsZonePartitions() {
    const auto ifPresent = [&](const Text& dn, TextFormat line) {
      Log(kCourse, line, config_.PathOf(dn));
      return config_.OpenDN(dn) ? dn : Text();
    };
    const Text forest = ifPresent(u"DC=ForestDnsZones," + details_.rootDomainNamingContext, "ForestDnsPartition : %ws");
    const Text domain = ifPresent(u"DC=DomainDnsZones," + details_.defaultNamingContext, "DomainDnsPartition : %ws");
    Log(kCourse, "The ForestDNSZones is %ws", forest);
    Log(kCourse, "The DomainDNSZones is %ws", domain);
    result_.Put(u"FOREST_DNS_ZONES", forest);
    result_.Put(u"DOMAIN_DNS_ZONES", domain);
  }

  void ReadNames(const DirectoryEntry& root) {
    const auto put = [&](const std::optional<Text>& name, TextView key, TextFormat found, PlainFormat missing) {
      name ? Log(kCourse, found, *name) : Log(kCourse, missing);
      result_.Put(key, name.value_or(Text(kUnknown)));
      return name.value_or(Text());
    };
    const auto ofDomain = [&](DomainNameForm form) {
      return GetDomainName(root, details_.chosenDC, details_.defaultNamingContext, form);
    };
    const auto ofAccount = [&](LocatorQuery::Form form) -> std::optional<Text> {
      // Without a name the locator would answer for this machine's own domain.
      if (details_.userDomainName.empty()) return std::nullopt;
      const Result<LocatedController> located = LocateController({.domain = details_.userDomainName, .form = form});
      return located ? std::optional(located->domain) : std::nullopt;
    };
    details_.domainDnsName =
        put(ofDomain(DomainNameForm::Dns), u"DOMAIN_DNS_NAME", "domainDNS_Name:%ws", "domainDNS_Name:NULL");
    details_.domainFlatName =
        put(ofDomain(DomainNameForm::Flat), u"DOMAIN_FLAT_NAME", "domainFLAT_Name:%ws", "domainFLAT_Name:NULL");
    put(ofAccount(LocatorQuery::Form::Dns), u"USER_DOMAIN_DNS_NAME", "userdomainDNS_Name:%s",
        "userdomainDNS_Name:NUll");
    put(ofAccount(LocatorQuery::Form::Flat), u"USER_DOMAIN_FLAT_NAME", "userdomainFLAT_Name:%s",
        "userdomainFLAT_Name:NULL");
  }

  void ReadDomainObject() {
    Log(kCourse, "Getting Domain Functional Level Started");
    const Text& dn = details_.defaultNamingContext;
    const Result<DirectoryEntry> domain = OpenLogged(dn, {u"msDS-Behavior-Version", u"nTMixedDomain", u"objectGUID"});
    if (!domain) {
      return Log(kCourse, "Bind to \"%ws\" Failed in getting domain functional level,error code: %x",
                 config_.PathOf(dn), domain.error());
    }

    const int64_t version = ReadNumber(*domain, u"msDS-Behavior-Version", "The Domain behavior version is %ld");
    const bool isMixed = ReadNumber(*domain, u"nTMixedDomain", "The Domain mixed version is %ld") == 1;
    const TextView level = FunctionalLevel(version, isMixed ? u"Windows 2000 mixed" : u"Windows 2000 native");
    Log(kCourse, "Domain Functional Level is: %s", level);
    result_.Put(u"DOMAIN_FUNCTIONAL_LEVEL", level);
    if (const std::optional<Guid> guid = domain->attributes().GetGuid()) result_.Put(u"DOMAIN_GUID", guid->ToString());
  }

  void ReadPartitions() {
    Log(kCourse, "Getting Forest Functional Level Started");
    const Text dn = u"CN=Partitions," + details_.configurationNamingContext;
    const Result<DirectoryEntry> partitions = OpenLogged(dn, {u"msDS-Behavior-Version"});
    if (!partitions) {
      return Log(kCourse, "Bind to \"%ws\" Failed in getting forest functional level,error code: %x",
                 config_.PathOf(dn), partitions.error());
    }

    const int64_t version = ReadNumber(*partitions, u"msDS-Behavior-Version", "The Forest behavior version is %ld");
    const TextView level = FunctionalLevel(version, u"Windows 2000");
    Log(kCourse, "Forest Functional Level is: %s", level);
    result_.Put(u"FOREST_FUNCTIONAL_LEVEL", level);
    result_.Put(u"UPN_SUFFIXES", config_.GetUpnSuffixes());
  }

  Result<DirectoryEntry> OpenLogged(TextView dn, const Names& attributes) const {
    Log(kCourse, "%ws", config_.PathOf(dn));
    return config_.OpenDN(dn, attributes);
  }

  /// Logs an attribute and puts it into the result, when the object has it.
  std::optional<Text> Copy(const DirectoryEntry& object, TextView attribute, TextView key, TextFormat line) const {
    std::optional<Text> value = object.attributes().GetText(attribute);
    if (value) {
      Log(kCourse, line, *value);
      result_.Put(key, *value);
    }
    return value;
  }

  DomainConfig& config_;
  ServerDetails& details_;
  Properties result_;
};

/// What an administrator typed. All else is to be found out, whatever an earlier configuration left in `domain`.
ServerDetails TypedSettings(const Properties& domain) {
  ServerDetails all = ServerDetails::Read(domain);
  return {.domainName = all.domainName,
          .domainControllers = all.domainControllers,
          .ssl = all.ssl,
          .userDomainName = all.userDomainName,
          .userName = all.userName,
          .userDistinguishedName = all.userDistinguishedName,
          .credentials = all.credentials};
}

void WarnUnlessAdministrator(DomainConfig& config) {
  const ServerDetails& details = config.details();
  if (config.CheckAdminPrivilege(std::nullopt) == 0) {
    Log(kCourse, "The user has no adminprivelage");
    return config.errors().Report(details.domainName, Severity::Warning, kNoCode,
                                  u"tirn.domain_confg.native.warning.user/system.no_adminprivilege");
  }
  Log(kCourse, "The User Has  Adminprivelage");
}

}  // namespace

Properties DomainConfig::GetDomainDetails(const Properties& domain) {
  const LogScope logged(kCourse, "Getting Domain Details Started",
                        "Finished Getting Domaindetails and Return Object To JDK");
  details() = TypedSettings(domain);

  const std::vector<ValidController> valid = ValidateDomainControllers(*this);
  if (valid.empty()) {
    Log(kCourse, "ValidDCCount %d, validDC Not Found,Returned", 0);
    return {};
  }
  const std::optional<ValidController> chosen = ChooseControllerOfDomain(*this, valid);
  if (!chosen) return {};

  Log(kCourse, kRule);
  Log(kCourse, "Domain and DC's Checking Completed and Start Getting Domain details");
  details().ChooseDC(chosen->name, chosen->flags);
  Log(kCourse, "Final dcName is %ws and ldapDCPath is %ws", details().chosenDC, details().ldapDCPath);
  Properties result = DetailsReader(*this).Read();
  WarnUnlessAdministrator(*this);
  return result;
}

}  // namespace vekt
