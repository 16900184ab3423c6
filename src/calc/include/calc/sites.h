// The geodesic between a design's two sites, from their coordinates.
#pragma once

#include "calc/geodesic.h"
#include "model/design.h"

// The inverse problem from the TX site to the RX site; for sites that are
// known (both typed).
inline geodesic sites_geodesic(const site_coordinates& s) {
  return geodesic_inverse(s.tx_lat_deg, s.tx_lon_deg, s.rx_lat_deg, s.rx_lon_deg);
}
