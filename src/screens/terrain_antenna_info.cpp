// The info view's second page: each antenna's ground, height above it,
// elevation and vertical angle, and for each criterion the raise that lifts
// both antennas alike.
#include <optional>

#include "calc/terrain_figures.h"
#include "calc/terrain_heights.h"
#include "calc/vertical_angle.h"
#include "console/number_format.h"
#include "screens/error_line.h"
#include "screens/template.h"
#include "screens/terrain_print.h"
#include "terrain_rows.h"

namespace {

using namespace terrain_rows;

void optional_cell(char* out, std::size_t size, int w, const std::optional<double>& v,
                   double unit) {
  if (v) {
    con::format(out, size, "%*.1f", w, *v * unit);
  } else {
    con::format(out, size, "%*s", w, "-");
  }
}

void print_antenna(int row, const char* name, const view& v, const site_height& s, float elev,
                   bool entered, const std::optional<double>& angle) {
  char ground[16], height[16], elevation[16], deg[16];
  optional_cell(ground, sizeof ground, 11, s.ground_ft, v.unit);
  optional_cell(height, sizeof height, 11, entered ? s.height_ft : std::nullopt, v.unit);
  optional_cell(elevation, sizeof elevation, 14,
                entered ? std::optional<double>(double{elev}) : std::nullopt, v.unit);
  if (angle) {
    con::format(deg, sizeof deg, "%13.4f", *angle);
  } else {
    con::format(deg, sizeof deg, "%13s", "-");
  }
  print_row(row, "  %-12s%s%s%s%s%s", name, ground, height, elevation, deg,
            s.below_ground && entered ? "  below ground" : "");
}

}  // namespace

void print_terrain_antenna_info(const design& d) {
  const view v(d);
  print_view_head(v,
                  "TERRAIN INFO +++ Antennas: Ground, Height, Vertical Angle, Both Raised Alike");
  const site_heights sites = site_heights_of(v.t.in);
  const bool both_entered = d.entered.tx_elev && d.entered.rx_elev;
  const std::optional<vertical_angles> a = d.entered.path && both_entered
                                               ? vertical_angles_of(d.path, d.tx_elev, d.rx_elev)
                                               : std::nullopt;
  // Each heading over its column, right-aligned as the figures are.
  char ground[16], height[16], elevation[16];
  con::format(ground, sizeof ground, "ground %s", v.h);
  con::format(height, sizeof height, "height %s", v.h);
  con::format(elevation, sizeof elevation, "elevation %s", v.h);
  print_row(4, "ANTENNAS      %11s%11s%14s%13s K=4/3, up +", ground, height, elevation,
            "angle deg");
  print_antenna(5, "TX", v, sites.tx, d.tx_elev, d.entered.tx_elev,
                a ? std::optional<double>(a->tx_deg) : std::nullopt);
  print_antenna(6, "RX", v, sites.rx, d.rx_elev, d.entered.rx_elev,
                a ? std::optional<double>(a->rx_deg) : std::nullopt);
  if (!v.t.known) {
    put_row(8, v.d.profile.empty()
                   ? "  No profile yet."
                   : "  No advice until the frequency and the path length are entered.");
    return;
  }
  print_row(8, "BOTH RAISED ALIKE: the raise %s, the heights above ground (elevations to enter)",
            v.h);
  const char* names[] = {"a", "b", "c", "all"};
  for (int k = 0; k <= criterion_count; ++k) {
    const shown_raise r = raise_as_shown(raised_advice_of(v.t.in, v.t.s, k), v.metres);
    char tx[16], rx[16];
    optional_cell(tx, sizeof tx, 6, r.tx_height, 1.0);
    optional_cell(rx, sizeof rx, 6, r.rx_height, 1.0);
    print_row(9 + k, "%-4s raised %6.1f: TX %s  RX %s  (%.1f/%.1f%s)", names[k], r.raise, tx, rx,
              r.tx_elev, r.rx_elev, r.above_limit ? "!" : "");
  }
}
