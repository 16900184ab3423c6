#include "crossings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "dem/profile.h"

namespace dem {

namespace {

// The whole turns that bring a longitude nearest the middle of g's span, in
// the grid's own count (-360 for 179.9 on W180, +360 for -100 on a raster
// of 0 to 360).
double turn_to(const grid_lines& g, double lon) {
  return 360 * std::round((0.5 * (g.west + g.east) - lon) / 360);
}

// The lines origin + i step within lo to hi that the coordinate a + t d
// reaches with t after `after` up to 1 (before 1 when last): each handed to
// put(t, line). False when there are more than a profile's points.
template <class Put>
bool lines_crossed(double origin, double step, double lo, double hi, double a, double d,
                   double after, bool last, Put put) {
  if (d == 0) return true;
  const double from = std::max(lo, std::min(a, a + d));
  const double to = std::min(hi, std::max(a, a + d));
  if (from > to) return true;
  const double first = std::ceil((from - origin) / step);
  const double end = std::floor((to - origin) / step);
  // A raster's geotransform may give any step: one so fine that the lines
  // overflow, or that adding 1 no longer moves the count, is too many too.
  if (!(end - first < static_cast<double>(max_intervals)) || !(std::fabs(first) < 0x1p52))
    return false;
  const int count = static_cast<int>(end - first) + 1;
  for (int k = 0; k < count; ++k) {
    const double line = origin + (first + k) * step;
    const double t = (line - a) / d;
    if (t > after && (last ? t < 1 : t <= 1)) put(t, line);
  }
  return true;
}

}  // namespace

bool crossings_of(const grid_lines& g, const stretch& s, double after, bool last,
                  std::vector<crossing>& out) {
  out.clear();
  if (!g.geographic) {
    if (!last && after < 1) out.push_back({1, s.lat + s.dlat, wrapped(s.lon + s.dlon)});
    return true;
  }
  const bool rows = lines_crossed(g.lat_origin, g.lat_step, g.south, g.north, s.lat, s.dlat, after,
                                  last, [&](double t, double lat) {
                                    out.push_back({t, lat, wrapped(s.lon + t * s.dlon)});
                                  });
  if (!rows) return false;
  // The grid counts longitude its own way round: E179 up to 180, W180 from
  // -180, so a stretch across the antimeridian meets each in its own count.
  const double turn = turn_to(g, s.lon);
  const bool columns = lines_crossed(g.lon_origin, g.lon_step, g.west, g.east, s.lon + turn, s.dlon,
                                     after, last, [&](double t, double lon) {
                                       out.push_back({t, s.lat + t * s.dlat, wrapped(lon - turn)});
                                     });
  if (!columns) return false;
  // A stretch crosses a line or two: sorted in place, by hand, as the
  // library's sort would call memmove for each of so few.
  for (std::size_t i = 1; i < out.size(); ++i) {
    const crossing x = out[i];
    std::size_t j = i;
    for (; j > 0 && out[j - 1].t > x.t; --j) out[j] = out[j - 1];
    out[j] = x;
  }
  return true;
}

double wrapped(double lon) {
  if (lon > 180) return lon - 360;
  if (lon < -180) return lon + 360;
  return lon;
}

bool within(const grid_lines& g, double lat, double lon) {
  if (!g.geographic) return true;
  if (!(lat >= g.south && lat <= g.north)) return false;
  lon += turn_to(g, lon);
  return lon >= g.west && lon <= g.east;
}

}  // namespace dem
