// A design as one JSON object on one line (JSON Lines): every link and
// analysis value and every figure, in the units the names say.
#pragma once

#include <string>

#include "model/design.h"

// Appends the design and a line end; file is the key file it came from.
void append_json(std::string& out, const design& d, const char* file);
