// The clearance profile as a plain function of the design: for each tenth
// of the path, the highest obstacle that leaves the line of sight cleared by
// 0.6 Fresnel zone and the earth bulge at K = 1.
#pragma once

#include "model/design.h"

struct clearance {
  float frac;    // fraction of the path from the transmit site, 0 to 1
  double miles;  // distance from the transmit site, path x frac
  float eb;      // earth bulge at K = 1, feet
  float fz;      // 0.6 Fresnel radius, feet
  float clr;     // clear elevation, feet
  double los;    // height of the line of sight, feet, that clr is measured down from
};

inline constexpr int profile_points = 11;  // 0 % to 100 % of the path, by tenths

// Column i, 1 to 11 (0 % to 100 %); meaningful only once the frequency and
// the path length are known.
clearance clearance_at(const design& d, int i);
// All eleven columns, 0 % first.
void clearance_profile(const design& d, clearance (&col)[profile_points]);
