// The terrain page, opened by G at the main prompt: the ground under the
// path, whether the beam clears it at each criterion, the diffraction loss
// and the antenna heights that clear.
#pragma once

#include "screens/page.h"

extern const page terrain_page;

// What Esc gives the loop to leave the page with: the main screen given back
// and its values printed again, since a profile read with no path entered
// sets the path.
inline constexpr int leave_with_main_values = 1;
