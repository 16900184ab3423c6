// A design as one JSON object on one line (JSON Lines): every link and
// analysis value and every figure, in the units the names say.
#pragma once

#include <string>

// Appends the design as it stands, and a line end.
void append_json(std::string& out);
