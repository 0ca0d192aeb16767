// What Java asks about the machine that it runs on.
#pragma once

#include <cstdint>

#include "core/session.h"

namespace vekt {

class LocalMachine : public Session {
 public:
  /// The identifier of a language, or with two zeros the system's default locale.
  int32_t GetLocaleID(int32_t primaryLanguage, int32_t sublanguage);
  /// In minutes: UTC = local time + bias.
  int64_t GetTimeZoneBias();
  /// An Integer for each version of the .NET Framework that the registry mentions.
  Properties GetDotNetFrameworkRegValue();
};

}  // namespace vekt
