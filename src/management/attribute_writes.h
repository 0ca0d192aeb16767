// Writes what AttributeSpec records describe. A list is one atomic modify, and an empty one succeeds without a request.
#pragma once

#include "core/session.h"
#include "management/attribute_spec.h"

namespace vekt {

/// One record as a change. Values of an unknown type are hresult::kInvalidArgument.
Result<Change> SetAttributes(const AttributeSpec& spec);
Result<Changes> SetAttributes(const AttributeSpecs& specs);

/// Reports a failure as "SEVERE" under `entryName`, without a key.
Status SetAttributeValues(const Session& session, const JavaValue& entryName, const DirectoryEntry& object,
                          const AttributeSpecs& specs);
/// These two leave the report to the caller. `startLine` takes the number of records and `loggedName`.
Status SetNewObjectAttributes(const DirectoryEntry& object, const AttributeSpecs& specs);
Status WriteAttributes(const DirectoryEntry& object, const AttributeSpecs& specs, NumberTextFormat startLine,
                       TextView loggedName);

/// Deletes each value with a write of its own, and warns of each failure. Gives the outcome of the last.
Status RemoveAttributeValues(const Session& session, const DirectoryEntry& object, TextView attribute,
                             const Texts& values);

}  // namespace vekt
