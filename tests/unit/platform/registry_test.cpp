// What both sides of the registry facility promise. Only the seeding differs.
#include "platform/registry.h"

#include <algorithm>

#include "base/format.h"
#include "unit/scratch_folder.h"

#ifdef _WIN32
#include "platform/windows/win32.h"
#else
#include "unit/simulated/machines_test.h"
#endif

namespace vekt {
namespace {

#ifdef _WIN32
class RegistryTest : public testing::Test {
 protected:
  // The tests share one key in the real registry, so it is removed with everything below it after
  // each test.
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"VektTest"); }

  // Writes through the Windows API instead of the facility under test, so that reading is checked
  // independently of writing.
  static void Seed(const Text& key, const Text& name, RegistryType type, const Bytes& data) {
    Owned<HKEY, RegCloseKey> opened;
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, Wide(key), opened.Out()), ERROR_SUCCESS);
    RegSetValueExW(opened.get(), Wide(name), 0, static_cast<DWORD>(type), data.data(), static_cast<DWORD>(data.size()));
  }
};
#else
class RegistryTest : public MachinesTest {
 protected:
  // Stores the value as the simulated machine's files hold it: the type's number, a colon and the
  // data in hex.
  void Seed(const Text& key, const Text& name, RegistryType type, const Bytes& data) const {
    // Slashes within key names are escaped before backslashes become slashes: VektTest\text/html
    // turns into VektTest/text%2Fhtml. In the opposite order the separators would be escaped too.
    const Text folder = ReplaceAll(ReplaceAll(key, u"/", u"%2F"), u"\\", u"/");
    Set("localhost/registry/HKEY_CURRENT_USER/" + ToUtf8(folder) + "/:values", name,
        Format("%d:%ws", type, BytesToHexString(data)));
  }
};
#endif

