// The recalculation after every accepted entry: link budget, then clearance.
#pragma once

void stl();
void profile();
