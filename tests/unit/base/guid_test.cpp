/*
 * Converts one GUID between its braced, bare and hex forms, and checks that near misses are
 * refused.
 */
#include "base/guid.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Guid, HasThreeTextForms) {
  const Guid guid = Guid::Parse(u"{01234567-89AB-CDEF-0123-456789ABCDEF}").value();
  // The first three fields are stored little-endian, so 01234567 becomes 67452301; the last eight
  // bytes keep their order.
  EXPECT_EQ(guid.ToHexString(), u"67452301ab89efcd0123456789abcdef");
  EXPECT_EQ(guid.ToString(), u"{01234567-89AB-CDEF-0123-456789ABCDEF}");
  EXPECT_EQ(guid.ToBareString(), u"01234567-89ab-cdef-0123-456789abcdef");
  EXPECT_EQ(Guid::Parse(guid.ToBareString()), guid);
}

TEST(Guid, RefusesOtherForms) {
  // The fourth text has the right length, but its first dash stands one place early.
  for (const TextView bad :
       {u"", u"{}", u"{01234567-89AB-CDEF-0123-456789ABCDEF", u"0123456-789AB-CDEF-0123-456789ABCDEF",
        u"01234567-89AB-CDEF-0123-456789ABCD--", u"01234567-89AB-CDEF-0123-456789ABCDEG"}) {
    EXPECT_EQ(Guid::Parse(bad), std::nullopt) << ToUtf8(bad);
  }
  EXPECT_EQ(Guid::FromBytes(Bytes(17)), std::nullopt);
}

}  // namespace
}  // namespace vekt
