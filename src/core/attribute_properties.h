#pragma once

#include "base/status.h"
#include "core/java/collections.h"
#include "platform/directory/row.h"

namespace vekt {

/// Puts those of `names` that are texts or DNs under the server's spelling: one value as a String, several as a list.
/// When the read failed, or one of the attributes is missing, it logs that and puts nothing.
void FillAttributeProperties(const Result<Row>& object, const Names& names, const Properties& properties);

}  // namespace vekt
