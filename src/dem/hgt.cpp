#include "dem/hgt.h"

#include <cstdio>
#include <cstdlib>

namespace dem {

std::string tile_name(int lat0, int lon0) {
  char name[32];
  std::snprintf(name, sizeof name, "%c%02d%c%03d.hgt", lat0 < 0 ? 'S' : 'N', std::abs(lat0),
                lon0 < 0 ? 'W' : 'E', std::abs(lon0));
  return name;
}

int hgt_intervals(long long bytes) {
  if (bytes == hgt_1s_bytes) return 3600;
  if (bytes == hgt_3s_bytes) return 1200;
  return 0;
}

}  // namespace dem
