// The clearance profile as a plain function of the link data: for each
// tenth of the path, the highest obstacle that leaves the line of sight
// cleared by 0.6 Fresnel zone and the earth bulge at K = 1.
#pragma once

struct clearance {
  float k;     // fraction of the path from the transmit site, 0 to 1
  float eb;    // earth bulge, feet
  float fz;    // 0.6 Fresnel radius, feet
  float clr;   // clear elevation, feet
  double los;  // height of the line of sight, feet, that clr is measured down from
};

// Column i, 1 to 11 (0 % to 100 %), from the link data as it stands;
// meaningful only once the frequency and the path length are known.
clearance clearance_at(int i);
