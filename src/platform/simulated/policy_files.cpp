#include "platform/simulated/policy_files.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/byte_stream.h"
#include "base/format.h"

namespace vekt::simulated {
namespace {

/// "PReg". Records follow the version as [key;name;type;size;data], with punctuation and names in UTF-16.
constexpr uint32_t kSignature = 0x67655250;
constexpr uint32_t kFormatVersion = 1;

constexpr size_t kGuidLength = 38;

void Expect(ByteReader& reader, char16_t punctuation) {
  if (reader.U16() != punctuation) reader.Fail();
}

Text ReadName(ByteReader& reader) {
  Text name;
  while (const char16_t unit = reader.U16()) name += unit;
  Expect(reader, u';');
  return name;
}

uint32_t ReadNumber(ByteReader& reader) {
  const uint32_t number = reader.U32();
  Expect(reader, u';');
  return number;
}

PolicyRecord ReadRecord(ByteReader& reader) {
  Expect(reader, u'[');
  PolicyRecord record{.key = ReadName(reader), .valueName = ReadName(reader)};
  record.value.type = static_cast<RegistryType>(ReadNumber(reader));
  const ByteView data = reader.Take(ReadNumber(reader));
  record.value.data.assign(data.begin(), data.end());
  Expect(reader, u']');
  return record;
}

}  // namespace

Result<std::vector<PolicyRecord>> ParsePolicyFile(ByteView bytes) {
  ByteReader reader(bytes);
  if (reader.U32() != kSignature || reader.U32() != kFormatVersion) reader.Fail();
  std::vector<PolicyRecord> records;
  while (!reader.rest().empty()) records.push_back(ReadRecord(reader));
  if (!reader.ok()) return Fail(win32::kInvalidData);
  return records;
}

Bytes ToPolicyFile(const std::vector<PolicyRecord>& records) {
  ByteWriter writer;
  writer.U32(kSignature).U32(kFormatVersion);
  for (const auto& [key, valueName, value] : records) {
    writer.Append(ToUtf16Bytes(Concat(u'[', key, u'\0', u';', valueName, u'\0', u';')));
    writer.U32(std::to_underlying(value.type)).U16(u';').U32(static_cast<uint32_t>(value.data.size())).U16(u';');
    writer.Append(value.data).U16(u']');
  }
  return writer.Finish();
}

Bytes WithVersion(ByteView gptIni, uint32_t version) {
  // One unit for each byte, as the file's code page is unknown.
  Texts lines = Split(Text(gptIni.begin(), gptIni.end()), u'\n');
  const Text versionLine = Format("Version=%u\r", version);
  const auto found = std::ranges::find_if(lines, [](TextView line) { return StartsWithIgnoreCase(line, u"Version="); });
  if (found != lines.end()) {
    *found = versionLine;
  } else {
    lines.insert(lines.begin(), {u"[General]\r", versionLine});
  }
  const Text text = Join(lines, u"\n");
  return Bytes(text.begin(), text.end());
}

Text WithExtension(TextView extensionNames, TextView extension, TextView snapIn) {
  std::map<Text, std::set<Text>> snapIns{{Text(extension), {Text(snapIn)}}};
  for (const Text& group : Split(ToUpper(extensionNames), u'[')) {
    if (group.size() < kGuidLength) continue;
    std::set<Text>& known = snapIns[group.substr(0, kGuidLength)];
    for (size_t at = kGuidLength; at + kGuidLength <= group.size(); at += kGuidLength) {
      known.insert(group.substr(at, kGuidLength));
    }
  }
  Text names;
  for (const auto& [guid, known] : snapIns) names += Concat(u'[', guid, Join({known.begin(), known.end()}, u""), u']');
  return names;
}

}  // namespace vekt::simulated
