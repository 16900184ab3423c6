#include "calc/clearance.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calc/path_geometry.h"
#include "model/link.h"

namespace {

// The height of the line between the antennas at fraction k. The elevation
// difference is cut to whole feet, toward zero, before it is scaled, and held
// in 16 bits: accepted elevations (0 to 6562 ft) always differ by less.
double sight_line(float k) {
  auto diff = static_cast<std::int16_t>(static_cast<int>(double{tx_elev} - rx_elev));
  int a = std::abs(diff);
  if (tx_elev > rx_elev) return tx_elev - double{k} * a;
  return double{k} * a + tx_elev;
}

}  // namespace

clearance clearance_at(int i) {
  clearance c{};
  c.k = static_cast<float>((i - 1) / 10.0);
  double d = path;
  double from_tx = d * c.k;      // miles from the transmit site
  double from_rx = d - d * c.k;  // miles from the receive site
  c.eb = static_cast<float>(earth_bulge_ft(from_tx, from_rx));
  c.fz = static_cast<float>(fresnel_06_ft(from_tx, from_rx, frq, d));
  c.los = sight_line(c.k);
  c.clr = static_cast<float>(c.los - c.fz - c.eb);
  return c;
}
