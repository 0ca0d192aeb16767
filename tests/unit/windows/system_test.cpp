#include "platform/system.h"

#include <gtest/gtest.h>

#include "platform/windows/win32.h"

#include <objbase.h>

namespace vekt {
namespace {

bool InApartment() {
  ULONG_PTR token = 0;
  return SUCCEEDED(CoGetContextToken(&token));
}

TEST(ApartmentScope, LeavesOnlyWhatItEntered) {
  {
    const ApartmentScope outer(Apartment::Multithreaded);
    {
      const ApartmentScope refused(Apartment::SingleThreaded);
    }
    {
      const ApartmentScope nested(Apartment::Multithreaded);
    }
    {
      const ApartmentScope none(Apartment::None);
    }
    EXPECT_TRUE(InApartment());
  }
  EXPECT_FALSE(InApartment());
}

TEST(SystemMessage, IsOneLineOrAFailure) {
  const Result<Text> message = SystemMessage(win32::kAccessDenied);
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->starts_with(u"Access"));
  EXPECT_EQ(message->find_first_of(u"\r\n"), Text::npos);
  EXPECT_EQ(StatusOf(SystemMessage(0xE1234567)).code(), Code{ERROR_MR_MID_NOT_FOUND});
}

}  // namespace
}  // namespace vekt
