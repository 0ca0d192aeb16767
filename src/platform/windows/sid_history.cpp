#include "platform/sid_history.h"

#include "platform/windows/ds_binding.h"

namespace vekt {
namespace {

Result<DsCredentials> CredentialsFor(const MigratedAccount& account) {
  const auto& [user, password] = account.credentials;
  return MakeDsCredentials(user ? std::optional(DomainAccount{*user, account.domain, password}) : std::nullopt);
}

}  // namespace

SidHistoryOutcome AddSidHistory(const MigratedAccount& source, const MigratedAccount& target) {
  Result<DsCredentials> targetCredentials = CredentialsFor(target);
  if (!targetCredentials) return {SidHistoryStep::TargetCredentials, targetCredentials.error()};
  const Result<DsBinding> binding =
      DsBinding::Open(WideOrNull(target.controller), target.domain, *std::move(targetCredentials));
  if (!binding) return {SidHistoryStep::Bind, binding.error()};

  const Result<DsCredentials> sourceCredentials = CredentialsFor(source);
  if (!sourceCredentials) return {SidHistoryStep::SourceCredentials, sourceCredentials.error()};
  const DWORD added =
      DsAddSidHistoryW(binding->get(), 0, Wide(source.domain), Wide(source.name), WideOrNull(source.controller),
                       sourceCredentials->get(), Wide(target.domain), Wide(target.name));
  return {SidHistoryStep::Add, ToStatus(added)};
}

}  // namespace vekt
