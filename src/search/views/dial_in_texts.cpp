#include "search/views/dial_in_texts.h"

#include <algorithm>

#include "base/format.h"

namespace vekt {
namespace {

Text FormatPrefixMask(int32_t prefixLength) {
  constexpr int32_t kAddressBits = 32;
  const int32_t hostBits = kAddressBits - std::clamp(prefixLength, 0, kAddressBits);
  return FormatFramedIPAddress(static_cast<uint32_t>(~uint64_t{0} << hostBits));
}

}  // namespace

Text FormatFramedIPAddress(uint32_t address) {
  return Format("%u.%u.%u.%u", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
}

Text FormatFramedRoute(TextView route) {
  const size_t slash = route.find(u'/');
  const TextView address = route.substr(0, slash);
  const size_t blank = route.find(u' ', slash);
  if (blank == TextView::npos) return Text(address);
  const Text prefixLength = ReplaceAll(route.substr(slash, blank - slash), u"/", u"");
  return Concat(address, u",", FormatPrefixMask(LeadingInt32(prefixLength)));
}

}  // namespace vekt
