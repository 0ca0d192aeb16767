#include "reports/resultant_policy.h"

#include "groups/membership.h"
#include "reports/account_times.h"

namespace vekt {

PolicyDurations::PolicyDurations(int64_t domainDuration) : domain_(domainDuration == 0 ? kForever : domainDuration) {}

PolicyDurations PolicyDurations::Read(const ArrayList& policies, TextView key, int64_t domainDuration) {
  const Texts names = GetPropertyValuesFromList(policies, u"PSO_DIS_NAME");
  const Texts stored = GetPropertyValuesFromList(policies, key);
  PolicyDurations durations(domainDuration);
  for (size_t index = 0; index < names.size(); ++index) {
    durations.policies_.emplace(names[index], ParseStoredDuration(stored.at(index)));
  }
  return durations;
}

PolicyDurations PolicyDurations::Unending(const Texts& policies, int64_t domainDuration) {
  PolicyDurations durations(domainDuration);
  for (const Text& name : policies) durations.policies_.emplace(name, kForever);
  return durations;
}

std::optional<int64_t> PolicyDurations::For(const Row& user) const {
  const std::optional<Text> name = user.GetText(kResultantPolicy);
  if (!name) return domain_;
  const auto policy = policies_.find(*name);
  return policy == policies_.end() ? std::nullopt : std::optional(policy->second);
}

}  // namespace vekt
