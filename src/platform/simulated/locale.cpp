// The local machine's settings "localeId" and "timeZoneBias"; without them, American English and UTC.
#include "platform/locale.h"

#include "platform/simulated/machine.h"

namespace vekt {

using simulated::Machine;

uint32_t SystemDefaultLocaleId() {
  constexpr int64_t kAmericanEnglish = 0x409;
  return static_cast<uint32_t>(Machine::Local().Settings().GetNumber(u"localeId").value_or(kAmericanEnglish));
}

Result<int32_t> TimeZoneBias() {
  const Machine machine = Machine::Local();
  if (Status status = machine.Attempt("locale.timeZone"); !status.ok()) return Fail(status);
  return static_cast<int32_t>(machine.Settings().GetNumber(u"timeZoneBias").value_or(0));
}

}  // namespace vekt
