// The rows of the replication reports. Every value is a list of one String.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/java/listener.h"
#include "core/session.h"
#include "platform/replication.h"

namespace vekt {

void AddNeighborRows(const Session& session, std::span<const replication::Neighbor> neighbors, TextView controller,
                     FileTime now, std::optional<uint32_t> lifetimeDays, const Listener& listener);
void AddAttributeMetadataRows(const Session& session, std::span<const replication::AttributeMetadata> attributes,
                              TextView controller, TextView dn, const Listener& listener);

}  // namespace vekt
