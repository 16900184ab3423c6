// Whether a profile entry or a CSV text was taken, and if not why, in the
// words the page shows after "DATA ERROR: ". The text is held in the value,
// so a refusal allocates nothing.
#pragma once

#include "model/profile.h"

struct profile_status {
  bool ok = true;
  char text[160] = {};  // the message when refused, "" when taken
};

// The message for a point's ground or obstacle outside its limit, ground
// first; nullptr when both are inside. A value that is not a number is
// outside.
const char* height_limit_message(const profile_point& p);

// A refusal with its message formatted as printf formats it.
[[gnu::format(printf, 1, 2)]] profile_status refusal(const char* format, ...);
