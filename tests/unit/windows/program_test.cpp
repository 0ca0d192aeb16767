#include "platform/program.h"

#include <gtest/gtest.h>

#include "platform/windows/win32.h"
// After <windows.h>.
#include <shellapi.h>

namespace vekt {
namespace {

TEST(QuoteArgument, ReachesTheProgramAsOneArgument) {
  for (const TextView argument : {u"", u"two words\t", u"say \"hi\"", u"\"\"", u"ends\\", u"ends\\\\", u"a\\b\\\\c",
                                  u"a\\\" /x \\\\\"", u"Büro 東京"}) {
    const Text line = Concat(u"program.exe ", QuoteArgument(argument), u" last");
    int count = 0;
    const LocalPointer<wchar_t*> parsed(CommandLineToArgvW(Wide(line), &count));
    ASSERT_EQ(count, 3) << ToUtf8(line);
    EXPECT_EQ(FromWide(parsed.get()[1]), argument);
  }
}

}  // namespace
}  // namespace vekt
