#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"
#include "core/java/collections.h"
#include "platform/credentials.h"
#include "platform/directory/directory.h"

namespace vekt {

/// Where SIDs are turned into names. The numbers are Java's.
enum class AccountLookupStatus : int32_t { Local = 0, DomainController = 1, Disabled = 2 };

/// The connection of one call: what Java's connection Properties say, and the controller that was chosen.
struct ServerDetails {
  /// An absent key gives an empty text or list.
  static ServerDetails Read(const Properties& connection);

  /// Makes `name` the controller of all later binds, with the flags of the bind that reached it.
  void ChooseDC(TextView name, BindFlags flags);
  bool UsesEncryption() const { return (dwReserved & kUseEncryption) != 0; }

  Text domainName;
  Text domainDnsName;
  Text domainFlatName;
  Text domainSid;
  Text domainFunctionalLevel;
  Texts domainControllers;
  Texts globalCatalogs;
  Text defaultNamingContext;
  Text rootDomainNamingContext;
  Text schemaNamingContext;
  Text configurationNamingContext;
  AccountLookupStatus accountLookupStatus = AccountLookupStatus::DomainController;
  /// Whether Java asks for SSL. Whether the chosen controller gave it is UsesEncryption().
  bool ssl = false;

  Text userDomainName;
  /// These three are filled only when authentication is required. Otherwise the call works as the process.
  std::optional<Text> userName;
  Text userDistinguishedName;
  /// The network user name and the password, for every bind of the call.
  Credentials credentials;

  Text chosenDC;
  /// "LDAP://dc/" or "LDAP://dc:636/": how every bind path on the chosen controller begins.
  Text ldapDCPath;
  BindFlags dwReserved = kSecureAuthentication;
};

}  // namespace vekt
