// How the rows of the report table read the sites: their coordinates as
// typed, and the geodesic between them with its azimuths.
#pragma once

#include "calc/sites.h"
#include "field_values.h"
#include "report/field_table.h"

namespace site_fields {

using field_value::number;
using field_value::truth;

inline bool known(const report_view& v) {
  return v.d.sites.known;
}

inline report_value tx_lat(const report_view& v) {
  return number(v.d.sites.tx_lat_deg);
}
inline report_value tx_lon(const report_view& v) {
  return number(v.d.sites.tx_lon_deg);
}
inline report_value rx_lat(const report_view& v) {
  return number(v.d.sites.rx_lat_deg);
}
inline report_value rx_lon(const report_view& v) {
  return number(v.d.sites.rx_lon_deg);
}

// s12 / 1000, in double precision.
inline report_value distance_km(const report_view& v) {
  return number(sites_geodesic(v.d.sites).km);
}
// Where the TX antenna points, azi1, and the RX antenna, azi2 + 180: [0, 360).
inline report_value azimuth_tx(const report_view& v) {
  return number(sites_geodesic(v.d.sites).az_tx_rx_deg);
}
inline report_value azimuth_rx(const report_view& v) {
  return number(sites_geodesic(v.d.sites).az_rx_tx_deg);
}
// Whether the geodesic is the path: false once a path was typed after S.
inline report_value used(const report_view& v) {
  return truth(v.d.sites.used);
}

}  // namespace site_fields
