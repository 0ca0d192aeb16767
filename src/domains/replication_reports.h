#pragma once

#include <cstdint>
#include <optional>

#include "core/java/lingering_object_details.h"
#include "core/java/listener.h"
#include "core/report_base.h"

namespace vekt {

/// Replication, clocks and lingering objects of the domain controllers that Java names. A controller, object or naming
/// context that fails never keeps the others from their turn.
class ReplicationReports : public ReportBase {
 public:
  /// A row for each inbound partner of each controller. `dnsNames` gives the names to try after a failed bind.
  void GetReplicationStatus(const Texts& controllers, const Properties& dnsNames, const Listener& listener) const;
  /// A row for each attribute of each object on each controller.
  void GetObjectReplicationStatus(const Texts& controllers, const Texts& objects, const Listener& listener) const;
  void TriggerReplication(const Text& destination, const std::optional<Text>& dnsName, const Texts& namingContexts,
                          const Text& sourceDsaGuid, bool force) const;

  /// The halves "high" and "low" of the controller's clock as a FILETIME, each a Long; empty after a failure.
  Properties GetDCSystemTime(const Text& controller) const;
  void SyncDCTime(const Text& controller, int32_t flags) const;

  /// Has each controller write its lingering objects to its event log, from which the next two read.
  void TriggerLingeringObjects(const ArrayList& checks) const;
  void GetLingeringObjects(const LingeringObjectDetails& details) const;
  void GetLingeringObjectCompletionStatus(const LingeringObjectDetails& details) const;
  void DeleteLingeringObject(const Text& controller, const Text& value) const;

 private:
  void ReadLingeringObjectEvents(const LingeringObjectDetails& details, const Text& query) const;
};

}  // namespace vekt
