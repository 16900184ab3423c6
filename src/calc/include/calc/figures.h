// Every figure of a design, computed in one place from the link and analysis
// values: the screens, the reports and the analysis page only format these.
#pragma once

#include "calc/clearance.h"
#include "calc/link_budget.h"
#include "calc/reliability.h"

inline constexpr int profile_points = 11;  // 0 % to 100 % of the path, by tenths

struct figures {
  bool known;  // frequency and path are both known; nothing else is set until then
  budget b;
  clearance col[profile_points];  // the main screen's profile, 0 % first
  clear3 k3[profile_points];      // the clearance at three K factors
  multipath mp;
  rain rn;
  totals tot;
  double eirp_dbm;
  double eirp_dbw;
  dish tx_dish;
  dish rx_dish;
};

// From the link and analysis values as they stand.
figures figures_now();

// The point (0 to 10, tenths of the path from the transmit site) where the
// governing clearance, the lowest of the three criteria, is lowest over the
// whole path; the first from the transmit site on a tie.
int lowest_point(const figures& f);
