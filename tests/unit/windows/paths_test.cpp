#include "platform/windows/paths.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Paths, BareDriveIsNeverTheCurrentFolder) {
  const Text drive = FullPath(u".").value().substr(0, 2);

  EXPECT_TRUE(SystemPath(drive) == drive + u'\\');
  EXPECT_FALSE(FullPath(drive).has_value());
}

}  // namespace
}  // namespace vekt
