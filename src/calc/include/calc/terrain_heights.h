// The heights of the path at any distance, not only at the profile's
// points: what a drawing of the path needs between them. Miles and feet,
// as every terrain figure.
#pragma once

#include "calc/terrain.h"

struct path_heights {
  double los_ft;    // the line of sight
  double f1_ft;     // the full first Fresnel radius; 0 at the sites and beyond them
  double bulge_ft;  // the earth bulge at the criterion's K; 0 at the sites and beyond them
};

// At x_mi from TX, for criterion 0 a, 1 b, 2 c; in.length_mi > 0.
path_heights path_heights_at(const terrain_inputs& in, int criterion, double x_mi);
