// The tabs of a user that show more than attributes as they are.
#pragma once

#include "search/views/view.h"

namespace vekt {

Tab AccountTab();
Tab TerminalServiceTab();
Tab DialInTab();
Tab LogonHoursTab();

}  // namespace vekt
