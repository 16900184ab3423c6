// The terrain picture, held character for character to the two pictures of
// the terrain reference: example 2 at criterion c (the ridge under the
// 0.3 F1 edge at K = 2/3) and example 3 at criterion a.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/terrain.h"
#include "calc/terrain_picture.h"
#include "screens/terrain_picture_print.h"
#include "terrain_examples.h"

namespace {

using terrain_examples::examples;

std::vector<profile_point> points_of(int n) {
  std::vector<profile_point> pts;
  for (const auto& p : examples[n].points) pts.push_back({p.x_mi, p.ground_ft, p.obstacle_ft});
  return pts;
}

picture_text picture_of(int n, int criterion, bool metres = false) {
  const auto& e = examples[n];
  static std::vector<profile_point> pts;
  pts = points_of(n);
  const terrain_inputs in{pts,          e.length_mi,  e.freq_ghz,
                          e.tx_elev_ft, e.rx_elev_ft, e.fade_margin_db};
  const terrain_picture pic = terrain_picture_of(in, criterion, metres);
  EXPECT_TRUE(pic.known);
  return print_terrain_picture(pic);
}

void expect_rows(const picture_text& t, const std::vector<std::string>& rows) {
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(t.unit, rows[0]);
  for (int r = 0; r < picture_rows; ++r) EXPECT_EQ(t.rows[r], rows[1 + r]) << "row " << 4 + r;
  EXPECT_EQ(t.axis, rows[12]);
  EXPECT_EQ(t.distances, rows[13]);
  EXPECT_EQ(t.legend, rows[14]);
}

TEST(terrain_picture, example_2_at_criterion_c) {
  expect_rows(
      picture_of(1, 2),
      {
          "    ft",
          "  1500|--------                                                                |",
          "  1450|#     ..--------                                                        |",
          "  1400|###           ..--------                                                |",
          "  1350|######               ...--------                                        |",
          "  1300|##############               ...--------                                |",
          "  1250|###################           #######...--------                        |",
          "  1200|#######################################      ...--------                |",
          "  1150|##########################################           ...--------        |",
          "  1100|#################################################             ..--------|",
          "  1050|##########################################################             .|",
          "  1000|########################################################################|",
          "      ++      +      +       +      +      +      +      +       +      +     ++",
          "   mi  0.0                               11.0                             22.0",
          "  # ground  T trees, buildings  - ray  . 0.3 F1 at K=2/3  * ray in the ground",
      });
}

TEST(terrain_picture, example_3_at_criterion_a) {
  expect_rows(
      picture_of(2, 0),
      {
          "    ft",
          "   820|---------------------------------                                       |",
          "   802|   ........                      --------------------------------       |",
          "   784|           .......TT......                        #              -------|",
          "   765|                TTTTTT    ......................####.................   |",
          "   747|              TTTT##TTT                        ######                   |",
          "   729|             TT#######TT                     #########                  |",
          "   711|###        T###########TT                   ###########                 |",
          "   693|######### ###############T                ##############                |",
          "   675|###########################T             ################               |",
          "   656|############################           #################################|",
          "   638|########################################################################|",
          "      ++      +      +       +      +      +      +      +       +      +     ++",
          "   mi  0.0                                7.5                             15.0",
          "  # ground  T trees, buildings  - ray  . 1.0 F1 at K=4/3  * ray in the ground",
      });
}

// In metres the axis is in kilometres: example 2's 22 mi are 35.4055 km.
TEST(terrain_picture, in_metres_the_scale_and_the_axis_change_unit) {
  const picture_text t = picture_of(1, 2, true);
  EXPECT_STREQ(t.unit, "     m");
  EXPECT_STREQ(t.distances,
               "   km  0.0                               17.7                             35.4");
  // 1500 ft of ray at TX are 457.2 m: the scale's top is 460 m.
  EXPECT_STREQ(std::string(t.rows[0]).substr(0, 7).c_str(), "   460|");
}

// Where the ray runs into the ground it is drawn '*': example 4's ridges
// block the ray at K = 4/3.
TEST(terrain_picture, the_ray_in_the_ground) {
  const auto& e = examples[3];
  const std::vector<profile_point> pts = points_of(3);
  const terrain_inputs in{pts, e.length_mi, e.freq_ghz, e.tx_elev_ft, e.rx_elev_ft, 25};
  const terrain_picture pic = terrain_picture_of(in, 0, false);
  // At 14 mi (column 33) the top with its bulge is 1122 ft and the ray 920 ft.
  EXPECT_TRUE(pic.col[33].ray_in_ground);
  EXPECT_FALSE(pic.col[0].ray_in_ground);
  const picture_text t = print_terrain_picture(pic);
  EXPECT_EQ(t.rows[pic.col[33].ray_row][7 + 33], '*');
}

// Column 37 of a 10 mi path covers 5.1389 to 5.2778 mi and is taken at its
// centre, 5.20833 mi, where the bulge at K = 4/3 is 0.667 x 5.20833 x
// 4.79167 x 0.75 = 12.48454 ft. Its ground is the highest ground of its
// points and its top the highest top, whichever points they are.
TEST(terrain_picture, a_column_takes_the_highest_of_its_points) {
  const std::vector<profile_point> pts = {
      {0, 100, 0}, {5.15, 180, 0}, {5.2, 120, 90}, {5.25, 150, 0}, {10, 100, 0}};
  const terrain_inputs in{pts, 10, 6, 300, 300, 30};
  const terrain_picture pic = terrain_picture_of(in, 0, false);
  EXPECT_NEAR(pic.col[37].ground, 180 + 12.48454, 1e-5);
  EXPECT_NEAR(pic.col[37].top, 210 + 12.48454, 1e-5);
  // Its neighbours, empty, lie on the lines to the sites.
  const double x36 = 36.5 * 10 / 72;  // 5.06944 mi, between 0 and 5.15 mi
  EXPECT_NEAR(pic.col[36].ground, 100 + 80 * x36 / 5.15 + 0.667 * x36 * (10 - x36) * 0.75, 1e-9);
  // A site's obstacle is not drawn.
  const std::vector<profile_point> treed = {{0, 100, 60}, {5, 100, 0}, {10, 100, 60}};
  const terrain_picture t = terrain_picture_of({treed, 10, 6, 300, 300, 30}, 0, false);
  EXPECT_EQ(t.col[0].top, t.col[0].ground);
  EXPECT_EQ(t.col[71].top, t.col[71].ground);
}

TEST(terrain_picture, an_empty_profile_has_none) {
  const terrain_inputs in{{}, 10, 6, 100, 100, 30};
  EXPECT_FALSE(terrain_picture_of(in, 0, false).known);
}

}  // namespace
