// Elevation tiles written by the tests into their own scratch folders: an
// SRTM .hgt grid from a height function of row and column, and example 6's
// synthetic 3" tile.
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "calc/geodesic.h"
#include "dem/profile.h"

namespace mwtest {

// A tile of n intervals (n + 1 samples a side): big-endian int16 rows from
// the north edge, each from the west edge; h(r, c) in metres, -32768 a void.
template <class H>
void write_hgt(const std::string& file, int n, H h) {
  std::ofstream out(file, std::ios::binary);
  std::vector<char> row(static_cast<std::size_t>(n + 1) * 2);
  for (int r = 0; r <= n; ++r) {
    for (int c = 0; c <= n; ++c) {
      auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(h(r, c)));
      row[static_cast<std::size_t>(c) * 2] = static_cast<char>(v >> 8);
      row[static_cast<std::size_t>(c) * 2 + 1] = static_cast<char>(v & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
}

// Example 6: a plane rising 1 m a row northward with a 40 m triangular
// ridge along column 600 (118 30' W), and a void block at rows 708 to 712,
// columns 700 to 703. Bilinear in every cell, so a sampled height equals
// the closed form exactly away from the voids.
inline double example6_m(double r, double c) {
  double ridge = 20 - std::abs(c - 600);
  return 100 + (1200 - r) + 2 * (ridge > 0 ? ridge : 0);
}
inline bool example6_void(int r, int c) {
  return r >= 708 && r <= 712 && c >= 700 && c <= 703;
}
inline void write_example6(const std::string& file) {
  write_hgt(file, 1200, [](int r, int c) {
    return example6_void(r, c) ? -32768 : static_cast<int>(example6_m(r, c));
  });
}

}  // namespace mwtest

namespace mwtest {

// The path along a geodesic line, as the terrain page hands it over.
inline dem::path path_along(const geodesic_line& line, dem::lat_lon tx, dem::lat_lon rx) {
  return {tx, rx, line.inverse().s12_m, [&line](double s_m) {
            dem::lat_lon p{};
            line.position(s_m, p.lat_deg, p.lon_deg);
            return p;
          }};
}

// Example 6's sites: TX 34 20 00 N 118 40 00 W, RX 34 26 00 N 118 20 00 W.
inline constexpr dem::lat_lon example6_tx{34 + 20.0 / 60, -(118 + 40.0 / 60)};
inline constexpr dem::lat_lon example6_rx{34 + 26.0 / 60, -(118 + 20.0 / 60)};

}  // namespace mwtest
