// The clocks the backends share: the calendar date and a monotonic time.
#pragma once

#include "console/backend.h"

namespace con {

// Today in the local time zone.
date local_today();
// Milliseconds on a clock that never jumps, for deadlines.
long long now_ms();

}  // namespace con
