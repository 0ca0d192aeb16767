#include "platform/registry.h"

#include <gtest/gtest.h>

#include "platform/windows/win32.h"
#include "unit/scratch_folder.h"

namespace vekt {
namespace {

constexpr wchar_t kTestKey[] = L"VektWindowsTest";

class Registry : public testing::Test {
 protected:
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestKey); }

  /// Windows refuses a lasting key below one that a restart forgets, and Wine keeps that rule.
  static LSTATUS MakeLastingChild(const Text& path) {
    Owned<HKEY, RegCloseKey> child;
    return RegCreateKeyExW(HKEY_CURRENT_USER, Wide(path + u"\\Lasting"), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ,
                           nullptr, child.Out(), nullptr);
  }
};

TEST_F(Registry, MadeKeysOutlastARestart) {
  {
    Owned<HKEY, RegCloseKey> parent;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kTestKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ, nullptr,
                              parent.Out(), nullptr),
              ERROR_SUCCESS);
    Owned<HKEY, RegCloseKey> forgotten;
    ASSERT_EQ(RegCreateKeyExW(parent.get(), L"Forgotten", 0, nullptr, REG_OPTION_VOLATILE, KEY_READ, nullptr,
                              forgotten.Out(), nullptr),
              ERROR_SUCCESS);
  }
  ASSERT_EQ(MakeLastingChild(u"VektWindowsTest\\Forgotten"), ERROR_CHILD_MUST_BE_VOLATILE);

  ASSERT_EQ(CodeOf(RegistryKey::Local(RegistryRoot::CurrentUser).Create(u"VektWindowsTest\\Made\\Below")), 0U);
  EXPECT_EQ(MakeLastingChild(u"VektWindowsTest\\Made"), ERROR_SUCCESS);
  EXPECT_EQ(MakeLastingChild(u"VektWindowsTest\\Made\\Below"), ERROR_SUCCESS);
}

}  // namespace
}  // namespace vekt
