// STAND-IN: see calc/terrain_figures_standin.h.
#include "calc/figures.h"

terrain_figures compute_terrain_figures(const design& d) {
  terrain_figures t{};
  const double l = profile_length_mi(d.profile, d.path);
  t.known = results_known(d) && !d.profile.empty() && l > 0;
  if (!t.known) return t;
  t.in = {d.profile.points(), l, d.frq, d.tx_elev, d.rx_elev, link_budget(d).fmrg};
  t.s = summarize_terrain(t.in);
  return t;
}

int shown_criterion(const design& d, const terrain_figures& t) {
  if (d.picture_criterion >= 0 && d.picture_criterion < criterion_count) return d.picture_criterion;
  if (t.known && t.s.governing.any) return t.s.governing.criterion;
  return 0;
}
