#include "platform/replication.h"

#include <bit>

#include "platform/windows/ds_binding.h"

namespace vekt::replication {
namespace {

template <DS_REPL_INFO_TYPE kType>
void FreeInfo(void* info) {
  DsReplicaFreeInfo(kType, info);
}

template <class Info, DS_REPL_INFO_TYPE kType>
Result<Owned<Info*, FreeInfo<kType>>> GetInfo(const DsBinding& binding, const wchar_t* object) {
  Owned<Info*, FreeInfo<kType>> info;
  const Status status = ToStatus(
      DsReplicaGetInfo2W(binding.get(), kType, object, nullptr, nullptr, nullptr, 0, 0, info.template OutAs<void*>()));
  if (!status.ok()) return Fail(status);
  if (!info) return Fail(win32::kInvalidData);
  return info;
}

Neighbor ToNeighbor(const DS_REPL_NEIGHBORW& entry) {
  return {.namingContext = FromWide(entry.pszNamingContext),
          .sourceDsaDn = FromWide(entry.pszSourceDsaDN),
          .sourceDsaAddress = FromWide(entry.pszSourceDsaAddress),
          .namingContextGuid = std::bit_cast<Guid>(entry.uuidNamingContextObjGuid),
          .sourceDsaGuid = std::bit_cast<Guid>(entry.uuidSourceDsaObjGuid),
          .sourceInvocationId = std::bit_cast<Guid>(entry.uuidSourceDsaInvocationID),
          .transportGuid = std::bit_cast<Guid>(entry.uuidAsyncIntersiteTransportObjGuid),
          .lastSyncedUsn = entry.usnLastObjChangeSynced,
          .lastAttempt = std::bit_cast<FileTime>(entry.ftimeLastSyncAttempt),
          .lastSuccess = std::bit_cast<FileTime>(entry.ftimeLastSyncSuccess),
          .lastResult = entry.dwLastSyncResult,
          .reserved = entry.dwReserved,
          .flags = entry.dwReplicaFlags,
          .consecutiveFailures = entry.cNumConsecutiveSyncFailures};
}

AttributeMetadata ToMetadata(const DS_REPL_ATTR_META_DATA_2& entry) {
  return {.attribute = FromWide(entry.pszAttributeName),
          .version = entry.dwVersion,
          .originatingDsaDn = FromWide(entry.pszLastOriginatingDsaDN),
          .originatingInvocationId = std::bit_cast<Guid>(entry.uuidLastOriginatingDsaInvocationID),
          .originatingTime = std::bit_cast<FileTime>(entry.ftimeLastOriginatingChange),
          .originatingUsn = entry.usnOriginatingChange,
          .localUsn = entry.usnLocalChange};
}

}  // namespace

struct Binding::State {
  DsBinding binding;
};

Result<Binding> Binding::Open(const Text& controller, const Text& domain, const std::optional<DomainAccount>& account) {
  Result<DsCredentials> credentials = MakeDsCredentials(account);
  if (!credentials) return Fail(credentials.error());
  Result<DsBinding> binding = DsBinding::Open(Wide(controller), domain, *std::move(credentials));
  if (!binding) return Fail(binding.error());
  return Binding(std::make_unique<State>(*std::move(binding)));
}

Binding::Binding(std::unique_ptr<State> state) : state_(std::move(state)) {}
Binding::Binding(Binding&&) noexcept = default;
Binding& Binding::operator=(Binding&&) noexcept = default;
Binding::~Binding() = default;

Result<std::vector<Neighbor>> Binding::Neighbors() const {
  const auto info = GetInfo<DS_REPL_NEIGHBORSW, DS_REPL_INFO_NEIGHBORS>(state_->binding, nullptr);
  if (!info) return Fail(info.error());
  std::vector<Neighbor> neighbors;
  for (const auto& entry : std::span(&(*info)->rgNeighbor[0], (*info)->cNumNeighbors)) {
    neighbors.push_back(ToNeighbor(entry));
  }
  return neighbors;
}

Result<std::vector<AttributeMetadata>> Binding::MetadataOf(const Text& dn) const {
  const auto info = GetInfo<DS_REPL_OBJ_META_DATA_2, DS_REPL_INFO_METADATA_2_FOR_OBJ>(state_->binding, Wide(dn));
  if (!info) return Fail(info.error());
  std::vector<AttributeMetadata> attributes;
  for (const auto& entry : std::span(&(*info)->rgMetaData[0], (*info)->cNumEntries)) {
    attributes.push_back(ToMetadata(entry));
  }
  return attributes;
}

Status Binding::Synchronize(const Text& namingContext, const Guid& sourceDsa, bool force) const {
  const auto source = std::bit_cast<UUID>(sourceDsa);
  return ToStatus(DsReplicaSyncW(state_->binding.get(), Wide(namingContext), &source, force ? DS_REPSYNC_FORCE : 0));
}

Status Binding::FindLingeringObjects(const Text& namingContext, const Guid& referenceDsa) const {
  const auto reference = std::bit_cast<UUID>(referenceDsa);
  return ToStatus(
      DsReplicaVerifyObjectsW(state_->binding.get(), Wide(namingContext), &reference, DS_EXIST_ADVISORY_MODE));
}

}  // namespace vekt::replication
