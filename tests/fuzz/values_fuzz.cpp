// SIDs, GUIDs, times, numbers and UTF-8, each from its bytes and from its text.

#include <algorithm>

#include "base/byte_stream.h"
#include "base/file_time.h"
#include "base/guid.h"
#include "base/sid.h"
#include "fuzz/target.h"

namespace vekt::fuzz {
namespace {

void CheckSid(ByteView bytes, TextView text) {
  if (const std::optional<Sid> sid = Sid::FromBytes(bytes)) {
    // FromBytes accepts extra bytes after the SID, so only the first ByteSize bytes of the input
    // can be compared.
    REQUIRE(std::ranges::equal(sid->ToBytes(), bytes.first(sid->ByteSize())));
    REQUIRE(Sid::Parse(sid->ToString()) == sid);
  }
  if (const std::optional<Sid> sid = Sid::Parse(text)) {
    REQUIRE(Sid::FromBytes(sid->ToBytes()) == sid);
    REQUIRE(Sid::Parse(sid->ToString()) == sid);
  }
}

void CheckGuid(ByteView bytes, TextView text) {
  if (const std::optional<Guid> guid = Guid::FromBytes(bytes)) REQUIRE(Guid::Parse(guid->ToString()) == guid);
  if (const std::optional<Guid> guid = Guid::Parse(text)) {
    // Parse may accept just the braced and the bare form, in upper or lower case. If it took other
    // text for a GUID, this would fail.
    REQUIRE(IsAnyOfIgnoreCase(text, {guid->ToString(), guid->ToBareString()}));
  }
}

void CheckTime(FileTime time) {
  const std::optional<FileTime> again = FileTime::FromCivil(time.ToCivil());
  const std::optional<FileTime> parsed = FileTime::Parse(time.ToGeneralizedTime());
  const int year = time.ToCivil().year;
  // Returning here also keeps negative ticks from the rounding below: -1 % kTicksPerMillisecond is
  // -1, which would round up to 0, while ToCivil rounds down to the last millisecond of 1600.
  if (time.ticks < 0 || year > 9999) {
    REQUIRE(!parsed);
    return;
  }
  REQUIRE(again == FileTime{time.ticks - time.ticks % FileTime::kTicksPerMillisecond});
  REQUIRE(again == FileTime::FromUnixMilliseconds(time.ToUnixMilliseconds()));
  // Generalized time is written in whole seconds, so a time 1.25 seconds after tick 0 must come
  // back as 1 second.
  REQUIRE(parsed == FileTime{time.ticks - time.ticks % FileTime::kTicksPerSecond});
}

void CheckNumber(int64_t number) {
  REQUIRE(ParseInteger(ToDecimal(number)) == number);
  // Seconds too large for ticks must saturate. If they wrapped, a positive number could land
  // before 1970.
  REQUIRE((FileTime::FromUnixSeconds(number).ticks < FileTime::kUnixEpoch) == (number < 0));
  CheckTime({number});
}

}  // namespace

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds = TextSeeds({u"S-1-5-21-1-2-4294967295-500", u"s-1-0xFFFFFFFFFFFF-0x1", u"BA",
                                        u"{bf967a86-0de6-11d0-a285-00aa003049e2}", u"20240229235959.123Z",
                                        u"491231235959-0130", u"-9223372036854775808", u"é€😀"});
  seeds.push_back(Sid(5, {32, 544}).ToBytes());
  return seeds;
}

void Check(ByteView input) {
  const Text text = AsText(input);
  CheckSid(input, text);
  CheckGuid(input, text);
  if (const std::optional<FileTime> time = FileTime::Parse(text)) CheckTime(*time);
  CheckNumber(static_cast<int64_t>(ByteReader(input).U64()));
  CheckNumber(LeadingInt64(text));

  // An overlong form, which could hide a "/" or a NUL, must not be read as the character.
  const Text decoded = FromUtf8Bytes(input);
  REQUIRE(decoded.contains(u'\uFFFD') || std::ranges::equal(ToUtf8Bytes(decoded), input));
  // AsText leaves an unpaired surrogate where FromUtf8Bytes leaves U+FFFD. Encoding turns the
  // surrogate into U+FFFD too, so both ways must end in the same text.
  REQUIRE(FromUtf8(ToUtf8(text)) == decoded);
}

}  // namespace vekt::fuzz
