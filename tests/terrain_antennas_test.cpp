// The antennas above their sites' ground on the terrain page: A sets an
// end's elevation from its height above the ground the profile gives, its
// refusals, the heights and vertical angles in the JSON, and the units that
// follow the unit the path was typed in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "console/files.h"
#include "dem_tiles.h"
#include "design_bits.h"
#include "file_recorder.h"
#include "json_read.h"
#include "model/units.h"
#include "report/json.h"
#include "report_of.h"
#include "session.h"
#include "shell_run.h"
#include "terrain_designs.h"

namespace {

using mwtest::json;

using mwtest::trimmed;

using mwtest::report_of;

std::string last_message(const std::string& keys) {
  std::vector<std::string> seen = mwtest::messages_during(keys, {con::no_files()});
  return seen.empty() ? "" : seen.back();
}

// ===== Example 6: the sites' ground from the tile =====

class heights_on_tiles : public ::testing::Test {
 protected:
  heights_on_tiles() { mwtest::write_example6(dir_.path() + "/N34W119.hgt"); }
  mwtest::writes_to person() { return {files_, write_policy::full, true}; }
  // Example 6's link at 2 GHz, its sites, and the profile sampled from the
  // tile, the terrain page left open.
  std::string sampled() const {
    return "F2\nTEM560\nREM680\nGS34 20 00 N\n118 40 00 W\n34 26 00 N\n118 20 00 W\nD" +
           dir_.path() + "\n";
  }

