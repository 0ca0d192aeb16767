// What the directory layer takes apart in a server's reply: the BER of the paging control, and ranged attribute names.

#include <algorithm>

#include "base/byte_stream.h"
#include "fuzz/target.h"
#include "platform/directory/attribute_names.h"
#include "platform/directory/controls.h"

namespace vekt::fuzz {
namespace {

using namespace directory;

void CheckPaging(ByteView input) {
  const Bytes bytes(input.begin(), input.end());
  ldap::Control control = PagingControl(ByteReader(input).U32(), input);
  REQUIRE(NextPageCookie({ShowDeletedControl(), control}) == bytes);
  // A control that is cut short must not look like the last page.
  control.value.resize(ByteReader(input).U16() % control.value.size());
  REQUIRE(!NextPageCookie({control}));

  control.value = bytes;
  const std::optional<Bytes> cookie = NextPageCookie({control});
  REQUIRE(!cookie || cookie->empty() || !std::ranges::search(input, *cookie).empty());
}

void CheckRange(const Text& name) {
  Text plain = name;
  const std::optional<uint32_t> next = TakeRangeOption(plain);
  REQUIRE(WithoutOptions(plain) == WithoutOptions(name));
  if (!next) return;
  // Asking again from the first value would never end.
  REQUIRE(*next > 0);
  REQUIRE(!IsAttributeName(name) || IsAttributeName(WithRangeFrom(plain, *next)));
}

}  // namespace

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds = TextSeeds({u"member;range=0-1499", u"member;Range=4294967290-*;binary"});
  seeds.push_back(PagingControl(0, {}).value);
  seeds.push_back(PagingControl(1000, Bytes(130, 0x80)).value);
  return seeds;
}

void Check(ByteView input) {
  CheckPaging(input);
  CheckRange(AsText(input));
}

}  // namespace vekt::fuzz
