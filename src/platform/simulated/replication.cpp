// Each record in "neighbors" is a Neighbor, and each in "metadata" an AttributeMetadata with its object's "dn". They
// have the fields of these types, and come in the order of their names. A synchronisation is entered in its neighbour,
// where "forced" tells how it was asked for. A check for lingering objects leaves its "reference" in "checks".
#include "platform/replication.h"

#include "platform/simulated/disk.h"
#include "platform/simulated/machine.h"

namespace vekt::replication {
namespace {

using simulated::Machine;
using simulated::Record;

constexpr Code kObjectNotFound = 8333;
constexpr Code kNoSuchReplica = 8452;

struct Stored {
  std::string file;
  Record record;
};

std::vector<Stored> RecordsIn(const Machine& machine, std::string_view folder) {
  std::vector<Stored> records;
  for (const Text& name : simulated::NamesIn(machine.PathOf(folder)).value_or(Texts())) {
    const std::string file = machine.PathOf(folder, simulated::Unescape(name));
    records.push_back({file, Record::Load(file)});
  }
  return records;
}

Text TextOf(const Record& record, TextView key) { return record.Get(key).value_or(Text()); }
Guid GuidOf(const Record& record, TextView key) { return Guid::Parse(TextOf(record, key)).value_or(Guid()); }

Neighbor ToNeighbor(const Record& record) {
  return {.namingContext = TextOf(record, u"namingContext"),
          .sourceDsaDn = TextOf(record, u"sourceDsaDn"),
          .sourceDsaAddress = TextOf(record, u"sourceDsaAddress"),
          .namingContextGuid = GuidOf(record, u"namingContextGuid"),
          .sourceDsaGuid = GuidOf(record, u"sourceDsaGuid"),
          .sourceInvocationId = GuidOf(record, u"sourceInvocationId"),
          .transportGuid = GuidOf(record, u"transportGuid"),
          .lastSyncedUsn = record.GetOr<int64_t>(u"lastSyncedUsn", 0),
          .lastAttempt = {record.GetOr<int64_t>(u"lastAttempt", 0)},
          .lastSuccess = {record.GetOr<int64_t>(u"lastSuccess", 0)},
          .lastResult = record.GetOr(u"lastResult", kOk),
          .reserved = record.GetOr(u"reserved", 0U),
          .flags = record.GetOr(u"flags", 0U),
          .consecutiveFailures = record.GetOr(u"consecutiveFailures", 0U)};
}

AttributeMetadata ToMetadata(const Record& record) {
  return {.attribute = TextOf(record, u"attribute"),
          .version = record.GetOr(u"version", 0U),
          .originatingDsaDn = TextOf(record, u"originatingDsaDn"),
          .originatingInvocationId = GuidOf(record, u"originatingInvocationId"),
          .originatingTime = {record.GetOr<int64_t>(u"originatingTime", 0)},
          .originatingUsn = record.GetOr<int64_t>(u"originatingUsn", 0),
          .localUsn = record.GetOr<int64_t>(u"localUsn", 0)};
}

}  // namespace

struct Binding::State {
  Machine machine;
};

Result<Binding> Binding::Open(const Text& controller, const Text& /*domain*/,
                              const std::optional<DomainAccount>& account) {
  const Result<Machine> machine =
      Machine::ReachByRpc(controller, "replication.bind", account ? account->LogonName() : Text());
  if (!machine) return Fail(machine.error());
  return Binding(std::make_unique<State>(*machine));
}

Binding::Binding(std::unique_ptr<State> state) : state_(std::move(state)) {}
Binding::Binding(Binding&&) noexcept = default;
Binding& Binding::operator=(Binding&&) noexcept = default;
Binding::~Binding() = default;

Result<std::vector<Neighbor>> Binding::Neighbors() const {
  if (Status status = state_->machine.Attempt("replication.neighbors"); !status.ok()) return Fail(status);
  std::vector<Neighbor> neighbors;
  for (const Stored& stored : RecordsIn(state_->machine, "neighbors")) neighbors.push_back(ToNeighbor(stored.record));
  return neighbors;
}

Result<std::vector<AttributeMetadata>> Binding::MetadataOf(const Text& dn) const {
  if (Status status = state_->machine.Attempt("replication.metadata", dn); !status.ok()) return Fail(status);
  std::vector<AttributeMetadata> attributes;
  for (const Stored& stored : RecordsIn(state_->machine, "metadata")) {
    if (EqualsIgnoreCase(TextOf(stored.record, u"dn"), dn)) attributes.push_back(ToMetadata(stored.record));
  }
  if (attributes.empty()) return Fail(kObjectNotFound);
  return attributes;
}

Status Binding::Synchronize(const Text& namingContext, const Guid& sourceDsa, bool force) const {
  if (Status status = state_->machine.Attempt("replication.synchronize", namingContext); !status.ok()) return status;
  for (auto& [file, record] : RecordsIn(state_->machine, "neighbors")) {
    const Neighbor neighbor = ToNeighbor(record);
    if (neighbor.sourceDsaGuid != sourceDsa || !EqualsIgnoreCase(neighbor.namingContext, namingContext)) continue;
    record.Set(u"lastResult", u"0");
    record.Set(u"consecutiveFailures", u"0");
    record.Set(u"forced", TruthText(force));
    return record.Save(file);
  }
  return kNoSuchReplica;
}

Status Binding::FindLingeringObjects(const Text& namingContext, const Guid& referenceDsa) const {
  if (Status status = state_->machine.Attempt("replication.verify", namingContext); !status.ok()) return status;
  Record check;
  check.Set(u"reference", referenceDsa.ToBareString());
  return check.Save(state_->machine.PathOf("checks", namingContext));
}

}  // namespace vekt::replication
