#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/status.h"
#include "base/text.h"

namespace vekt::simulated {

/// The form in which a simulated machine keeps its state: a UTF-8 file of "key=value" lines, in order. Keys ignore
/// case. A "%", a line end, a tab and a key's "=" are written as "%" and two hexadecimal digits.
class Record {
 public:
  /// A missing file is an empty record.
  static Record Load(const std::string& file);
  /// Makes the folders above the file. A reader sees the old record or the new one, never a mixture.
  Status Save(const std::string& file) const;

  std::optional<Text> Get(TextView key) const;
  std::optional<int64_t> GetNumber(TextView key) const;
  /// A number, enumerator or flag.
  template <class T>
  T GetOr(TextView key, T otherwise) const {
    return static_cast<T>(GetNumber(key).value_or(static_cast<int64_t>(otherwise)));
  }
  void Set(TextView key, TextView value);
  /// False when there was no such field.
  bool Remove(TextView key);

  const std::vector<std::pair<Text, Text>>& fields() const { return fields_; }

 private:
  std::vector<std::pair<Text, Text>> fields_;
};

/// Writes "%", control characters and the ASCII characters of `special` as "%" and two hexadecimal digits.
Text Escape(TextView text, TextView special = {});
Text Unescape(TextView text);

/// None for a missing file.
Texts ReadLines(const std::string& file);

}  // namespace vekt::simulated
