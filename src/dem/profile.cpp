#include "dem/profile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "crossings.h"

namespace dem {

namespace {

// Crossings nearer than this to the point before them (a row and a column
// crossed at a grid corner, a site on a line) are that point, metres.
constexpr double same_point_m = 1e-3;

// Where the profile came from: "N34W119.hgt", two names, or the first and
// how many more.
std::string sources_text(const std::vector<std::string>& names) {
  if (names.size() <= 2) {
    std::string t;
    for (const std::string& n : names) t += (t.empty() ? "" : ", ") + n;
    return t;
  }
  return names[0] + " and " + std::to_string(names.size() - 1) + " more";
}

profile failed(profile p, std::string error, const elevations& e) {
  p.points.clear();
  p.error = std::move(error);
  p.warnings.insert(p.warnings.begin(), e.notes().begin(), e.notes().end());
  return p;
}

// A point read, before the voids are filled.
struct sample {
  double s_m;
  double lat, lon;
  double h_m;
  bool is_void;
};

enum class walked { done, failed, too_many };

// The ground at a point, kept; false when it cannot be read.
bool take(elevations& e, double s_m, double lat, double lon, std::vector<sample>& got, height& h) {
  h = e.at(lat, lon);
  if (h.state == height::failed) return false;
  got.push_back({s_m, lat, lon, h.m, h.state == height::void_point});
  return true;
}

// Point j of n at s12 j / n, the last the RX site itself.
walked uniform(const path& p, elevations& e, int n, std::vector<sample>& got) {
  height h{};
  for (int j = 1; j <= n; ++j) {
    const double s = j == n ? p.length_m : p.length_m * j / n;
    const lat_lon at = j == n ? p.rx : p.position(s);
    if (!take(e, s, at.lat_deg, at.lon_deg, got, h)) return walked::failed;
  }
  return walked::done;
}

// Every crossing of the grid's lines along the path, stretch by stretch
// between geodesic positions. The lines are those of the data the last
// point was read from: a point read from other data (the next tile, across
// its edge) takes that data's lines from there on, and where a stretch
// ends beyond its data's lines, the ground at its end says whose lines
// come next (the last stretch's too: a point on a tile's west or south
// edge is still that tile's, and the next tile's lines may lie between it
// and the RX site).
walked crossings(const path& p, elevations& e, int source, std::vector<sample>& got) {
  const int m = std::max(1, static_cast<int>(std::ceil(p.length_m / position_step_m)));
  grid_lines g = e.grid(source);
  // Room for the lines between the sites at the TX site's spacing, so that
  // the points are not moved as they come.
  const double east = std::fabs(p.rx.lon_deg - p.tx.lon_deg);
  const double lines = std::fabs(p.rx.lat_deg - p.tx.lat_deg) / g.lat_step +
                       std::min(east, 360 - east) / g.lon_step + 4;
  const double most = max_intervals + 1.0;
  got.reserve(static_cast<std::size_t>(lines < most ? lines : most));
  std::vector<crossing> xs;
  lat_lon a = p.tx;
  double sa = 0;
  height h{};
  for (int k = 1; k <= m; ++k) {
    const bool last = k == m;
    const double sb = last ? p.length_m : p.length_m * k / m;
    const lat_lon b = last ? p.rx : p.position(sb);
    const stretch st{a.lat_deg, a.lon_deg, b.lat_deg - a.lat_deg, wrapped(b.lon_deg - a.lon_deg)};
    double after = 0;
    bool looked = false;
    for (;;) {
      if (!crossings_of(g, st, after, last, xs)) return walked::too_many;
      bool other = false;
      for (const crossing& x : xs) {
        after = x.t;
        const double s = sa + x.t * (sb - sa);
        if (s - got.back().s_m < same_point_m || (last && p.length_m - s < same_point_m)) continue;
        if (!take(e, s, x.lat, x.lon, got, h)) return walked::failed;
        if (got.size() >= static_cast<std::size_t>(max_intervals) + 1) return walked::too_many;
        if (h.source != source) {
          source = h.source;
          g = e.grid(source);
          other = true;
          break;
        }
      }
      if (other) continue;
      if (!looked && !within(g, b.lat_deg, b.lon_deg)) {
        looked = true;
        h = e.at(b.lat_deg, b.lon_deg);
        if (h.state == height::failed) return walked::failed;
        if (h.source != source) {
          source = h.source;
          g = e.grid(source);
          continue;
        }
      }
      break;
    }
    a = b;
    sa = sb;
  }
  if (!take(e, p.length_m, p.rx.lat_deg, p.rx.lon_deg, got, h)) return walked::failed;
  return walked::done;
}

// Each run of voids linear in distance between the valid points around it.
// The sites are valid, so every run has both.
void fill_voids(std::vector<sample>& got) {
  for (std::size_t i = 1; i + 1 < got.size(); ++i) {
    if (!got[i].is_void) continue;
    std::size_t k = i;
    while (got[k + 1].is_void) ++k;
    const sample& before = got[i - 1];
    const sample& after = got[k + 1];
    for (std::size_t f = i; f <= k; ++f)
      got[f].h_m = before.h_m +
                   (after.h_m - before.h_m) * (got[f].s_m - before.s_m) / (after.s_m - before.s_m);
    i = k;
  }
}

}  // namespace

int sample_intervals(double s12_m, double step_m) {
  double n = std::ceil(s12_m / step_m);
  if (!(n >= 1)) return 1;
  if (n > max_intervals) return max_intervals;
  return static_cast<int>(n);
}

profile sample_profile(const path& p, con::file_store& files, const std::string& folder,
                       const options& o) {
  profile out;
  elevations e(files, folder, o.gdal_module, o.stoppable);
  if (o.step_m != 0 && !(o.step_m >= min_step_m && o.step_m <= max_step_m))
    return failed(std::move(out), "step must be 1 to 1000 m", e);

  // The TX site first: its data says how the path is sampled.
  height tx = e.at(p.tx.lat_deg, p.tx.lon_deg);
  if (tx.state == height::failed) return failed(std::move(out), e.error(), e);
  if (tx.state == height::void_point) return failed(std::move(out), "DEM void at TX site", e);
  std::vector<sample> got;
  got.push_back({0, p.tx.lat_deg, p.tx.lon_deg, tx.m, false});

  out.crossings = o.step_m == 0 && e.grid(tx.source).geographic;
  if (out.crossings) {
    const walked w = crossings(p, e, tx.source, got);
    if (w == walked::failed) return failed(std::move(out), e.error(), e);
    if (w == walked::too_many) {
      out.crossings = false;
      out.undersampled = true;
      got.resize(1);
    }
  }
  if (!out.crossings) {
    const double step = o.step_m != 0 ? o.step_m : e.step_m(tx.source);
    const int n = out.undersampled ? max_intervals : sample_intervals(p.length_m, step);
    out.undersampled = out.undersampled || std::ceil(p.length_m / step) > max_intervals;
    out.intervals = n;
    out.step_m = p.length_m / n;
    if (uniform(p, e, n, got) == walked::failed) return failed(std::move(out), e.error(), e);
  }
  if (got.back().is_void) return failed(std::move(out), "DEM void at RX site", e);
  fill_voids(got);

  out.points.reserve(got.size());
  int filled = 0;
  for (const sample& g : got) {
    out.points.push_back({g.s_m / m_per_mile, g.h_m / m_per_ft_shown, 0, g.is_void, g.lat, g.lon});
    filled += g.is_void ? 1 : 0;
  }
  out.source = sources_text(e.sources()) + ", " + std::to_string(out.points.size()) + " points, " +
               std::to_string(filled) + " filled";
  out.warnings = e.notes();
  return out;
}

}  // namespace dem
