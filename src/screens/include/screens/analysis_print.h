// The analysis page's printing: its frame, and the figures in their fields.
#pragma once

// The command row of the page, and its prompt.
inline constexpr char page_prompt[] =
    "ANALYSIS = <T>errain <C>limate <R>ain rate <P>olarization <Esc> back: ";

// Clears the screen and draws the whole page from the figures as they stand.
void draw_page();
// Prints again what the analysis values change: the terrain and climate,
// the rain block and the totals. The clearance table does not change with them.
void page_figures();
