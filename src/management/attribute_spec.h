// The records in which Java describes writes. Reading them throws BadArgument, so it is done before the first change.
#pragma once

#include <optional>
#include <vector>

#include "core/java/collections.h"
#include "platform/directory/directory.h"

namespace vekt {

/// A list argument that may be null, which counts as empty.
using OptionalList = std::optional<ArrayList>;

/// One attribute to clear, replace, append to or delete from.
struct AttributeSpec {
  static AttributeSpec Read(const Properties& record);

  Text name;
  ValueType type = ValueType::Invalid;
  Change::Kind control = Change::Kind::Replace;
  uint32_t count = 0;
  /// The values as Java gave them. The type says which of the three is used.
  Texts texts;
  std::vector<int64_t> numbers;
  Bytes octets;
};
using AttributeSpecs = std::vector<AttributeSpec>;

/// Bits to set in an integer attribute, and then bits to keep. Both are decimal texts.
struct FlagSpec {
  static FlagSpec Read(const Properties& record);

  Text name;
  /// One for each value of the attribute.
  Texts orValues;
  std::optional<Text> andMask;
};
using FlagSpecs = std::vector<FlagSpec>;

/// The same for a property of the WinNT provider.
struct WinNTSpec {
  static WinNTSpec Read(const Properties& record);

  Text name;
  uint32_t count = 0;
  /// Only records of the type "case-ignore string" are applied.
  bool applies = false;
  std::optional<Text> orValue;
  std::optional<Text> andMask;
};
using WinNTSpecs = std::vector<WinNTSpec>;

/// One terminal-services setting.
struct TerminalSpec {
  static TerminalSpec Read(const Properties& record);

  Text name;
  Text value;
};
using TerminalSpecs = std::vector<TerminalSpec>;

template <class Spec>
std::vector<Spec> ReadSpecs(const OptionalList& records) {
  std::vector<Spec> specs;
  for (size_t index = 0, size = records ? records->Size() : 0; index < size; ++index) {
    specs.push_back(Spec::Read(records->Get<Properties>(index)));
  }
  return specs;
}

inline Texts ReadTexts(const OptionalList& list) { return list ? list->As<Texts>() : Texts(); }

/// The value of the list's first record, if there is one.
std::optional<Text> ReadFirstValue(const OptionalList& records);

/// Whether Java gives the values of this type as Strings.
bool IsGivenAsText(ValueType type);

}  // namespace vekt
