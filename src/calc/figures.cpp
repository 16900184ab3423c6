#include "calc/figures.h"

#include "model/analysis.h"
#include "model/link.h"
#include "model/units.h"

int lowest_point(const figures& f) {
  int low = 0;
  for (int i = 1; i < profile_points; ++i)
    if (f.k3[i].lowest < f.k3[low].lowest) low = i;
  return low;
}

figures figures_now() {
  figures f{};
  f.known = results_known();
  if (!f.known) return f;
  f.b = link_budget();
  for (int i = 0; i < profile_points; ++i) {
    f.col[i] = clearance_at(i + 1);
    f.k3[i] = clearance_3k(i + 1);
  }
  double fade = f.b.fmrg;  // as computed, not as rounded for the screen
  f.mp = multipath_outage(terrain_factor(terrain), climate_factor(climate), frq, path, fade);
  f.rn = rain_fade(frq, path * km_per_mile_shown, rain_rate, polarization, fade);
  f.tot = total_outage(f.mp, f.rn);
  f.eirp_dbm = eirp_dbm(tx_pwr, tx_ant, tx_line);
  f.eirp_dbw = f.eirp_dbm - 30;
  f.tx_dish = dish_for(tx_ant, frq);
  f.rx_dish = dish_for(rx_ant, frq);
  return f;
}
