#include "platform/windows/paths.h"

#include <gtest/gtest.h>

namespace vekt {
namespace {

TEST(Paths, BareDriveIsNeverTheCurrentFolder) {
  const Text drive = FullPath(u".").value().substr(0, 2);

  EXPECT_TRUE(SystemPath(drive) == drive + u'\\');
  EXPECT_FALSE(FullPath(drive).has_value());
}

// Windows refuses a path beyond MAX_PATH without the prefix, though Wine takes one, so the form is what is checked.
TEST(Paths, ALongPathGetsTheVerbatimPrefix) {
  const Text name(250, u'n');
  const struct {
    Text path;
    Text system;
  } cases[] = {
      {uR"(C:\short)", uR"(C:\short)"},
      {uR"(\\server\share\short)", uR"(\\server\share\short)"},
      {Concat(uR"(C:\)", name), Concat(uR"(\\?\C:\)", name)},
      {Concat(uR"(\\server\share\)", name), Concat(uR"(\\?\UNC\server\share\)", name)},
      {Concat(uR"(\\?\C:\)", name), Concat(uR"(\\?\C:\)", name)},
  };
  for (const auto& [path, system] : cases) {
    EXPECT_TRUE(SystemPath(path) == system) << ToUtf8(path.substr(0, 20));
  }
}

}  // namespace
}  // namespace vekt