TEST_F(RegistryTest, BrowsesKeysAndReadsValuesOfAnySize) {
  const Bytes large(100'000, 0xAB);
  // The length 7 takes in the terminating null, which AsText has to drop again.
  Seed(u"VektTest", u"", RegistryType::String, ToUtf16Bytes(TextView(u"défaut\0", 7)));
  Seed(u"VektTest", u"Large=Value", RegistryType::Binary, large);
  Seed(u"VektTest\\text/html", u"Count", RegistryType::Dword, {0xFF, 0xFF, 0xFF, 0xFF});

  const RegistryKey key = RegistryKey::Connect(u"", RegistryRoot::CurrentUser).value().Open(u"VEKTTEST").value();
  EXPECT_EQ(key.ListSubkeys().value().at(0).value(), u"text/html");
  // An empty path opens the key itself once more.
  const auto values = key.Open(u"").value().ListValues().value();
  ASSERT_EQ(values.size(), 2U);
  EXPECT_EQ(values[0].value().name, u"");
  EXPECT_EQ(values[1].value().name, u"Large=Value");
  EXPECT_EQ(values[1]->type, RegistryType::Binary);

  EXPECT_EQ(key.Read(u"").value().AsText(), u"défaut");
  EXPECT_TRUE(key.Read(u"large=value").value().data == large);
  const RegistryKey below = RegistryKey::Local(RegistryRoot::CurrentUser).Open(u"VektTest\\Text/HTML").value();
  // All 32 bits are set, so a number extended with its sign would come out as a different 64-bit
  // value.
  EXPECT_EQ(below.Read(u"count").value().AsNumber(), 0xFFFFFFFFU);

  EXPECT_EQ(CodeOf(key.Read(u"missing")), win32::kFileNotFound);
  EXPECT_EQ(CodeOf(key.Open(u"missing")), win32::kFileNotFound);
  // Two dots are an ordinary key name here, not a way up to the parent.
  EXPECT_EQ(CodeOf(key.Open(u"..")), win32::kFileNotFound);
}

TEST_F(RegistryTest, ChangesWhatIsBelowACreatedKey) {
  const RegistryKey root = RegistryKey::Local(RegistryRoot::CurrentUser).Create(u"VektTest").value();
  // Creates A on the way to B.
  ASSERT_TRUE(root.Create(u"A\\B").value().Write(u"Name", {RegistryType::Binary, {1}}).ok());
  {
    const RegistryKey key = root.Open(u"a\\b").value();
    // Replaces data and type together, under another spelling of the name, instead of adding a
    // second value.
    EXPECT_TRUE(key.Write(u"NAME", {RegistryType::Dword, {7, 0, 0, 0}}).ok());
    // Creating a key that exists opens it with its values kept.
    EXPECT_EQ(root.Create(u"A\\B").value().Read(u"name").value().AsNumber(), 7U);
    EXPECT_TRUE(key.DeleteValue(u"name").ok());
    EXPECT_EQ(key.DeleteValue(u"name").code(), win32::kFileNotFound);
  }
  // A still has the subkey B, and a key with subkeys is not deleted. Deleting A\B takes away only
  // B.
  EXPECT_EQ(root.DeleteKey(u"A").code(), win32::kAccessDenied);
  EXPECT_TRUE(root.DeleteKey(u"A\\B").ok());
  EXPECT_EQ(root.DeleteKey(u"A\\B").code(), win32::kFileNotFound);
}

// Windows' limits: 255 characters for a key's name, 16,383 for a value's.
TEST_F(RegistryTest, KeepsNamesAtTheirLongestAndEveryValueByteForByte) {
  const Text longKey(255, u'k');
  const RegistryKey root = RegistryKey::Local(RegistryRoot::CurrentUser).Create(u"VektTest").value();
  ASSERT_TRUE(root.Create(longKey).value().Write(u"", {RegistryType::Dword, {1, 0, 0, 0}}).ok());

  // Each value has a name of its own, the first 16,382 characters long.
  const RegistryValue written[] = {
      {RegistryType::String, ToUtf16Bytes(TextView(u"text\0", 5))},
      {RegistryType::ExpandString, ToUtf16Bytes(TextView(u"%TEMP%\0", 7))},
      {RegistryType::MultiString, ToUtf16Bytes(TextView(u"a\0bc\0\0", 6))},
      {RegistryType::Binary, {0, 1, 2}},
      {RegistryType::Binary, {}},
      {RegistryType::Dword, {0x78, 0x56, 0x34, 0x12}},
      {RegistryType::Qword, {1, 2, 3, 4, 5, 6, 7, 8}},
      {RegistryType{12}, {0xAB}},
  };
  // Derives the name's length from the value's place in the array: 16,382 for the first down to
  // 16,375 for the eighth. It must be given a reference to the array's own element, because a
  // copy's address would make the subtraction meaningless.
  const auto nameOf = [&](const RegistryValue& value) {
    return Text(16'382 - static_cast<size_t>(&value - written), u'v');
  };
  for (const RegistryValue& value : written) {
    ASSERT_TRUE(root.Write(nameOf(value), value).ok()) << static_cast<int>(value.type);
  }

  const auto subkeys = root.ListSubkeys().value();
  ASSERT_EQ(subkeys.size(), 1U);
  EXPECT_EQ(subkeys[0].value(), longKey);
  EXPECT_EQ(root.Open(longKey).value().Read(u"").value().data, (Bytes{1, 0, 0, 0}));

  const auto values = root.ListValues().value();
  // An exact count shows that no long names were cut short and merged into one.
  ASSERT_EQ(values.size(), std::size(written));
  for (const RegistryValue& value : written) {
    const Text name = nameOf(value);
    SCOPED_TRACE(name.size());
    const Result<RegistryValue> read = root.Read(name);
    EXPECT_EQ(read.value().type, value.type);
    EXPECT_EQ(read->data, value.data);
    // The listing's order is left open, so each value is searched for by name and type.
    EXPECT_TRUE(std::ranges::any_of(values, [&](const Result<RegistryValueName>& listed) {
      return listed && listed->name == name && listed->type == value.type;
    }));
  }
}

TEST(RegistryValueTest, StaysInsideDataThatLacksItsTerminators) {
  // The third byte is half a UTF-16 character and is dropped.
  EXPECT_EQ((RegistryValue{.data = {'a', 0, 'b'}}).AsText(), u"a");
  // The last text counts even without its terminator.
  EXPECT_EQ((RegistryValue{.data = {'a', 0, 0, 0, 'b', 0}}).AsTexts(), (Texts{u"a", u"b"}));
  // An empty text ends the list, so b is never reached.
  EXPECT_EQ((RegistryValue{.data = {'a', 0, 0, 0, 0, 0, 'b', 0}}).AsTexts(), Texts{u"a"});
  // Short data is read as little-endian: 1 + 2 * 256 = 0x201.
  EXPECT_EQ((RegistryValue{.data = {1, 2}}).AsNumber(), 0x201U);
  // Only eight of the nine bytes fit into the number; the rest is ignored.
  EXPECT_EQ((RegistryValue{.data = Bytes(9, 0xFF)}).AsNumber(), UINT64_MAX);
}

}  // namespace
}  // namespace vekt
