// The formats in which a GPO keeps its registry settings, its version and the extensions that it needs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/registry.h"

namespace vekt::simulated {

/// One record of a "Registry.pol". A key without values stands there with no name, type or data.
struct PolicyRecord {
  Text key;
  Text valueName;
  RegistryValue value;

  bool IsBareKey() const { return valueName.empty() && value.type == RegistryType::None && value.data.empty(); }
};

/// Anything truncated or malformed fails with win32::kInvalidData.
Result<std::vector<PolicyRecord>> ParsePolicyFile(ByteView bytes);
Bytes ToPolicyFile(const std::vector<PolicyRecord>& records);

/// A "GPT.INI" with this version, and its other lines as they were.
Bytes WithVersion(ByteView gptIni, uint32_t version);

/// Adds a pair to "[{extension}{snap-in}{snap-in}][...]", which clients read only as far as it is sorted.
Text WithExtension(TextView extensionNames, TextView extension, TextView snapIn);

}  // namespace vekt::simulated
