// A design as a key file: the keys that, replayed from a fresh start,
// rebuild exactly this design.
#pragma once

#include <string>

#include "model/design.h"

// Appends one entry a line: every link value entered since the start or the
// last C, each in its internal unit with the digits that read back to the
// same single-precision value; the label when one was set; and the analysis
// values that differ from their defaults, on the analysis page, ending with
// Esc; then the terrain page's values (report/terrain_keys.h).
void append_design_keys(std::string& out, const design& d);
