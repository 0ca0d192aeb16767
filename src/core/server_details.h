#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "base/text.h"
#include "core/java/collections.h"
#include "platform/credentials.h"
#include "platform/directory/directory.h"

namespace vekt {

/// Where SIDs are turned into names. The numbers are Java's.
enum class AccountLookupStatus : int32_t { Local = 0, DomainController = 1, Disabled = 2 };

class ConnectionKey;

/// Thrown where work would build a base, a filter or a name from a key that the connection lacks. The frame reports it
/// (80070057, with the key as the entry's name) and the native returns its failure value.
struct MissingKey {
  /// Names the key below the place of the Properties that lack it.
  MissingKey(TextView name, const ArgumentPlace& connection) : key(name), where(connection) {
    where.path += Concat(u": ", name);
    where.isKey = true;
  }

  TextView key;
  ArgumentPlace where;
};

/// The connection of one call: what Java's connection Properties say, and the controller that was chosen.
struct ServerDetails {
  /// An absent key gives an empty text or list.
  static ServerDetails Read(const Properties& connection);

  /// Makes `name` the controller of all later binds, with the flags of the bind that reached it.
  void ChooseDC(TextView name, BindFlags flags);
  bool UsesEncryption() const { return (dwReserved & kUseEncryption) != 0; }
  /// The value of a key that the work cannot do without. One that is absent or empty throws MissingKey, so work that
  /// changes something asks for its keys before the first change.
  const Text& Require(ConnectionKey key) const;
  void Require(std::initializer_list<ConnectionKey> keys) const;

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

  /// Where the connection's Properties are among the native's arguments, so that a missing key is named there.
  ArgumentPlace origin{.argument = 0};

  Text chosenDC;
  /// "LDAP://dc/" or "LDAP://dc:636/": how every bind path on the chosen controller begins.
  Text ldapDCPath;
  BindFlags dwReserved = kSecureAuthentication;
};

/// A text key of the connection that some work needs beyond the keys of the bind. A name that is not one of them does
/// not compile.
class ConnectionKey {
 public:
  using Field = Text ServerDetails::*;

  // NOLINTNEXTLINE(google-explicit-constructor): the key stands in the code as the text that Java puts.
  template <size_t N>
  consteval ConnectionKey(const char16_t (&name)[N]) : name_(name, N - 1), field_(FieldOf(name_)) {}

  TextView name() const { return name_; }
  Field field() const { return field_; }

 private:
  static consteval Field FieldOf(std::u16string_view name) {
    constexpr std::pair<std::u16string_view, Field> kFields[] = {
        {u"DOMAIN_DNS_NAME", &ServerDetails::domainDnsName},
        {u"DOMAIN_FLAT_NAME", &ServerDetails::domainFlatName},
        {u"DOMAIN_SID", &ServerDetails::domainSid},
        {u"USER_DOMAIN_NAME", &ServerDetails::userDomainName},
        {u"ROOT_DOMAIN_NAMING_CONTEXT", &ServerDetails::rootDomainNamingContext},
        {u"SCHEMA_NAMING_CONTEXT", &ServerDetails::schemaNamingContext},
        {u"CONFIGURATION_NAMING_CONTEXT", &ServerDetails::configurationNamingContext},
    };
    for (const auto& [key, field] : kFields) {
      if (key == name) return field;
    }
    throw "not a text key of the connection";
  }

  TextView name_;
  Field field_;
};

inline const Text& ServerDetails::Require(ConnectionKey key) const {
  const Text& value = this->*key.field();
  if (value.empty()) throw MissingKey(key.name(), origin);
  return value;
}

inline void ServerDetails::Require(std::initializer_list<ConnectionKey> keys) const {
  for (const ConnectionKey key : keys) Require(key);
}

}  // namespace vekt
