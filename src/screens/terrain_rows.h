// What the terrain page's views are drawn with: a row written whole and
// cut at the end of the screen, the figures a view is drawn from, and the
// rows that name the link, which every view shows on rows 2 and 3.
#pragma once

#include <string>

#include "calc/terrain_figures.h"
#include "model/design.h"
#include "model/units.h"

namespace terrain_rows {

inline constexpr int width = 80;

// Row r cleared, then text written as it stands (every byte a glyph) and cut
// at the end of the row.
void put_row(int r, const char* text);
[[gnu::format(printf, 2, 3)]] void print_row(int r, const char* fmt, ...);

// What every view of the page is drawn from.
struct view {
  const design& d;
  terrain_figures t;
  bool metres;
  double unit;       // feet to the unit shown
  double dist_unit;  // miles to the distance unit shown
  const char* h;     // "ft" or "m"
  const char* x;     // "mi" or "km"
  // The figures of the whole path, or with points_only only those point by point.
  explicit view(const design& dd, bool points_only = false)
      : d(dd),
        t(points_only ? terrain_points_of(dd) : compute_terrain_figures(dd)),
        metres(dd.terrain_metric),
        unit(metres ? m_per_ft_shown : 1.0),
        dist_unit(metres ? km_per_mile_shown : 1.0),
        h(metres ? "m" : "ft"),
        x(metres ? "km" : "mi") {}
};

// Row 2: the label as the main screen shows it, and the frequency once the
// figures are known.
void print_label_row(const view& v);
// The profile's length and the two antenna elevations, with the length in
// both units (long) or in the page's (short), in a buffer of its own as
// every view draws it after every key.
struct link_line {
  char text[80];
};
link_line link_text(const view& v, bool both_units);

// A view over the whole screen begun: the screen cleared, the title on
// row 1, the label row, and the link on row 3 once the figures are known.
void print_view_head(const view& v, const char* title);

}  // namespace terrain_rows
