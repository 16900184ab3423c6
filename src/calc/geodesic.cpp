#include "calc/geodesic.h"

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <cmath>

#include "model/units.h"

namespace {

// x folded into [0, 360): -0 and a sum that rounds up to 360 both give 0.
double deg_0_360(double x) {
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360;
  if (r >= 360 || r == 0) r = 0;
  return r;
}

}  // namespace

geodesic geodesic_inverse(double lat1_deg, double lon1_deg, double lat2_deg, double lon2_deg) {
  geodesic g{};
  GeographicLib::Geodesic::WGS84().Inverse(lat1_deg, lon1_deg, lat2_deg, lon2_deg, g.s12_m,
                                           g.azi1_deg, g.azi2_deg);
  g.az_tx_rx_deg = deg_0_360(g.azi1_deg);
  g.az_rx_tx_deg = deg_0_360(g.azi2_deg + 180);
  g.km = g.s12_m / 1000;
  g.mi = g.s12_m / m_per_mile;
  return g;
}

float geodesic_path_mi(const geodesic& g) {
  return to_single(g.mi);
}

const char* sites_path_error(const geodesic& g) {
  float mi = geodesic_path_mi(g);
  if (mi > 100) return "sites more than 100 mi apart";
  if (mi <= 0) return "TX and RX are the same point";
  return nullptr;
}

struct geodesic_line::line {
  GeographicLib::GeodesicLine l;
};

geodesic_line::geodesic_line(double lat1_deg, double lon1_deg, double lat2_deg, double lon2_deg)
    : g_(geodesic_inverse(lat1_deg, lon1_deg, lat2_deg, lon2_deg)),
      lat2_(lat2_deg),
      lon2_(lon2_deg),
      line_(std::make_unique<line>(line{GeographicLib::GeodesicLine(
          GeographicLib::Geodesic::WGS84(), lat1_deg, lon1_deg, g_.azi1_deg,
          GeographicLib::Geodesic::LATITUDE | GeographicLib::Geodesic::LONGITUDE |
              GeographicLib::Geodesic::DISTANCE_IN)})) {}

geodesic_line::~geodesic_line() = default;

void geodesic_line::position(double s_m, double& lat_deg, double& lon_deg) const {
  if (s_m == g_.s12_m) {
    lat_deg = lat2_;
    lon_deg = lon2_;
    return;
  }
  line_->l.Position(s_m, lat_deg, lon_deg);
}
