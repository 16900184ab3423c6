// The main screen's half of a recalculation: the link budget, then the
// clearance profile, printed from the main screen's figures.
#pragma once

#include "calc/figures.h"

void stl(const main_figures& m);
void profile(const main_figures& m);