  mwtest::scratch_dir dir_;
  con::real_files files_;
};

// The tile's closed form puts the TX site at 500 m and the RX site at 620 m
// (rows 800 and 680, columns 400 and 800, off the ridge): A T M 30 and A R M
// 10 set the elevations to 530 m and 630 m, as T E M 530 and R E M 630
// would, the main screen shows them once the page is left, and the JSON
// gives the heights back within 0.001 m.
TEST_F(heights_on_tiles, a_sets_each_antenna_above_its_ground) {
  const mwtest::outcome o = mwtest::run(sampled() + "ATM30\nARM10\n\x1b", person());
  ASSERT_EQ(o.d.profile.source(), profile_source::tiles);
  EXPECT_EQ(o.d.tx_elev, metres_to_feet(530));
  EXPECT_EQ(o.d.rx_elev, metres_to_feet(630));
  // 530 / 0.3048 = 1738.845 ft and 630 / 0.3048 = 2066.929 ft.
  EXPECT_EQ(o.at(13, 9, 13), " 530.0/1738.8");
  EXPECT_EQ(o.at(68, 9, 13), " 630.0/2066.9");
  const json link = report_of(o.d)["link"];
  EXPECT_NEAR(link["tx"]["ground_m"].num(), 500, 1e-9);
  EXPECT_NEAR(link["rx"]["ground_m"].num(), 620, 1e-9);
  EXPECT_NEAR(link["tx"]["height_m"].num(), 30, 0.001);
  EXPECT_NEAR(link["rx"]["height_m"].num(), 10, 0.001);
  EXPECT_NEAR(link["tx"]["height_ft"].num(), 30 / 0.3048, 0.001 / 0.3048);
}

// ===== A on a CSV profile =====

// Example 3: TX ground 700 ft, RX ground 650 ft.
const std::string example3 = mwtest::example_keys(2);

// Feet are added to the ground in feet; a height of 0 puts the antenna at
// its ground, which is not below it; the elevations are what T E F would
// have taken.
TEST(heights, a_in_feet_and_at_the_ground) {
  const mwtest::outcome o = mwtest::run(example3 + "ATF100\nARF0\n");
  EXPECT_EQ(o.d.tx_elev, 800.0f);
  EXPECT_EQ(o.d.rx_elev, 650.0f);
  EXPECT_TRUE(o.d.entered.tx_elev && o.d.entered.rx_elev);
  // No warning: the RX antenna is at its ground.
  EXPECT_EQ(o.row(3).find("below ground"), std::string::npos) << o.row(3);
  const json link = report_of(o.d)["link"];
  EXPECT_EQ(link["tx"]["height_ft"].num(), 100);
  EXPECT_EQ(link["rx"]["height_ft"].num(), 0);
  mwtest::outcome back = mwtest::run(example3 + "ATF100\nARF0\n\x1b");
  EXPECT_EQ(back.at(13, 9, 13), " 243.8/ 800.0");
  EXPECT_EQ(back.at(68, 9, 13), " 198.1/ 650.0");
}

// Every refusal says why and changes nothing; Esc, or nothing typed, at any
// question leaves the page as it was without a word.
TEST(heights, a_refuses_and_esc_leaves) {
  const struct {
    std::string keys;
    const char* message;
  } refusals[] = {
      {"PM10\nGPM5\nF100\n\nAT",
       "DATA ERROR: no ground at the TX site: the profile needs a point at 0"},
      {"PM10\nGPM0\nF100\n\nAR",
       "DATA ERROR: no ground at the RX site: the profile needs a point at its end"},
      {example3 + "ATM-1\n", "DATA ERROR: ENTER a TX Ant. HEIGHT of 0 or more."},
      {example3 + "ARF-0.1\n", "DATA ERROR: ENTER a RX Ant. HEIGHT of 0 or more."},
      // 700 + 5900 ft and 650 ft (198.12 m) + 1802 m pass the 6562 ft and 2000 m of the entry.
      {example3 + "ATF5900\n",
       "DATA ERROR: ENTER a TX Ant. ELEVATION between 0 and 2000 m., or 0 and 6562 ft."},
      {example3 + "ARM1802\n",
       "DATA ERROR: ENTER a RX Ant. ELEVATION between 0 and 2000 m., or 0 and 6562 ft."},
      {example3 + "AX", "DATA ERROR: PRESS <T> for the TX antenna, or <R> for the RX antenna."},
      {example3 + "ATX", "DATA ERROR: PRESS <M> for Ant. HEIGHT in meters, or <F> for feet."},
      {example3 + "ATMten\n", "DATA ERROR: NOT A NUMBER: ten"},
  };
  const mwtest::outcome plain = mwtest::run(example3);
  for (const auto& r : refusals) {
    EXPECT_EQ(last_message(r.keys), r.message) << r.keys;
    if (r.keys.starts_with(example3)) {
      EXPECT_EQ(mwtest::run(r.keys).d, plain.d) << r.keys;
    }
  }
  for (const char* esc : {"A\x1b", "AT\x1b", "ATM\x1b", "ATM\n", "ARF\n"}) {
    const mwtest::outcome o = mwtest::run(example3 + esc);
    EXPECT_EQ(o.d, plain.d) << esc;
    EXPECT_EQ(o.pauses, 0) << esc;
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(o.row(r), plain.row(r)) << esc << r;
  }
  // 700 + 5862 ft is the entry's 6562 ft itself.
  EXPECT_EQ(mwtest::run(example3 + "ATF5862\n").d.tx_elev, 6562.0f);
}

// A site whose ground lies below sea level takes a height only where it
// brings the antenna to 0 or above: elevations run from 0.
TEST(heights, a_on_ground_below_sea_level) {
  const std::string keys = "F6\nPM10\nGPM0\nM-10\n\nPM10\nM5\n\n";
  EXPECT_EQ(last_message(keys + "ATM5\n"),
            "DATA ERROR: ENTER a TX Ant. ELEVATION between 0 and 2000 m., or 0 and 6562 ft.");
  EXPECT_EQ(mwtest::run(keys + "ATM15\n").d.tx_elev, metres_to_feet(5));
}

// A profile replaced after the heights were set: the elevations stay, and
// the heights follow the new ground. A's elevation is written by W as an
// elevation, so the design replays unchanged.
TEST(heights, a_new_profile_keeps_the_elevations) {
  const std::string keys = example3 + "ATF100\nVdistance_mi,ground_ft\n0,750\n15,600\n\n";
  const mwtest::outcome o = mwtest::run(keys);
  EXPECT_EQ(o.d.tx_elev, 800.0f);
  const json link = report_of(o.d)["link"];
  EXPECT_EQ(link["tx"]["ground_ft"].num(), 750);
  EXPECT_EQ(link["tx"]["height_ft"].num(), 50);
  EXPECT_EQ(link["rx"]["height_ft"].num(), 180);  // 780 ft over 600 ft
  mwtest::file_recorder files;
  const mwtest::outcome written = mwtest::run(keys + "\x1bWd.keys\n", {files});
  const std::string file = files.written["d.keys"];
  EXPECT_NE(file.find("TEF800\n"), std::string::npos) << file;
  EXPECT_TRUE(mwtest::same_bits(mwtest::run(file).d, written.d)) << file;
}

// A hand-entered point at the path's end typed in kilometres is the RX
// site, though 30 / 1.60934 in double precision is not the path's single-
// precision miles: A takes its ground. Typed before the path came to it,
// it becomes the site when the path does, and W and replay keep it so.
TEST(heights, the_rx_site_typed_in_km) {
  const std::string keys = "F6\nPK30\nTEM100\nREM50\nGPK0\nM0\n\nPK30\nM20\n\n";
  const mwtest::outcome o = mwtest::run(keys + "ARM10\n");
  EXPECT_EQ(o.d.profile.back().x_mi, double{o.d.path});
  EXPECT_EQ(o.d.rx_elev, metres_to_feet(30));
  for (const std::string& later : {std::string("PK20\nM0\n\n\x1bPK20\n"), std::string("\x1b")}) {
    mwtest::file_recorder files;
    const mwtest::outcome written =
        mwtest::run("F6\nPK30\nTEM100\nREM50\nGPK0\nM0\n\n" + later + "\x1bWd.keys\n", {files});
    const std::string file = files.written["d.keys"];
    EXPECT_TRUE(mwtest::same_bits(mwtest::run(file).d, written.d)) << file;
  }
}

// Without a profile point at a site, its ground and height are null, and so
// is the height of an elevation never entered.
TEST(heights, the_json_without_a_site_ground) {
  const json no_profile = report_of(mwtest::run("F6\nPM10\nTEF100\n").d)["link"];
  for (const char* name : {"ground_ft", "ground_m", "height_ft", "height_m"}) {
    EXPECT_TRUE(no_profile["tx"][name].is_null()) << name;
    EXPECT_TRUE(no_profile["rx"][name].is_null()) << name;
  }
  const json no_elev = report_of(mwtest::run("F6\nPM10\nGPM0\nF50\n\n").d)["link"];
  EXPECT_EQ(no_elev["tx"]["ground_ft"].num(), 50);
  EXPECT_TRUE(no_elev["tx"]["height_ft"].is_null());
}

// ===== The advice in heights =====

// Example 3: the governing margin is -19.8736 ft, so both raised by 19.9 ft
// (rounded up) for all three, TX 820 + 19.9 and RX 780 + 19.9, which clears
// a, b and c typed back; "both at" 146.874 ft over 700 and 650 ft gives
// 846.9 / 796.9.
TEST(heights, both_raised_by_on_example_3) {
  const mwtest::outcome o = mwtest::run(example3);
  EXPECT_EQ(o.row(21).substr(44, 31), "  both at  146.9  raised   19.9");
  EXPECT_EQ(o.row(22).substr(45, 31), "    846.9/796.9    839.9/799.9 ");
  const json all = report_of(o.d)["terrain"]["antennas"]["all"];
  EXPECT_NEAR(all["both_raise_ft"].num(), 19.8736, 0.00005);
  EXPECT_NEAR(all["both_raise_m"].num(), 19.8736 * 0.3048, 0.00005);
  const json t = report_of(mwtest::run(example3 + "\x1bTEF839.9\nREF799.9\n").d)["terrain"];
  for (const char* c : {"a", "b", "c"}) EXPECT_TRUE(t["criteria"][c]["pass"].truth()) << c;
  // One tenth less fails a.
  const json less = report_of(mwtest::run(example3 + "\x1bTEF839.8\nREF799.8\n").d)["terrain"];
  EXPECT_FALSE(less["criteria"]["a"]["pass"].truth());
  // The info view's second page: the raise for each criterion with the
  // heights above ground, 120 and 130 ft now.
  const mwtest::outcome info = mwtest::run(example3 + "I" + std::string("\0P\0P", 4));
  EXPECT_EQ(trimmed(info.row(12)), "all  raised   19.9: TX  139.9  RX  149.9  (839.9/799.9)");
  EXPECT_EQ(trimmed(info.row(23)), "INFO page 3 of 3 = <Up> <Down> <PgUp> <PgDn> <Esc> back:");
}

// ===== Vertical angles =====

// The check values of the propagation reference, section 5, at K = 4/3
// (theta in mrad, heights above sea level, a = 6369.8 km), through the
// JSON, whose path comes through the single-precision path entry.
TEST(vertical_angles, the_json_holds_the_reference) {
  const struct {
    const char* keys;
    double tx_mrad, rx_mrad;
  } cases[] = {
      {"PK35.4055\nTEM457.2\nREM320.04\n", -5.95833, 1.78958},
      {"PK40\nTEM100\nREM300\n", 2.64510, -7.35482},
      {"PK60\nTEM500\nREM50\n", -11.03215, 3.96757},
  };
  for (const auto& c : cases) {
    const json link = report_of(mwtest::run(c.keys).d)["link"];
    EXPECT_NEAR(link["tx"]["vertical_angle_deg"].num() * M_PI / 180 * 1000, c.tx_mrad, 1e-3)
        << c.keys;
    EXPECT_NEAR(link["rx"]["vertical_angle_deg"].num() * M_PI / 180 * 1000, c.rx_mrad, 1e-3)
        << c.keys;
  }
  const json none = report_of(mwtest::run("PK40\nTEM100\n").d)["link"];
  EXPECT_TRUE(none["tx"]["vertical_angle_deg"].is_null());
}

// The info view's second page shows them, with each site's ground.
TEST(vertical_angles, on_the_info_view) {
  const mwtest::outcome o = mwtest::run(example3 + "I" + std::string("\0Q\0Q", 4));
  // 820 and 780 ft over 15 mi: atan(-12.192 m / 24140.1 m) - 24140.1 / (2
  // 4/3 6369.8 km) = -0.110364 deg at TX, -0.052489 deg at RX (Python).
  EXPECT_EQ(trimmed(o.row(5)), "  TX                700.0      120.0         820.0      -0.1104");
  EXPECT_EQ(trimmed(o.row(6)), "  RX                650.0      130.0         780.0      -0.0525");
}

// ===== Units that follow the user =====

// The page opens in the unit the path was typed in; U still switches, and
// the choice stays through another path.
TEST(units, the_page_opens_in_the_paths_unit) {
  // A CSV in miles over a path typed in km: the path's unit.
  EXPECT_EQ(mwtest::run("F6\nPK19.3121\nTEM100\nREM50\nGV" + mwtest::csv_of(4) + "\n")
                .row(3)
                .substr(0, 6),
            "     m");
  const mwtest::outcome km = mwtest::run("PK30\nG");
  EXPECT_TRUE(km.d.terrain_metric);
  EXPECT_TRUE(km.d.path_km);
  EXPECT_FALSE(mwtest::run("PM30\nG").d.terrain_metric);
  const mwtest::outcome chosen = mwtest::run("PK30\nGU\x1bPK20\nG");
  EXPECT_FALSE(chosen.d.terrain_metric);
  EXPECT_TRUE(chosen.d.terrain_units_chosen);
  // S and a profile that sets the path leave the unit as it is.
  const mwtest::outcome sites = mwtest::run("PK30\nGS34\n-118\n34.1\n-118.1\n");
  EXPECT_TRUE(sites.d.path_km);
  EXPECT_TRUE(sites.d.terrain_metric);
}

// The page's messages give distances in the path's unit: the 1 % check of
// a CSV's length (12 km over a 10 km path; 12.0 km and 7.45645 mi over 10
// mi, 6.21373 mi).
TEST(units, the_length_check_in_the_paths_unit) {
  EXPECT_EQ(last_message("PK10\nGVdistance_km,ground_m\n0,1\n12,1\n\n"),
            "DATA ERROR: profile ends at 12 km, path is 10 km (more than 1 %)");
  EXPECT_EQ(last_message("PM10\nGVdistance_km,ground_m\n0,1\n12,1\n\n"),
            "DATA ERROR: profile ends at 7.45647 mi, path is 10 mi (more than 1 %)");
  // A distance that goes back, 2 km after 3 km, over a path in km.
  EXPECT_EQ(last_message("PK10\nGVdistance_km,ground_m\n0,1\n3,1\n2,1\n\n"),
            "DATA ERROR: line 4: distance goes back (2 < 3 km)");
}

// A CSV read from a file with F is told in the same unit as one pasted.
TEST(units, a_csv_file_is_told_in_the_paths_unit_as_a_pasted_one) {
  mwtest::scratch_dir dir;
  dir.write("back.csv", "distance_km,ground_m\n0,1\n3,1\n2,1\n");
  dir.write("long.csv", "distance_km,ground_m\n0,1\n12,1\n");
  con::real_files files;
  auto told = [&](const std::string& keys) {
    std::vector<std::string> seen =
        mwtest::messages_during(keys, {files, write_policy::full, true});
    return seen.empty() ? "" : seen.back();
  };
  EXPECT_EQ(told("PK10\nGF" + dir.path() + "/back.csv\n"),
            "DATA ERROR: line 4: distance goes back (2 < 3 km)");
  EXPECT_EQ(told("PK10\nGF" + dir.path() + "/long.csv\n"),
            "DATA ERROR: profile ends at 12 km, path is 10 km (more than 1 %)");
  EXPECT_EQ(told("PM10\nGF" + dir.path() + "/long.csv\n"),
            "DATA ERROR: profile ends at 7.45647 mi, path is 10 mi (more than 1 %)");
}

// W writes the path in its unit and the page's choice, and the design
// replays bit for bit.
TEST(units, written_and_replayed) {
  const std::string profile = "GV" + mwtest::csv_of(2) + "\n";
  for (const char* path : {"PK24.14\n", "PM15\n"}) {
    for (const char* choice : {"", "U", "UU", "UUU"}) {
      mwtest::file_recorder files;
      const std::string keys =
          "F11.2\n" + std::string(path) + "TEF820\nREF780\n" + profile + choice + "\x1bWd.keys\n";
      const mwtest::outcome written = mwtest::run(keys, {files});
      const std::string file = files.written["d.keys"];
      const mwtest::outcome replayed = mwtest::run(file);
      EXPECT_TRUE(mwtest::same_bits(replayed.d, written.d)) << file;
      EXPECT_EQ(file.substr(file.find('\n') + 1, 2), std::string(path).substr(0, 2)) << file;
    }
  }
}

}  // namespace
