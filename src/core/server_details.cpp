/*
 * Reads the connection Properties from Java into ServerDetails and later records the chosen
 * controller. Read fills the names and lists first and adds credentials only when authentication
 * is required; ChooseDC then sets the path prefix from which later binds are built.
 */
#include "core/server_details.h"

#include "core/java/log.h"

namespace vekt {
namespace {

Text NetworkUserName(const ServerDetails& details) {
  // A backslash or an @ marks a name that already carries its domain, so it is used unchanged.
  // Otherwise the domain is put in front: CORP and jdoe give CORP\jdoe.
  if (details.userDistinguishedName.find_first_of(u"\\@") != Text::npos) {
    Log(kDetail, "LogonName contains \\ or @ ->%ws", details.userDistinguishedName);
    return details.userDistinguishedName;
  }
  Text name = Concat(details.userDomainName, u"\\", details.userName.value_or(u""));
  Log(kDetail, "LogonName Not contains \\ or @ ->%ws", name);
  return name;
}

}  // namespace

ServerDetails ServerDetails::Read(const Properties& connection) {
  const auto text = [&](TextView key) { return connection.GetProperty(key).value_or(Text()); };
  const auto list = [&](TextView key) { return connection.Find<Texts>(key).value_or(Texts()); };

  ServerDetails details{
      .domainName = text(u"DOMAIN_NAME"),
      .domainDnsName = text(u"DOMAIN_DNS_NAME"),
      .domainFlatName = text(u"DOMAIN_FLAT_NAME"),
      .domainSid = text(u"DOMAIN_SID"),
      .domainFunctionalLevel = text(u"DOMAIN_FUNCTIONAL_LEVEL"),
      .domainControllers = list(u"DOMAIN_CONTROLLER_LIST"),
      .globalCatalogs = list(u"GC_LIST"),
      .defaultNamingContext = text(u"DEFAULT_NAMING_CONTEXT"),
      .rootDomainNamingContext = text(u"ROOT_DOMAIN_NAMING_CONTEXT"),
      .schemaNamingContext = text(u"SCHEMA_NAMING_CONTEXT"),
      .configurationNamingContext = text(u"CONFIGURATION_NAMING_CONTEXT"),
      .ssl = text(u"SSL") == u"true",
      .userDomainName = text(u"USER_DOMAIN_NAME"),
  };
  if (const ArgumentPlace* place = connection.Place()) details.origin = *place;
  // Without this key the lookup stays at its default, DomainController.
  if (const auto status = connection.Find<int32_t>(u"ACCOUNT_LOOKUP_STATUS")) {
    details.accountLookupStatus = static_cast<AccountLookupStatus>(*status);
  }
  if (IsTrue(text(u"IS_AUTHENTICATION_REQUIRED"))) {
    details.userName = text(u"USER_NAME");
    details.userDistinguishedName = text(u"USER_DISTINGUISHED_NAME");
    // NetworkUserName reads the two user fields from `details`, so they must be set before this.
    details.credentials = {.user = NetworkUserName(details), .password = text(u"PASSWORD")};
  }
  return details;
}

void ServerDetails::ChooseDC(TextView name, BindFlags flags) {
  chosenDC = name;
  dwReserved = flags;
  ldapDCPath = Concat(u"LDAP://", name, UsesEncryption() ? u":636/" : u"/");
}

}  // namespace vekt
