// The WGS84 geodesic between two sites: the three pairs of the terrain
// reference (section 1), the path it sets, and the points along it of
// example 6 (section 6), all as the reference prints them.
#include "calc/geodesic.h"

#include <gtest/gtest.h>

#include <GeographicLib/Geodesic.hpp>

namespace {

struct pair_case {
  const char* name;
  double lat1, lon1, lat2, lon2;
  double s12_m, mi, az_tx_rx, az_rx_tx;
};

// The reference's table. Its coordinates are printed to nine decimals, which
// moves the figures by well under the tolerances (0.06 mm, 1e-7 degrees).
const pair_case pairs[] = {
    {"pair 1 (N/W)", 34.052222222, -118.243611111, 34.226388889, -118.065833333, 25339.780,
     15.745448, 40.272640, 220.372410},
    {"pair 2 (S/E)", -33.860138889, 151.211111111, -33.418333333, 151.339166667, 50422.770,
     31.331334, 13.663148, 193.592209},
    {"pair 3 (equator and 180)", -0.166666667, 179.833333333, 0.250000000, -179.666666667,
     72254.260, 44.896827, 50.383634, 230.383998},
};

TEST(geodesic, the_references_three_pairs) {
  for (const pair_case& p : pairs) {
    geodesic g = geodesic_inverse(p.lat1, p.lon1, p.lat2, p.lon2);
    EXPECT_NEAR(g.s12_m, p.s12_m, 1e-3) << p.name;  // printed to the millimetre
    EXPECT_NEAR(g.km, p.s12_m / 1000, 1e-6) << p.name;
    EXPECT_NEAR(g.mi, p.mi, 1e-6) << p.name;
    EXPECT_NEAR(g.az_tx_rx_deg, p.az_tx_rx, 1e-6) << p.name;
    EXPECT_NEAR(g.az_rx_tx_deg, p.az_rx_tx, 1e-6) << p.name;
  }
}

// The other way round: TX's azimuth is negative as GeographicLib gives it,
// so each comes back folded into [0, 360), the first pair's swapped.
TEST(geodesic, azimuths_fold_into_0_to_360) {
  for (const pair_case& p : pairs) {
    geodesic g = geodesic_inverse(p.lat2, p.lon2, p.lat1, p.lon1);
    EXPECT_NEAR(g.s12_m, p.s12_m, 1e-3) << p.name;
    EXPECT_NEAR(g.az_tx_rx_deg, p.az_rx_tx, 1e-6) << p.name;
    EXPECT_NEAR(g.az_rx_tx_deg, p.az_tx_rx, 1e-6) << p.name;
    EXPECT_LT(g.azi1_deg, 0) << p.name;
  }
  // Due north along a meridian: 0, and 180 back, never 360.
  geodesic north = geodesic_inverse(10, 20, 10.5, 20);
  EXPECT_EQ(north.az_tx_rx_deg, 0);
  EXPECT_EQ(north.az_rx_tx_deg, 180);
  geodesic south = geodesic_inverse(10.5, 20, 10, 20);
  EXPECT_EQ(south.az_tx_rx_deg, 180);
  EXPECT_EQ(south.az_rx_tx_deg, 0);
}

// The path field takes more than 0 and at most 100 of the program's miles
// (160.934 km), as a typed path is held, in single precision.
TEST(geodesic, sites_set_the_path_within_100_miles) {
  geodesic g = geodesic_inverse(pairs[0].lat1, pairs[0].lon1, pairs[0].lat2, pairs[0].lon2);
  EXPECT_EQ(geodesic_path_mi(g), static_cast<float>(25339.780 / 1609.34));
  EXPECT_EQ(sites_path_error(g), nullptr);

  // Points 160.934 km +- 1 m along a geodesic from pair 1's TX.
  const GeographicLib::Geodesic& wgs84 = GeographicLib::Geodesic::WGS84();
  double lat = 0, lon = 0;
  wgs84.Direct(34.05, -118.25, 30, 160934 - 1, lat, lon);
  EXPECT_EQ(sites_path_error(geodesic_inverse(34.05, -118.25, lat, lon)), nullptr);
  wgs84.Direct(34.05, -118.25, 30, 160934 + 1, lat, lon);
  EXPECT_STREQ(sites_path_error(geodesic_inverse(34.05, -118.25, lat, lon)),
               "sites more than 100 mi apart");
  EXPECT_STREQ(sites_path_error(geodesic_inverse(34.05, -118.25, 34.05, -118.25)),
               "TX and RX are the same point");
  // The program's mile: 32.1868 km is 20 of them.
  wgs84.Direct(0, 0, 90, 32186.8, lat, lon);
  EXPECT_EQ(geodesic_path_mi(geodesic_inverse(0, 0, lat, lon)), 20.0f);
}

// Example 6: TX 34 20 00 N 118 40 00 W, RX 34 26 00 N 118 20 00 W; the
// points at s12 j / 363 as the reference lists them.
TEST(geodesic, example_6s_points_along_the_line) {
  const double tx_lat = 34 + 20.0 / 60, tx_lon = -(118 + 40.0 / 60);
  const double rx_lat = 34 + 26.0 / 60, rx_lon = -(118 + 20.0 / 60);
  geodesic_line line(tx_lat, tx_lon, rx_lat, rx_lon);
  EXPECT_NEAR(line.inverse().s12_m, 32601.174, 1e-3);
  struct {
    int j;
    double lat, lon;
  } const rows[] = {
      {0, 34.333333333, -118.666666667},   {1, 34.333610064, -118.665749482},
      {2, 34.333886787, -118.664832292},   {180, 34.383033800, -118.501476475},
      {181, 34.383309290, -118.500558207}, {182, 34.383584773, -118.499639933},
      {183, 34.383860248, -118.498721653}, {271, 34.408075075, -118.417889471},
      {272, 34.408349936, -118.416970656}, {273, 34.408624790, -118.416051835},
      {274, 34.408899638, -118.415133008}, {275, 34.409174478, -118.414214175},
      {276, 34.409449311, -118.413295336}, {362, 34.433059102, -118.334252695},
      {363, 34.433333333, -118.333333333},
  };
  for (const auto& r : rows) {
    double lat = 0, lon = 0;
    line.position(line.inverse().s12_m * r.j / 363, lat, lon);
    EXPECT_NEAR(lat, r.lat, 1e-9) << r.j;
    EXPECT_NEAR(lon, r.lon, 1e-9) << r.j;
  }
  // The end of the line is RX as given.
  double lat = 0, lon = 0;
  line.position(line.inverse().s12_m, lat, lon);
  EXPECT_EQ(lat, rx_lat);
  EXPECT_EQ(lon, rx_lon);
}

}  // namespace
