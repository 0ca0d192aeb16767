#include "platform/program.h"

namespace vekt {

Text QuoteArgument(TextView argument) {
  // Backslashes are literal unless a quote follows them: then they count in pairs.
  Text quoted = u"\"";
  size_t backslashes = 0;
  for (const char16_t unit : argument) {
    if (unit == u'"') quoted.append(backslashes + 1, u'\\');
    backslashes = unit == u'\\' ? backslashes + 1 : 0;
    quoted += unit;
  }
  return quoted.append(backslashes, u'\\') + u'"';
}

}  // namespace vekt
