#include "platform/simulated/record.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "base/bytes.h"
#include "base/format.h"
#include "platform/simulated/disk.h"

namespace vekt::simulated {

Record Record::Load(const std::string& file) {
  Record record;
  for (const TextView line : ReadLines(file)) {
    const size_t equals = line.find(u'=');
    if (equals == TextView::npos) continue;
    record.fields_.emplace_back(Unescape(line.substr(0, equals)), Unescape(line.substr(equals + 1)));
  }
  return record;
}

Status Record::Save(const std::string& file) const {
  std::error_code error;
  std::filesystem::create_directories(ParentOf(file), error);
  const std::string draft = ParentOf(file) + "/:draft" + std::to_string(gettid());
  std::ofstream out(draft);
  for (const auto& [key, value] : fields_) out << ToUtf8(Concat(Escape(key, u"="), u"=", Escape(value), u"\n"));
  out.close();
  return out && rename(draft.c_str(), file.c_str()) == 0 ? Status() : LastDiskError();
}

std::optional<Text> Record::Get(TextView key) const {
  for (const auto& [name, value] : fields_) {
    if (EqualsIgnoreCase(name, key)) return value;
  }
  return std::nullopt;
}

std::optional<int64_t> Record::GetNumber(TextView key) const { return ParseInteger(Get(key).value_or(Text())); }

void Record::Set(TextView key, TextView value) {
  for (auto& [name, stored] : fields_) {
    if (!EqualsIgnoreCase(name, key)) continue;
    stored = value;
    return;
  }
  fields_.emplace_back(key, value);
}

bool Record::Remove(TextView key) {
  return std::erase_if(fields_, [&](const auto& field) { return EqualsIgnoreCase(field.first, key); }) > 0;
}

Text Escape(TextView text, TextView special) {
  Text escaped;
  for (const char16_t c : text) {
    const bool plain = c >= u' ' && c != u'%' && !special.contains(c);
    escaped += plain ? Text(1, c) : Format("%%%02X", int{c});
  }
  return escaped;
}

Text Unescape(TextView text) {
  Text plain;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::optional<Bytes> code = text[at] == u'%' ? HexStringToBytes(text.substr(at + 1, 2)) : std::nullopt;
    if (code && !code->empty()) {
      plain += char16_t{code->front()};
      at += 2;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

Texts ReadLines(const std::string& file) {
  Texts lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(FromUtf8(line));
  return lines;
}

}  // namespace vekt::simulated
