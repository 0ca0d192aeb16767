// DNS names the candidates, and each is asked who it is with the anonymous "LDAP ping" that Windows uses too.
#include "platform/locator.h"

#include <arpa/nameser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/linux/ldap_handle.h"

namespace vekt {
namespace {

/// The suffix of this machine's full name stands for the domain that it has joined.
Text OwnDomain() {
  std::array<char, NI_MAXHOST> host{};
  const addrinfo hints{.ai_flags = AI_CANONNAME};
  addrinfo* found = nullptr;
  if (gethostname(host.data(), host.size() - 1) != 0 || getaddrinfo(host.data(), nullptr, &hints, &found) != 0)
    return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
  const Text fullName = FromUtf8(found->ai_canonname);
  return fullName.contains(u'.') ? fullName.substr(fullName.find(u'.') + 1) : Text();
}

class Resolver {
 public:
  Resolver() : ready_(res_ninit(&state_) == 0) {}
  Resolver(const Resolver&) = delete;
  Resolver& operator=(const Resolver&) = delete;
  ~Resolver() {
    if (ready_) res_nclose(&state_);
  }

  /// The targets of a service's records, the preferred ones first.
  Texts HostsOf(TextView service) {
    Bytes answer(NS_MAXMSG);
    const int size =
        ready_ ? res_nquery(&state_, ToUtf8(service).c_str(), ns_c_in, ns_t_srv, answer.data(), NS_MAXMSG) : -1;
    ns_msg message{};
    if (size < 0 || ns_initparse(answer.data(), size, &message) != 0) return {};

    constexpr int kTargetOffset = 6;  // After priority, weight and port.
    std::vector<std::pair<unsigned, Text>> targets;
    ns_rr record{};
    for (int index = 0; ns_parserr(&message, ns_s_an, index, &record) == 0; ++index) {
      std::array<char, NS_MAXDNAME> name{};
      if (record.type != ns_t_srv || record.rdlength <= kTargetOffset) continue;
      if (dn_expand(answer.data(), answer.data() + size, record.rdata + kTargetOffset, name.data(), NS_MAXDNAME) > 0) {
        targets.emplace_back(ns_get16(record.rdata), FromUtf8(name.data()));
      }
    }
    std::ranges::sort(targets);
    Texts hosts;
    for (auto& [priority, host] : targets) hosts.push_back(std::move(host));
    return hosts;
  }

 private:
  struct __res_state state_{};
  bool ready_;
};

/// What a controller says of itself, in the order of its answer.
struct Identity {
  Text forest;
  Text dnsDomain;
  Text dnsHost;
  Text flatDomain;
  Text flatHost;
};

std::optional<Identity> ParseIdentity(const berval& answer) {
  constexpr size_t kNamesOffset = 24;  // After the opcode, the flags and the domain's GUID.
  if (answer.bv_len < kNamesOffset) return std::nullopt;
  const auto* begin = reinterpret_cast<const unsigned char*>(answer.bv_val);
  const unsigned char* at = begin + kNamesOffset;

  Identity identity;
  for (Text* field :
       {&identity.forest, &identity.dnsDomain, &identity.dnsHost, &identity.flatDomain, &identity.flatHost}) {
    std::array<char, NS_MAXDNAME> name{};
    const int length = dn_expand(begin, begin + answer.bv_len, at, name.data(), NS_MAXDNAME);
    if (length < 0) return std::nullopt;
    at += length;
    *field = FromUtf8(name.data());
  }
  return identity;
}

std::optional<Identity> Ping(const Text& host) {
  const auto handle = ldap::Connect({host, ldap::kLdapPort});
  if (!handle) return std::nullopt;

  char attribute[] = "Netlogon";
  char* attributes[] = {attribute, nullptr};
  LDAPMessage* raw = nullptr;
  const int result =
      ldap_search_ext_s(handle->get(), "", LDAP_SCOPE_BASE, R"((&(NtVer=\06\00\00\00)(AAC=\00\00\00\00)))", attributes,
                        0, nullptr, nullptr, nullptr, 0, &raw);
  const ldap::Message reply(raw);
  LDAPMessage* entry = result == LDAP_SUCCESS ? ldap_first_entry(handle->get(), raw) : nullptr;
  if (entry == nullptr) return std::nullopt;

  const std::unique_ptr<berval*, decltype(&ldap_value_free_len)> values(
      ldap_get_values_len(handle->get(), entry, attribute), ldap_value_free_len);
  return values != nullptr && *values != nullptr ? ParseIdentity(**values) : std::nullopt;
}

std::optional<Identity> FirstToAnswer(const Texts& hosts) {
  for (const Text& host : hosts) {
    if (std::optional<Identity> identity = Ping(host)) return identity;
  }
  return std::nullopt;
}

Texts ControllersOf(Resolver& resolver, TextView domain) {
  return resolver.HostsOf(Concat(u"_ldap._tcp.dc._msdcs.", domain));
}

}  // namespace

Result<LocatedController> LocateController(const LocatorQuery& query) {
  if (query.computer.contains(u'\0') || query.domain.contains(u'\0')) return Fail(win32::kInvalidParameter);
  Resolver resolver;
  const auto controllerOf = [&](TextView domain) { return FirstToAnswer(ControllersOf(resolver, domain)); };

  std::optional<Identity> found;
  if (!query.computer.empty()) {
    found = Ping(GetTextAfterLast(query.computer, u'\\'));
    if (!found) return Fail(win32::kRpcServerUnavailable);
  } else if (!query.domain.contains(u'.')) {
    // DNS knows no flat names, so only that of the own domain is found.
    found = controllerOf(OwnDomain());
  }
  if (!query.domain.empty() && !(found && IsAnyOfIgnoreCase(query.domain, {found->dnsDomain, found->flatDomain}))) {
    found = controllerOf(query.domain);
  }
  if (found && query.globalCatalog) found = FirstToAnswer(resolver.HostsOf(u"_ldap._tcp.gc._msdcs." + found->forest));
  if (!found) return Fail(win32::kNoSuchDomain);

  const bool flat = query.form == LocatorQuery::Form::Flat;
  return LocatedController{.name = Concat(u"\\\\", flat ? found->flatHost : found->dnsHost),
                           .domain = flat ? found->flatDomain : found->dnsDomain};
}

}  // namespace vekt
