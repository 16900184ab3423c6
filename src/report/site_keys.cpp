#include "report/site_keys.h"

#include <charconv>

namespace {

// Degrees in fixed notation, never with an exponent (whose e a coordinate
// would read as a hemisphere): the shortest that reads back to deg.
void degrees(std::string& out, double deg) {
  char text[48];
  char* end = std::to_chars(text, text + sizeof text, deg, std::chars_format::fixed).ptr;
  out.append(text, end);
  out += '\n';
}

}  // namespace

void append_site_keys(std::string& out, const design& d) {
  const site_coordinates& s = d.sites;
  if (!s.known) return;
  out += "G\nS";
  degrees(out, s.tx_lat_deg);
  degrees(out, s.tx_lon_deg);
  degrees(out, s.rx_lat_deg);
  degrees(out, s.rx_lon_deg);
  out += "\x1b\n";
}
