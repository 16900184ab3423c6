#include "calc/clearance.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calc/path_geometry.h"

namespace {

// The height of the line between the antennas at fraction k. The elevation
// difference is cut to whole feet, toward zero, before it is scaled, and held
// in 16 bits: accepted elevations (0 to 6562 ft) always differ by less.
double sight_line(const design& d, float k) {
  auto diff = static_cast<std::int16_t>(static_cast<int>(double{d.tx_elev} - d.rx_elev));
  int a = std::abs(diff);
  if (d.tx_elev > d.rx_elev) return d.tx_elev - double{k} * a;
  return double{k} * a + d.tx_elev;
}

}  // namespace

clearance clearance_at(const design& d, int i) {
  clearance c;  // NOLINT(cppcoreguidelines-pro-type-member-init): every member is set
  float k = static_cast<float>((i - 1) / 10.0);  // the fraction of the path
  double miles = d.path;
  double from_tx = miles * k;          // miles from the transmit site
  double from_rx = miles - miles * k;  // miles from the receive site
  c.frac = k;
  c.miles = from_tx;
  c.eb = static_cast<float>(earth_bulge_ft(from_tx, from_rx));
  c.fz = static_cast<float>(fresnel_06_ft(from_tx, from_rx, d.frq, miles));
  c.los = sight_line(d, k);
  c.clr = static_cast<float>(c.los - c.fz - c.eb);
  return c;
}

void clearance_profile(const design& d, clearance (&col)[profile_points]) {
  for (int i = 0; i < profile_points; ++i) col[i] = clearance_at(d, i + 1);
}
