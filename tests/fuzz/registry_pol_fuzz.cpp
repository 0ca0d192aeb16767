// A GPO's "Registry.pol".

#include <algorithm>

#include "fuzz/target.h"
#include "platform/simulated/policy_files.h"

namespace vekt::fuzz {

using namespace simulated;

std::vector<Bytes> Seeds() {
  return {ToPolicyFile({}), ToPolicyFile({{u"Software\\A", u"b;]", {RegistryType{1}, ToUtf16Bytes(u"text")}},
                                          {u"Software\\A", u"**del.c", {RegistryType{4}, {1, 0, 0, 0}}},
                                          {u"Bare"}})};
}

void Check(ByteView input) {
  // Each file has one spelling: what parses is written back byte for byte, and with its last byte
  // gone it no longer parses. An empty input must be refused, or `size() - 1` would wrap round.
  if (const auto records = ParsePolicyFile(input)) {
    REQUIRE(std::ranges::equal(ToPolicyFile(*records), input));
    REQUIRE(!ParsePolicyFile(input.first(input.size() - 1)));
  }

  // No name and no data can end its own record.
  const Text name = Split(FromUtf16Bytes(input), u'\0').front();
  const Bytes data(input.begin(), input.end());
  const auto records = ParsePolicyFile(ToPolicyFile({{name, name, {RegistryType{3}, data}}}));
  REQUIRE(records && records->size() == 1);
  REQUIRE(records->front().key == name && records->front().valueName == name && records->front().value.data == data);
}

}  // namespace vekt::fuzz
