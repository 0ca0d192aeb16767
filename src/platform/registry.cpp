#include "platform/registry.h"

#include <algorithm>

namespace vekt {

Text RegistryValue::AsText() const {
  const Text text = FromUtf16Bytes(data);
  return text.substr(0, text.find(u'\0'));
}

Texts RegistryValue::AsTexts() const {
  Texts texts = Split(FromUtf16Bytes(data), u'\0');
  texts.erase(std::find(texts.begin(), texts.end(), Text()), texts.end());
  return texts;
}

uint64_t RegistryValue::AsNumber() const {
  uint64_t number = 0;
  for (size_t i = std::min(data.size(), sizeof number); i > 0; --i) number = number << 8 | data[i - 1];
  return number;
}

}  // namespace vekt
