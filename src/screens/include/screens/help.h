// The help pager: four pages over the saved screen.
#pragma once

void help();
// The analysis page's own help, with the same keys.
void analysis_help();
// The terrain page's, likewise.
void terrain_help();
