#include "platform/directory/attribute_names.h"

#include <algorithm>

namespace vekt::directory {
namespace {

constexpr TextView kAllAttributes = u"*";
constexpr TextView kNoAttributes = u"1.1";
constexpr TextView kRangeOption = u";range=";

bool IsMadeOf(TextView text, TextView punctuation) {
  return std::ranges::all_of(text, [&](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || punctuation.contains(c);
  });
}

/// A plain option, or "range=5-9" or "range=5-*".
bool IsOption(const Text& option) {
  if (!StartsWithIgnoreCase(option, kRangeOption.substr(1))) return IsMadeOf(option, u"-");
  const Texts ends = Split(TextView(option).substr(kRangeOption.size() - 1), u'-');
  return ends.size() == 2 && ParseInteger(ends[0]) && (ends[1] == u"*" || ParseInteger(ends[1]));
}

}  // namespace

TextView WithoutOptions(TextView name) { return name.substr(0, name.find(u';')); }

bool IsAttributeName(TextView name) {
  const TextView type = WithoutOptions(name);
  if (type.empty() || !IsMadeOf(type, u"-._")) return false;
  return type == name || std::ranges::all_of(Split(name.substr(type.size() + 1), u';'), IsOption);
}

Names ToRequestedNames(const Names& names) {
  Names requested;
  for (const Text& name : names) {
    if (name != kAllAttributes && (!IsAttributeName(name) || EqualsIgnoreCase(name, kADsPath))) continue;
    if (ContainsIgnoreCase(requested, name)) continue;
    // Not every server understands "Range".
    const TextView type = WithoutOptions(name);
    requested.push_back(Concat(type, ToLower(TextView(name).substr(type.size()))));
  }
  if (requested.empty()) requested.emplace_back(kNoAttributes);
  return requested;
}

std::optional<uint32_t> TakeRangeOption(Text& name) {
  if (!name.contains(u';')) return std::nullopt;
  const size_t start = FindIgnoreCase(name, kRangeOption);
  if (start == Text::npos) return std::nullopt;

  const size_t length = std::min(name.find(u';', start + 1), name.size()) - start;
  const std::optional<int64_t> last = ParseInteger(GetTextAfterLast(TextView(name).substr(start, length), u'-'));
  name.erase(start, length);
  if (!last || *last >= UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(*last + 1);
}

Text WithRangeFrom(TextView name, uint32_t first) { return Concat(name, kRangeOption, ToDecimal(first), u"-*"); }

}  // namespace vekt::directory
