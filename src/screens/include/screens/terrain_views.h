// The terrain page's views, each over the saved page, which it gives back
// exactly as it was when Esc leaves it: the table of the points, the info
// view and the help.
#pragma once

#include "model/design.h"

// The table view: Up, Down, PgUp and PgDn scroll it; every other key but Esc
// does nothing.
void show_terrain_table(const design& d);
// The info view: the figures the picture page has no room for; Esc leaves.
void show_terrain_info(const design& d);
// The page's help, a page at a time: Enter, Down or PgDn forward, Up or PgUp
// back, Esc to leave.
void show_terrain_help();
