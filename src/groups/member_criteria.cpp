#include "groups/member_criteria.h"

#include <algorithm>

#include "core/references.h"
#include "platform/directory/user_flags.h"

namespace vekt {
namespace {

/// A contact is tested as a user. No other class meets any criterion.
constexpr TextView kTestedClasses[] = {u"user", u"contact", u"group", u"computer"};

std::optional<Text> GetAdministratorsGroupDN(const Session& session) {
  const Text path = session.QuietSIDBindPath(u"S-1-5-32-544");
  const Result<Reference> group = ReadReference(session, path);
  if (group) return group->dn;
  Log(kCourse, "Object Bind Failed,bind str: %ws,error code: %x", path, group.error());
  return std::nullopt;
}

/// `values` are those of the criterion's attribute.
using Test = bool (*)(const Session&, const Texts& values);

bool HasValue(const Session&, const Texts& values) { return !values.empty(); }

bool IsDisabled(const Session&, const Texts& flags) {
  return !flags.empty() && (LeadingInt64(flags.front()) & user_flag::kDisabled) != 0;
}

bool HoldsAdministrators(const Session& session, const Texts& groups) {
  const std::optional<Text> administrators = GetAdministratorsGroupDN(session);
  return administrators && ContainsIgnoreCase(groups, *administrators);
}

bool IsSecurityType(const Session&, const Texts& type) {
  return !type.empty() && static_cast<int32_t>(LeadingInt64(type.front())) < 0;
}

bool IsDistributionType(const Session& session, const Texts& type) {
  return !type.empty() && !IsSecurityType(session, type);
}

bool IsServer(const Session&, const Texts& system) { return !system.empty() && system.front().contains(u"Server"); }

bool IsWorkstation(const Session& session, const Texts& system) { return !IsServer(session, system); }

using ReadLine = FormatString<ArgKind::Number, ArgKind::Number>;
constexpr ReadLine kMailboxLine = "\tNo of Retrieved value is %d hr is %x in mailbox object filter";
constexpr ReadLine kMailEnabledLine = "\tNo of Retrieved value is %d hr is %x in mail enabled object filter";
constexpr ReadLine kManagedLine = "\tNo of Retrieved value is %d hr is %x in managed by filter";

struct Criterion {
  int32_t code;
  TextView objectClass;
  TextView attribute;
  Test test;
  ReadLine line;
};

constexpr Criterion kCriteria[] = {
    {1, u"user", u"userAccountControl", IsDisabled},
    {2, u"user", u"memberOf", HasValue},
    {3, u"user", u"memberOf", HoldsAdministrators},
    {4, u"user", u"homeMDB", HasValue, kMailboxLine},
    {5, u"user", u"targetAddress", HasValue, kMailEnabledLine},
    {6, u"group", u"managedBy", HasValue, kManagedLine},
    {7, u"group", u"groupType", IsSecurityType},
    {8, u"group", u"groupType", IsDistributionType},
    {9, u"computer", u"operatingSystem", IsWorkstation},
    {10, u"computer", u"operatingSystem", IsServer},
    {11, u"computer", u"managedBy", HasValue, kManagedLine},
    {12, u"user", u"targetAddress", HasValue, kMailEnabledLine},
};

const Criterion* FindCriterion(TextView code) {
  const Criterion* found = std::ranges::find(kCriteria, LeadingInt32(code), &Criterion::code);
  return found == std::end(kCriteria) ? nullptr : found;
}

bool CheckCriterion(const Session& session, TextView code, const Row& member) {
  const Criterion* criterion = FindCriterion(code);
  const Text objectClass = member.MostSpecificClass();
  const TextView testedAs = EqualsIgnoreCase(objectClass, u"contact") ? u"user" : TextView(objectClass);
  if (criterion == nullptr || !EqualsIgnoreCase(criterion->objectClass, testedAs)) return false;

  const Texts values = member.GetTexts(criterion->attribute);
  Log(kDetail, criterion->line, values.empty() ? 0 : 1, kOk);
  return criterion->test(session, values);
}

bool MeetsAny(const Session& session, const TextMap<Texts>& codesByClass, const Row& member) {
  const auto codes = codesByClass.find(member.MostSpecificClass());
  return codes != codesByClass.end() &&
         std::ranges::any_of(codes->second, [&](const Text& code) { return CheckCriterion(session, code, member); });
}

TextMap<Texts> ReadCodesByClass(const Properties& criteria, TextView key) {
  TextMap<Texts> codesByClass;
  const std::optional<Properties> given = criteria.Find<Properties>(key);
  if (!given) return codesByClass;
  for (const TextView objectClass : kTestedClasses) {
    if (std::optional<Texts> codes = given->Find<Texts>(objectClass)) codesByClass.emplace(objectClass, *codes);
  }
  return codesByClass;
}

}  // namespace

MemberCriteria::MemberCriteria(const Properties& criteria)
    : included_(ReadCodesByClass(criteria, u"INCLUDE")),
      excluded_(ReadCodesByClass(criteria, u"EXCLUDE")),
      reported_(criteria.Find<Texts>(u"CRITERIAS").value_or(Texts())) {}

Names MemberCriteria::Attributes() const {
  Names names;
  const auto addFor = [&](const Texts& codes) {
    for (const Text& code : codes) {
      if (const Criterion* criterion = FindCriterion(code)) names.emplace_back(criterion->attribute);
    }
  };
  addFor(reported_);
  for (const auto& [objectClass, codes] : included_) addFor(codes);
  for (const auto& [objectClass, codes] : excluded_) addFor(codes);
  return names;
}

bool MemberCriteria::IsIncluded(const Session& session, const Row& member) const {
  return MeetsAny(session, included_, member);
}

bool MemberCriteria::IsNotExcluded(const Session& session, const Row& member) const {
  return !MeetsAny(session, excluded_, member);
}

std::optional<Texts> MemberCriteria::GetMetCriteria(const Session& session, const Row& member) const {
  if (reported_.empty()) return std::nullopt;
  Texts met = reported_;
  std::erase_if(met, [&](const Text& code) { return !CheckCriterion(session, code, member); });
  return met;
}

}  // namespace vekt
