// The terrain page's printing: the picture page, the info view and the
// table view, each on rows 1 to 22 with its prompt on the command row; rows
// 24 and 25 stay free. Every figure comes from compute_terrain_figures.
#pragma once

#include <cstddef>

#include "model/design.h"

inline constexpr char terrain_prompt[] =
    "TERRAIN = <P>oint <F>ile <S>ites <D>EM <K> crit. <T>able <I>nfo <H>elp <Esc>: ";
inline constexpr char terrain_info_prompt[] = "INFO = <Esc> back: ";

// The rows of points the table view shows at a time, from row 4.
inline constexpr int table_rows = 19;

// Clears the screen and draws the whole page for d.
void print_terrain_page(const design& d);
// Every row of the page again, after an accepted entry.
void print_terrain_figures(const design& d);
// The page's command row, redrawn with a bell as the main prompt is.
void print_terrain_prompt();

// The info view, over the whole screen, and its prompt.
void print_terrain_info(const design& d);
void print_terrain_info_prompt();

// The table view from point first (held so that a screenful shows), and its
// prompt, which says which points are shown. Returns first as held.
std::size_t print_terrain_table(const design& d, std::size_t first);
void print_terrain_table_prompt(const design& d, std::size_t first);
