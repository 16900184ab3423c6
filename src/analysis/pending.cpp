// The recalculation is not written yet.
#include "analysis/analysis.h"

void stl() {}
void profile() {}
