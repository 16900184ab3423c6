// The sites' part of a design as keys: S on the terrain page with the four
// coordinates, written so that they read back to the same doubles.
#pragma once

#include <string>

#include "model/design.h"

// Appends G, S and the four coordinates, then Esc, when d has sites; else
// nothing. Each coordinate is decimal degrees, the shortest that reads
// back to it. S sets the path: the design's keys put these before the path
// when a typed path replaced the sites' (it then marks them not used
// again) and after everything else when the sites set it.
void append_site_keys(std::string& out, const design& d);
