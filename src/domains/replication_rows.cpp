#include "domains/replication_rows.h"

#include "base/dn.h"
#include "domains/error_legend.h"

namespace vekt {
namespace {

using replication::AttributeMetadata;
using replication::Neighbor;

Text GuidText(const Guid& guid) { return Concat(u"{", guid.ToBareString(), u"}"); }
Text SignedText(uint32_t number) { return ToDecimal(static_cast<int32_t>(number)); }

Text UsnText(int64_t usn) {
  Text text = ToDecimal(usn);
  Log(kCourse, "Dword Longlong %ws", text);
  return text;
}

/// Logs and starts the row at `index`. `identity` tells it from every other row of its report.
Properties NewRow(const Session& session, size_t index, TextView controller, TextView identity) {
  Log(kCourse, "ReplicationReports::Fetching replication property for Neighbor:%d", index + 1);
  Log(kCourse, "Object GUID: --> ");
  Log(kCourse, "%ws", identity);
  Properties row;
  row.PutList(u"DOMAIN_NAME", session.details().domainName);
  row.PutList(u"DEST_DC_DN", controller);
  row.PutList(u"OBJECT_GUID", identity);
  return row;
}

void Describe(const Neighbor& neighbor, const Properties& row) {
  row.PutList(u"NAMING_CONTEXT", neighbor.namingContext);
  row.PutList(u"SOURCE_DC_DN", GetContainerPartOfDN(neighbor.sourceDsaDn).value_or(Text()));
  row.PutList(u"SOURCE_DSA_DN", neighbor.sourceDsaDn);
  row.PutList(u"SOURCE_DSA_ADDRESS", neighbor.sourceDsaAddress);
  row.PutList(u"NAMING_CONTEXT_GUID", GuidText(neighbor.namingContextGuid));
  row.PutList(u"SOURCE_DSA_GUID", GuidText(neighbor.sourceDsaGuid));
  row.PutList(u"SOURCE_DSA_INVOCATION_GUID", GuidText(neighbor.sourceInvocationId));
  row.PutList(u"INTERSITE_TRANSPORT_GUID", GuidText(neighbor.transportGuid));
  row.PutList(u"LAST_OBJ_SYNCED_USN", UsnText(neighbor.lastSyncedUsn));
  row.PutList(u"LAST_SYNC_ATTEMPT", ToDecimal(neighbor.lastAttempt.ticks));
  row.PutList(u"LAST_SYNC_SUCCESS", ToDecimal(neighbor.lastSuccess.ticks));
  row.PutList(u"LAST_SYNC_RESULT", SignedText(neighbor.lastResult));
  row.PutList(u"DWORD_RESERVED", SignedText(neighbor.reserved));
  row.PutList(u"REPLICA_FLAGS", SignedText(neighbor.flags));
  row.PutList(u"CONSECUTIVE_SYNC_FAILURES", SignedText(neighbor.consecutiveFailures));
}

void Describe(const AttributeMetadata& metadata, const Properties& row) {
  row.PutList(u"ATTRIBUTE_NAME", metadata.attribute);
  row.PutList(u"SOURCE_DSA_DN", metadata.originatingDsaDn);
  row.PutList(u"SOURCE_DSA_INVOCATION_GUID", GuidText(metadata.originatingInvocationId));
  row.PutList(u"LAST_OBJ_SYNCED_USN", UsnText(metadata.localUsn));
  row.PutList(u"LAST_ORIG_TIME", ToDecimal(metadata.originatingTime.ticks));
  row.PutList(u"USN_ORIG_CHANGE", UsnText(metadata.originatingUsn));
  row.PutList(u"DW_VERSION", SignedText(metadata.version));
}

}  // namespace

void AddNeighborRows(const Session& session, std::span<const Neighbor> neighbors, TextView controller, FileTime now,
                     std::optional<uint32_t> lifetimeDays, const Listener& listener) {
  Log(kCourse, "DcName: %ws", controller);
  Log(kCourse, "Number of Neighbors: %d", neighbors.size());
  for (size_t index = 0; !listener.IsCompleted() && index < neighbors.size(); ++index) {
    const Neighbor& neighbor = neighbors[index];
    const Text identity = Concat(neighbor.namingContextGuid.ToBareString(), u"_", neighbor.sourceDsaGuid.ToBareString(),
                                 u"_", controller);
    const Properties row = NewRow(session, index, controller, identity);
    Describe(neighbor, row);
    const bool failing = neighbor.consecutiveFailures != 0;
    row.PutList(u"ERROR_LEGEND", ToDecimal(failing ? GetErrorLegend(neighbor.lastSuccess, now, lifetimeDays) : 0));
    Log(kDetail, "Before addrow");
    listener.AddRow(row);
    Log(kDetail, "After Add Row");
  }
}

void AddAttributeMetadataRows(const Session& session, std::span<const AttributeMetadata> attributes,
                              TextView controller, TextView dn, const Listener& listener) {
  Log(kCourse, "DcName: %ws", controller);
  Log(kCourse, "Number of attrributes: %d", attributes.size());
  for (size_t index = 0; !listener.IsCompleted() && index < attributes.size(); ++index) {
    const AttributeMetadata& metadata = attributes[index];
    const Properties row = NewRow(session, index, controller, Concat(metadata.attribute, u"_", dn, u"_", controller));
    row.PutList(u"OBJECT_DN", dn);
    Describe(metadata, row);
    listener.AddRow(row);
  }
}

}  // namespace vekt
