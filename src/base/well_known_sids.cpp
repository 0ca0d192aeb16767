#include "base/well_known_sids.h"

#include <vector>

namespace vekt {
namespace {

struct FixedAlias {
  TextView alias;
  TextView sid;
};

struct RelativeAlias {
  TextView alias;
  uint32_t rid;
};

constexpr FixedAlias kFixedAliases[] = {
    {u"WD", u"S-1-1-0"},
    {u"CO", u"S-1-3-0"},
    {u"CG", u"S-1-3-1"},
    {u"OW", u"S-1-3-4"},
    {u"NU", u"S-1-5-2"},
    {u"IU", u"S-1-5-4"},
    {u"SU", u"S-1-5-6"},
    {u"AN", u"S-1-5-7"},
    {u"ED", u"S-1-5-9"},
    {u"PS", u"S-1-5-10"},
    {u"AU", u"S-1-5-11"},
    {u"RC", u"S-1-5-12"},
    {u"SY", u"S-1-5-18"},
    {u"LS", u"S-1-5-19"},
    {u"NS", u"S-1-5-20"},
    {u"WR", u"S-1-5-33"},
    {u"UD", u"S-1-5-84-0-0-0-0-0"},
    {u"AC", u"S-1-15-2-1"},
    {u"LW", u"S-1-16-4096"},
    {u"ME", u"S-1-16-8192"},
    {u"MP", u"S-1-16-8448"},
    {u"HI", u"S-1-16-12288"},
    {u"SI", u"S-1-16-16384"},
    {u"AS", u"S-1-18-1"},
    {u"SS", u"S-1-18-2"},
};
constexpr RelativeAlias kBuiltinAliases[] = {
    {u"BA", 544}, {u"BU", 545}, {u"BG", 546}, {u"PU", 547}, {u"AO", 548}, {u"SO", 549}, {u"PO", 550}, {u"BO", 551},
    {u"RE", 552}, {u"RU", 554}, {u"RD", 555}, {u"NO", 556}, {u"MU", 558}, {u"LU", 559}, {u"IS", 568}, {u"CY", 569},
    {u"ER", 573}, {u"CD", 574}, {u"RA", 575}, {u"ES", 576}, {u"MS", 577}, {u"HA", 578}, {u"AA", 579}, {u"RM", 580},
};
constexpr RelativeAlias kDomainAliases[] = {
    {u"LA", 500}, {u"LG", 501}, {u"DA", 512}, {u"DU", 513}, {u"DG", 514}, {u"DC", 515}, {u"DD", 516},
    {u"CA", 517}, {u"PA", 520}, {u"CN", 522}, {u"AP", 525}, {u"KA", 526}, {u"RS", 553},
};
constexpr RelativeAlias kForestAliases[] = {{u"RO", 498}, {u"SA", 518}, {u"EA", 519}, {u"EK", 527}};

struct AliasScope {
  std::optional<Sid> domain;
  std::span<const RelativeAlias> aliases;
};

std::vector<AliasScope> ScopesOf(const AliasDomains& domains) {
  return {{well_known::BuiltinDomain(), kBuiltinAliases},
          {domains.domain, kDomainAliases},
          {domains.forestRoot ? domains.forestRoot : domains.domain, kForestAliases}};
}

}  // namespace

std::optional<Sid> SidOfAlias(TextView alias, const AliasDomains& domains) {
  for (const FixedAlias& fixed : kFixedAliases) {
    if (EqualsIgnoreCase(fixed.alias, alias)) return Sid::Parse(fixed.sid);
  }
  for (const auto& [domain, aliases] : ScopesOf(domains)) {
    for (const RelativeAlias& relative : aliases) {
      if (domain && EqualsIgnoreCase(relative.alias, alias)) return domain->WithRid(relative.rid);
    }
  }
  return std::nullopt;
}

std::optional<TextView> AliasOfSid(const Sid& sid, const AliasDomains& domains) {
  const Text text = sid.ToString();
  for (const FixedAlias& fixed : kFixedAliases) {
    if (fixed.sid == text) return fixed.alias;
  }
  for (const auto& [domain, aliases] : ScopesOf(domains)) {
    for (const RelativeAlias& relative : aliases) {
      if (relative.rid == sid.Rid() && domain == sid.Domain()) return relative.alias;
    }
  }
  return std::nullopt;
}

}  // namespace vekt
