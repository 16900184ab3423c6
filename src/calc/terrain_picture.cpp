#include "calc/terrain_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "model/units.h"
#include "terrain_frame.h"

using terrain_detail::inv_k;
using terrain_detail::path_frame;

namespace {

// What the points inside one column give it.
struct column_points {
  bool any;
  double ground;      // the highest ground, ft
  double top;         // the highest top, ft
  std::size_t first;  // the first and last point inside
  std::size_t last;
};

double top_of(const profile_point& p, double l) {
  // A site's obstacle is ignored.
  return p.x_mi > 0 && p.x_mi < l ? p.ground_ft + p.obstacle_ft : p.ground_ft;
}

int row_of(double h, double hi, double row) {
  double r = std::floor((hi - h) / row);
  if (!(r > 0)) return 0;
  return r < picture_rows - 1 ? static_cast<int>(r) : picture_rows - 1;
}

}  // namespace

picture_cell picture_cell_of(const terrain_picture& pic, const terrain_inputs& in, double x_mi,
                             double h_ft) {
  const path_frame fr(in);
  const double l = in.length_mi;
  const int j =
      std::clamp(static_cast<int>(std::floor(x_mi * picture_columns / l)), 0, picture_columns - 1);
  const double bulge = x_mi > 0 && x_mi < l ? fr.bulge1(x_mi) * inv_k[pic.criterion] : 0.0;
  const double unit = pic.metres ? m_per_ft_shown : 1.0;
  return {j, row_of((h_ft + bulge) * unit, pic.hi, pic.row)};
}

namespace {

// Each point inside the path into its column: the highest ground and top
// there, and the first and last point. How many columns have a point.
int bin_points(std::span<const profile_point> pts, double l,
               column_points (&cols)[picture_columns]) {
  const double per_mile = picture_columns / l;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const profile_point& p = pts[i];
    if (!(p.x_mi >= 0 && p.x_mi <= l)) continue;
    const int j = std::min(static_cast<int>(p.x_mi * per_mile), picture_columns - 1);
    column_points& c = cols[j];
    const double top = top_of(p, l);
    if (!c.any) {
      c = {true, p.ground_ft, top, i, i};
    } else {
      c.ground = std::max(c.ground, p.ground_ft);
      c.top = std::max(c.top, top);
      c.last = i;
    }
  }
  int filled = 0;
  for (const column_points& c : cols) filled += c.any ? 1 : 0;
  return filled;
}

// Each column's ground, top, ray and zone in the unit shown, with the
// earth's bulge at the criterion's K; an empty column takes them between
// the nearest points on either side, or level with the one there is.
void column_heights(const terrain_inputs& in, const column_points (&cols)[picture_columns],
                    terrain_picture& pic) {
  const std::span<const profile_point> pts = in.points;
  const double l = in.length_mi;
  // The nearest point before each empty column, and after it.
  std::size_t before[picture_columns];
  bool has_before[picture_columns];
  bool seen = false;
  std::size_t last = 0;
  for (int j = 0; j < picture_columns; ++j) {
    has_before[j] = seen;
    before[j] = last;
    if (cols[j].any) {
      seen = true;
      last = cols[j].last;
    }
  }
  const path_frame fr(in);
  const double unit = pic.metres ? m_per_ft_shown : 1.0;
  const double xc = terrain_criteria[pic.criterion].f1_fraction;
  seen = false;
  std::size_t next = 0;
  for (int j = picture_columns - 1; j >= 0; --j) {
    const column_points& c = cols[j];
    const double x = (j + 0.5) * l / picture_columns;
    double ground = c.ground;
    double top = c.top;
    if (!c.any) {
      const profile_point& a = pts[has_before[j] ? before[j] : next];
      const profile_point& b = pts[seen ? next : before[j]];
      const double u = b.x_mi > a.x_mi ? (x - a.x_mi) / (b.x_mi - a.x_mi) : 0;
      ground = a.ground_ft + u * (b.ground_ft - a.ground_ft);
      top = top_of(a, l) + u * (top_of(b, l) - top_of(a, l));
    } else {
      seen = true;
      next = c.first;
    }
    const double bulge = fr.bulge1(x) * inv_k[pic.criterion];
    const double ray = fr.los(x);
    picture_column& pc = pic.col[j];
    pc.ground = (ground + bulge) * unit;
    pc.top = (top + bulge) * unit;
    pc.ray = ray * unit;
    pc.zone = (ray - xc * fr.f1(x)) * unit;
    pc.ray_in_ground = ray < top + bulge;
  }
}

// The scale, from the lowest ground to the highest ray or top on tens,
// and each column's rows on it.
void scale_rows(terrain_picture& pic) {
  double hi = -std::numeric_limits<double>::infinity();
  double lo = std::numeric_limits<double>::infinity();
  for (const picture_column& pc : pic.col) {
    hi = std::max({hi, pc.ray, pc.top});
    lo = std::min(lo, pc.ground);
  }
  pic.hi = std::ceil(hi / 10) * 10;
  pic.lo = std::floor(lo / 10) * 10;
  if (!(pic.hi > pic.lo)) pic.hi = pic.lo + 10;  // all level on a multiple of 10
  pic.row = (pic.hi - pic.lo) / picture_rows;
  for (picture_column& pc : pic.col) {
    pc.ground_row = row_of(pc.ground, pic.hi, pic.row);
    pc.top_row = row_of(pc.top, pic.hi, pic.row);
    pc.ray_row = row_of(pc.ray, pic.hi, pic.row);
    pc.zone_row = row_of(pc.zone, pic.hi, pic.row);
  }
}

}  // namespace

terrain_picture terrain_picture_of(const terrain_inputs& in, int criterion, bool metres) {
  terrain_picture pic{};
  pic.criterion = criterion;
  pic.metres = metres;
  const double l = in.length_mi;
  pic.length = metres ? l * km_per_mile_shown : l;
  column_points cols[picture_columns] = {};
  if (bin_points(in.points, l, cols) == 0) return pic;
  pic.known = true;
  column_heights(in, cols, pic);
  scale_rows(pic);
  return pic;
}
