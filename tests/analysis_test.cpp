// The recalculation: link budget and clearance profile, as numbers and as
// the fields they fill. Expected screen texts were worked out by hand from
// the formulas (free-space loss 20 log f + 96.6 + 20 log d, bulge
// 0.667 d1 d2, 0.6 Fresnel radius 43.26 sqrt(d1 d2 / (f d))), not taken
// from a run of the program.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/clearance.h"
#include "calc/link_budget.h"
#include "model/design.h"
#include "screens/fields.h"
#include "session.h"

namespace {

const std::string blank_cells =
    "|      |      |      |      |      |      |      |      |      |      |      |";

// The eleven cells of a clearance row: its bar in column 80 stays from the template.
std::string table_row(const mwtest::outcome& o, int r) {
  return o.at(1, r, 80);
}

// Cell i (1 to 11) of a table row, without its leading bar.
std::string cell(const mwtest::outcome& o, int r, int i) {
  return o.at(profile_column(i) + 1, r, 6);
}

// ---- The link budget as numbers ----

class budget_numbers : public ::testing::Test {
 protected:
  design d{};
};

TEST_F(budget_numbers, one_ghz_over_one_mile_loses_exactly_96_6_db) {
  d.frq = 1;
  d.path = 1;
  budget b = link_budget(d);
  EXPECT_EQ(b.loss, 96.6f);
  EXPECT_EQ(b.rx_sig, -96.6f);
  EXPECT_EQ(b.fmrg, -96.6f);
  EXPECT_EQ(b.fz, 21.63f);
  EXPECT_NEAR(b.rx_uv, 3.3132, 1e-4);
}

TEST_F(budget_numbers, doubling_frequency_or_path_adds_6_db_and_ten_times_the_path_20) {
  d.frq = 2.5;
  d.path = 7;
  float base = link_budget(d).loss;
  d.frq = 5;
  EXPECT_NEAR(link_budget(d).loss - base, 6.0206, 1e-4);
  d.frq = 2.5;
  d.path = 14;
  EXPECT_NEAR(link_budget(d).loss - base, 6.0206, 1e-4);
  d.path = 70;
  EXPECT_NEAR(link_budget(d).loss - base, 20, 1e-4);
}

// Every gain, the power and each line loss moves the received signal and
// the fade margin dB for dB; the sensitivity moves only the fade margin.
TEST_F(budget_numbers, each_value_enters_db_for_db) {
  const struct {
    const char* name;
    float design::*value;
    float sig_step;
    float fmrg_step;
  } steps[] = {
      {"tx_ant", &design::tx_ant, 1, 1},   {"rx_ant", &design::rx_ant, 1, 1},
      {"tx_pwr", &design::tx_pwr, 1, 1},   {"tx_line", &design::tx_line, 1, 1},
      {"rx_line", &design::rx_line, 1, 1}, {"rx_sens", &design::rx_sens, 0, -1},
  };
  for (const auto& s : steps) {
    d.frq = 6;
    d.path = 20;
    d.tx_ant = 30;
    d.rx_ant = 32;
    d.tx_pwr = 35;
    d.tx_line = -4;
    d.rx_line = -5;
    d.rx_sens = -80;
    budget before = link_budget(d);
    d.*s.value += 3;
    budget after = link_budget(d);
    EXPECT_NEAR(after.rx_sig - before.rx_sig, 3 * s.sig_step, 1e-4) << s.name;
    EXPECT_NEAR(after.fmrg - before.fmrg, 3 * s.fmrg_step, 1e-4) << s.name;
    EXPECT_EQ(after.loss, before.loss) << s.name;
  }
}

TEST_F(budget_numbers, results_need_both_frequency_and_path) {
  EXPECT_FALSE(results_known(d));
  d.frq = 1;
  EXPECT_FALSE(results_known(d));
  d.frq = 0;
  d.path = 1;
  EXPECT_FALSE(results_known(d));
  d.frq = 1;
  EXPECT_TRUE(results_known(d));
}

TEST_F(budget_numbers, clearance_at_mid_path_is_bulge_and_fresnel_radius_negated) {
  d.frq = 1;
  d.path = 10;
  clearance mid = clearance_at(d, 6);
  EXPECT_EQ(mid.frac, 0.5f);
  EXPECT_NEAR(mid.eb, 16.675, 1e-4);
  EXPECT_NEAR(mid.fz, 68.400, 1e-3);
  EXPECT_FLOAT_EQ(mid.clr, -mid.eb - mid.fz);
  for (int i : {1, 11}) {
    clearance end = clearance_at(d, i);
    EXPECT_EQ(end.eb, 0) << i;
    EXPECT_EQ(end.fz, 0) << i;
    EXPECT_EQ(end.clr, 0) << i;
  }
}

// ---- The results on the screen ----

TEST(recalculation, prints_nothing_until_both_frequency_and_path_are_known) {
  mwtest::outcome fresh = mwtest::run("");
  for (const char* keys : {"F1\n", "PM1\n", "F1\nTA20\nRSD90\n"}) {
    mwtest::outcome o = mwtest::run(keys);
    for (field f : {loss_field, fmrg_field, rx_sig_field, fz_field}) {
      EXPECT_EQ(o.at(f.x, f.y, 15), fresh.at(f.x, f.y, 15)) << keys;
    }
    for (int r : {clr_m_row, clr_ft_row, dist_km_row, dist_mi_row}) {
      EXPECT_EQ(o.at(3, r, 78), blank_cells) << keys << " row " << r;
    }
  }
}

TEST(recalculation, one_ghz_over_one_mile) {
  mwtest::outcome o = mwtest::run("F1\nPM1\n");
  EXPECT_EQ(o.at(loss_field.x, loss_field.y, 6), "  96.6");
  EXPECT_EQ(o.at(fmrg_field.x, fmrg_field.y, 6), " -96.6");
  EXPECT_EQ(o.at(rx_sig_field.x, rx_sig_field.y, 13), " -96.6/   3.3");
  EXPECT_EQ(o.at(fz_field.x, fz_field.y, 16), "   6.6m/  21.6ft");
  EXPECT_EQ(link_budget(o.d).rx_sig, -96.6f);
}

TEST(recalculation, the_brief_example_fills_every_result_field) {
  mwtest::outcome o = mwtest::run("F0.95\nPM10\n");
  // Columns 30 to 57: the middle block, with the blanks after each field.
  EXPECT_EQ(o.at(30, 5, 28), "Freq.  GHz:  0.950          ");
  EXPECT_EQ(o.at(30, 6, 28), "Path km/mi:   16.1/ 10.0    ");
  EXPECT_EQ(o.at(30, 7, 28), "LOSS    dB:  116.2          ");
  EXPECT_EQ(o.at(30, 8, 28), "Fade M. dB: -116.2          ");
  EXPECT_EQ(o.at(30, 9, 28), "Rcv dBm/uv: -116.2/   0.3   ");
  EXPECT_EQ(o.row(11),
            "  TX Elev. ---> (.6 fresnel =  21.4m/  70.2ft CLEAR K=1 Elevation) ---> RX Elev.");
  EXPECT_EQ(table_row(o, 13),
            "m |   0.0| -14.7| -20.4| -23.9| -25.8| -26.5| -25.8| -23.9| -20.4| -14.7|   0.0|");
  EXPECT_EQ(table_row(o, 14),
            "ft|   0.0| -48.1| -66.8| -78.3| -84.8| -86.9| -84.8| -78.3| -66.8| -48.1|   0.0|");
}

TEST(recalculation, one_ghz_over_ten_miles_at_ground_level) {
  mwtest::outcome o = mwtest::run("F1\nPM10\n");
  EXPECT_EQ(table_row(o, 13),
            "m |   0.0| -14.3| -19.9| -23.4| -25.3| -25.9| -25.3| -23.4| -19.9| -14.3|   0.0|");
  EXPECT_EQ(table_row(o, 14),
            "ft|   0.0| -47.0| -65.4| -76.7| -83.0| -85.1| -83.0| -76.7| -65.4| -47.0|   0.0|");
  EXPECT_EQ(table_row(o, 16),
            "km|   0.0|   1.6|   3.2|   4.8|   6.4|   8.0|   9.7|  11.3|  12.9|  14.5|  16.1|");
  EXPECT_EQ(table_row(o, 17),
            "mi|   0.0|   1.0|   2.0|   3.0|   4.0|   5.0|   6.0|   7.0|   8.0|   9.0|  10.0|");
}

// The elevation difference is cut to whole feet before it is scaled.
TEST(recalculation, the_elevation_difference_is_truncated) {
  mwtest::outcome up = mwtest::run("F1\nPM10\nREF10.9\n");
  EXPECT_EQ(table_row(up, 14),
            "ft|   0.0| -46.0| -63.4| -73.7| -79.0| -80.1| -77.0| -69.7| -57.4| -38.0|  10.0|");
  EXPECT_EQ(table_row(up, 13),
            "m |   0.0| -14.0| -19.3| -22.5| -24.1| -24.4| -23.5| -21.2| -17.5| -11.6|   3.0|");
  mwtest::outcome down = mwtest::run("F1\nPM10\nTEF10.9\n");
  EXPECT_EQ(table_row(down, 14),
            "ft|  10.9| -37.1| -56.5| -68.8| -76.1| -79.2| -78.1| -72.8| -62.5| -45.1|   0.9|");
}

TEST(recalculation, equal_elevations_give_a_symmetric_profile) {
  mwtest::outcome o = mwtest::run("F4\nPK40\nTEF100\nREM30.48\n");
  for (int r : {clr_m_row, clr_ft_row}) {
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(cell(o, r, i), cell(o, r, 12 - i)) << r << " " << i;
  }
}

TEST(recalculation, swapped_elevations_read_in_reverse) {
  mwtest::outcome a = mwtest::run("F1\nPM10\nTEF300\nREF100\n");
  mwtest::outcome b = mwtest::run("F1\nPM10\nTEF100\nREF300\n");
  EXPECT_EQ(table_row(a, 14),
            "ft| 300.0| 233.0| 194.6| 163.3| 137.0| 114.9|  97.0|  83.3|  74.6|  73.0| 100.0|");
  for (int r : {clr_m_row, clr_ft_row}) {
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(cell(a, r, i), cell(b, r, 12 - i)) << r << " " << i;
  }
}

// Each logarithm of the path loss is taken in double precision, as the
// formula is written. Expected texts from Python: the frequency and path
// rounded to single precision, then 20 ln f / ln 10 + 96.6 + 20 ln d / ln 10
// in double, rounded to single: 149.25001 and 154.14999 dB. The third case
// is a received signal of 8.4 dBm, 589179.9 uV. A float logarithm gives
// 149.2, 154.2 and 589180.1.
TEST(recalculation, logarithms_are_taken_in_double_precision) {
  const struct {
    const char* keys;
    field at;
    int width;
    const char* shown;
  } cases[] = {
      {"F14.021\nPM30.6\n", loss_field, 6, " 149.3"},
      {"F15.551\nPM48.5\n", loss_field, 6, " 154.1"},
      {"RA45\nPM0.001\nF1\n", rx_sig_field, 15, "   8.4/589179.9"},
  };
  for (const auto& c : cases) {
    mwtest::outcome o = mwtest::run(c.keys);
    EXPECT_EQ(o.at(c.at.x, c.at.y, c.width), c.shown) << c.keys;
  }
}

// A radius of 300 ft and more, where a wrong feet-to-metres factor shows in
// the metres. Worked in Python: 0.45 GHz over 90 mi gives 305.894 ft, which
// is 93.24 m (with 0.305 it would read 93.3).
TEST(recalculation, a_large_fresnel_radius_in_metres) {
  mwtest::outcome o = mwtest::run("F0.45\nPM90\n");
  EXPECT_EQ(o.at(fz_field.x, fz_field.y, 16), "  93.2m/ 305.9ft");
}

TEST(recalculation, a_received_signal_of_0_dbm_runs_past_its_six_columns) {
  // 50 dB of gain and 46.6 dBm make up exactly the 96.6 dB of 1 GHz over a mile.
  mwtest::outcome o = mwtest::run("F1\nPM1\nTA50\nTPD46.6\n");
  EXPECT_EQ(o.at(rx_sig_field.x, rx_sig_field.y, 15), "   0.0/224000.0");
  EXPECT_EQ(link_budget(o.d).rx_sig, 0.0f);
}

// A whole link, both sites and the path, typed in mixed units. The results
// were worked out by hand: 7.125 GHz over 25 km (15.534 mi) loses 137.48 dB;
// 34.5 + 37.8 dB of gain, 2 W (33.01 dBm) and 3.9 dB of line loss leave
// -36.07 dBm, 61.39 dB above a 3 uV (-97.46 dBm) receiver.
TEST(recalculation, a_link_designed_end_to_end) {
  mwtest::outcome o = mwtest::run(
      "F7.125\nPK25\n"
      "TA34.5\nTL2.3\nTPW2\nTEM350\n"
      "RA37.8\nRL-1.6\nRSU3\nREF1210\n");
  EXPECT_EQ(o.pauses, 0);
  EXPECT_EQ(o.row(5),
            "  -- TX -->                  Freq.  GHz:  7.125          --> RX --              ");
  EXPECT_EQ(o.row(6),
            "  Ant.  dB:   34.5           Path km/mi:   25.0/ 15.5    Ant.  dB:   37.8       ");
  EXPECT_EQ(o.row(7),
            "  Line  dB:   -2.3           LOSS    dB:  137.5          Line  dB:   -1.6       ");
  EXPECT_EQ(o.row(8),
            "  Tx dBm/W:   33.0/  2.00    Fade M. dB:   61.4          Rx dB/uv:  -97.5/   3.0");
  EXPECT_EQ(o.row(9),
            "  El. m/ft:  350.0/1148.3    Rcv dBm/uv:  -36.1/3521.2   El. m/ft:  368.8/1210.0");
  EXPECT_EQ(o.row(11),
            "  TX Elev. ---> (.6 fresnel =   9.7m/  31.9ft CLEAR K=1 Elevation) ---> RX Elev.");
  EXPECT_EQ(table_row(o, 13),
            "m | 350.0| 341.6| 338.1| 336.4| 336.1| 337.3| 339.8| 343.8| 349.2| 356.5| 368.6|");
  EXPECT_EQ(table_row(o, 14),
            "ft|1148.3|1120.7|1109.2|1103.5|1102.8|1106.6|1115.0|1127.9|1145.8|1169.5|1209.3|");
  EXPECT_EQ(table_row(o, 16),
            "km|   0.0|   2.5|   5.0|   7.5|  10.0|  12.5|  15.0|  17.5|  20.0|  22.5|  25.0|");
  EXPECT_EQ(table_row(o, 17),
            "mi|   0.0|   1.6|   3.1|   4.7|   6.2|   7.8|   9.3|  10.9|  12.4|  14.0|  15.5|");
}

}  // namespace
