// SRTM .hgt tiles: one file per 1 x 1 degree square, named for its south-west
// corner (N34W119.hgt covers 34 to 35 N, 119 to 118 W), big-endian signed
// 16-bit metres above the geoid, row by row from the north edge, each row
// from the west edge; the edge rows and columns repeat the neighbours'.
#pragma once

#include <string>

namespace dem {

inline constexpr int hgt_void = -32768;
inline constexpr long long hgt_1s_bytes = 3601LL * 3601 * 2;  // 1": 25,934,402 bytes
inline constexpr long long hgt_3s_bytes = 1201LL * 1201 * 2;  // 3": 2,884,802 bytes

// The tile of the square whose south-west corner is lat0 (-90 to 89) and
// lon0 (-180 to 179) degrees: "N34W119.hgt", "S01E000.hgt".
std::string tile_name(int lat0, int lon0);

// The intervals of a tile of this many bytes along each edge: 3600 (1"),
// 1200 (3"), or 0 for any other size.
int hgt_intervals(long long bytes);

// The sample step of a grid, metres: 30 for 1" data, 90 for 3".
inline double hgt_step_m(int intervals) {
  return intervals == 3600 ? 30 : 90;
}

}  // namespace dem
