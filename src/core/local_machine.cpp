#include "core/local_machine.h"

#include <cstdio>

#include "platform/locale.h"
#include "platform/registry.h"

namespace vekt {
namespace {

constexpr int kSublanguageShift = 10;

struct Framework {
  TextView registryKey;
  TextView resultKey;
};

constexpr Framework kFrameworks[] = {
    {uR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\v4\Full)", u"DotNet_4_Full"},
    {uR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\v4\Client)", u"DotNet_4_Client"},
    {uR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\v3.5)", u"DotNet_3_5_Install"},
    {uR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\v3.0)", u"DotNet_3_Install"},
    {uR"(SOFTWARE\Microsoft\NET Framework Setup\NDP\v2.0.50727)", u"DotNet_2_Install"},
};

std::optional<int32_t> ReadRegistryDword(TextView path, TextView name) {
  constexpr Code kMoreData = 234;
  const Result<RegistryKey> key = RegistryKey::Local(RegistryRoot::LocalMachine).Open(path);
  if (!key) return std::nullopt;
  const Result<RegistryValue> value = key->Read(name);
  if (value && value->data.size() <= sizeof(int32_t)) return static_cast<int32_t>(value->AsNumber());
  std::printf("Error in connecting the registry : %d \n", static_cast<int>(value ? kMoreData : value.error().code()));
  return std::nullopt;
}

}  // namespace

int32_t LocalMachine::GetLocaleID(int32_t primaryLanguage, int32_t sublanguage) {
  if (primaryLanguage == 0 && sublanguage == 0) {
    const uint32_t locale = SystemDefaultLocaleId();
    Log(kCourse, "Getting Sytem Default LCID: %x ", locale);
    return static_cast<int32_t>(locale);
  }
  const auto language = static_cast<uint16_t>(sublanguage << kSublanguageShift | primaryLanguage);
  Log(kCourse, "Getting Configurable LCID: %x", language);
  return language;
}

int64_t LocalMachine::GetTimeZoneBias() {
  const Result<int32_t> bias = TimeZoneBias();
  if (!bias) {
    Log(kCourse, "Err in Getting TimeZone information,error: %d", bias.error());
    return 0;
  }
  Log(kCourse, "Getting TimeZone information,BIAS: %ld", *bias);
  return *bias;
}

Properties LocalMachine::GetDotNetFrameworkRegValue() {
  Properties installed;
  for (const auto& [registryKey, resultKey] : kFrameworks) {
    if (const auto value = ReadRegistryDword(registryKey, u"Install"))
      installed.Put(resultKey, JavaObject::Integer(*value));
  }
  return installed;
}

}  // namespace vekt
