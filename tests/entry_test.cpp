// The entry routines through the whole program: questions, unit keys,
// conversions, range tests and the fields they print.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "model/design.h"
#include "screens/error_line.h"
#include "screens/fields.h"
#include "session.h"

namespace {

// The code whose message the last error line showed; 0 when there was none.
int code_shown(std::string_view keys) {
  std::string seen = mwtest::error_line_during(keys);
  if (seen.size() < 80) return 0;
  std::string last = seen.substr(seen.size() - 80);
  if (last.rfind("DATA ERROR: NOT A NUMBER: ", 0) == 0) return err::not_a_number;
  for (int code = 0; code < err::count; ++code) {
    std::string line = "DATA ERROR: " + std::string(err_msg[code]);
    line.resize(80, ' ');  // message 16 runs one character past the row
    if (last == line) return code;
  }
  return -1;
}

struct entry_case {
  const char* keys;
  int code;           // 0 when the entry is accepted, err::cancelled when it is left
  field at;           // the entry's field
  const char* shown;  // what it then shows there
};

// An accepted entry shows its value and raises no error; a rejected one
// shows its message and leaves the field blank as the template drew it; a
// cancelled one says nothing and leaves the field blank.
void check(const entry_case& c) {
  SCOPED_TRACE(c.keys);
  mwtest::outcome o = mwtest::run(c.keys);
  if (c.code == err::cancelled) {
    EXPECT_EQ(o.pauses, 0);
    EXPECT_EQ(o.at(c.at.x, c.at.y, 6), "      ");
    return;
  }
  if (c.code != err::accepted) {
    EXPECT_EQ(code_shown(c.keys), c.code);
    EXPECT_EQ(o.at(c.at.x, c.at.y, 6), "      ");
    return;
  }
  EXPECT_EQ(o.pauses, 0);
  EXPECT_EQ(o.at(c.at.x, c.at.y, static_cast<int>(std::strlen(c.shown))), c.shown);
}

// ---- Questions ----

struct question_case {
  const char* keys;
  const char* question;
};

TEST(entry_questions, each_is_asked_at_the_start_of_the_command_row) {
  const question_case cases[] = {
      {"F", "Frequency <0.45 gHz to 23 gHz>: "},
      {"P", "Path in <K>ilometers or <M>iles: "},
      {"PK", "PATH LENGTH in km: "},
      {"pk", "PATH LENGTH in km: "},
      {"PM", "PATH LENGTH in mi: "},
      {"T", "TX DATA = <A>nt <L>ine <P>wr <E>lev. : "},
      {"TA", "TX Ant Gain <0 to 50 dB>: "},
      {"TL", "TX Line LOSS <0 to 50 dB>: "},
      {"TP", "TX POWER in <D>BM or <W>ATTS: "},
      {"TPD", "TX Power in   <dBm>: "},
      {"TPW", "TX Power in <watts>: "},
      {"TE", "TX ANT Elevation in <F>EET or <M>ETERS: "},
      {"TEF", "TX Elevation in   FEET: "},
      {"TEM", "TX Elevation in METERS: "},
      {"R", "RX DATA = <A>nt <L>ine <S>ens <E>lev. : "},
      {"RA", "RX Ant Gain <0 to 50 dB>: "},
      {"RL", "RX Line LOSS <0 to 50 dB>: "},
      {"RS", "RX Sens. in <D>BM or <U>V: "},
      {"RSD", "RX Sens. in <dBm>: "},
      {"RSU", "RX Sens. in  <uv>: "},
      {"RE", "RX ANT Elevation in <F>EET or <M>ETERS: "},
      {"REF", "RX Elevation in   FEET: "},
      {"rem", "RX Elevation in METERS: "},
  };
  for (const question_case& c : cases) {
    mwtest::outcome o = mwtest::run(c.keys);
    std::string row = c.question;
    row.resize(80, ' ');
    EXPECT_EQ(o.row(23), row) << c.keys;
    EXPECT_EQ(o.screen.cx, static_cast<int>(std::strlen(c.question)) + 1) << c.keys;
    EXPECT_EQ(o.screen.cy, 23) << c.keys;
  }
}

TEST(entry_questions, the_typed_line_is_echoed_after_the_question) {
  mwtest::outcome o = mwtest::run("TPW12.5");
  EXPECT_EQ(o.at(1, 23, 26), "TX Power in <watts>: 12.5 ");
}

// ---- Frequency and path ----

TEST(freq_data, accepts_0_45_to_23_ghz_with_three_decimals) {
  const entry_case cases[] = {
      {"F0.45\n", err::accepted, frq_field, " 0.450"},
      {"F23\n", err::accepted, frq_field, "23.000"},
      {"F 0.95\n", err::accepted, frq_field, " 0.950"},
      {"F1.5e1\n", err::accepted, frq_field, "15.000"},
      {"F+2.0125\n", err::accepted, frq_field, " 2.013"},
      {"F0.4495\n", err::freq_range, frq_field, nullptr},  // rounds just below the bound
      {"F0.449\n", err::freq_range, frq_field, nullptr},
      {"F23.1\n", err::freq_range, frq_field, nullptr},
      {"F23.001\n", err::freq_range, frq_field, nullptr},
      {"F\n", err::cancelled, frq_field, nullptr},  // an empty line keeps the value
      {"F-1\n", err::freq_range, frq_field, nullptr},
      {"F1e39\n", err::freq_range, frq_field, nullptr},
      {"F0x1p4\n", err::not_a_number, frq_field, nullptr},  // neither 0 nor 16
      {"Finf\n", err::not_a_number, frq_field, nullptr},
      {"Fnan\n", err::not_a_number, frq_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

TEST(path_data, accepts_up_to_100_miles_in_either_unit) {
  const entry_case cases[] = {
      {"PM100\n", err::accepted, path_field, " 160.9/100.0"},
      {"PK160.9\n", err::accepted, path_field, " 160.9/100.0"},
      {"PK10\n", err::accepted, path_field, "  10.0/  6.2"},
      {"pk10\n", err::accepted, path_field, "  10.0/  6.2"},
      {"PM10\n", err::accepted, path_field, "  16.1/ 10.0"},
      {"pm.05\n", err::accepted, path_field, "   0.1/  0.1"},
      {"PK161\n", err::path_range, path_field, nullptr},
      {"PM100.01\n", err::path_range, path_field, nullptr},
      {"PM0\n", err::path_range, path_field, nullptr},
      {"PK\n", err::cancelled, path_field, nullptr},
      {"PM-5\n", err::path_range, path_field, nullptr},
      {"PM1e999\n", err::path_range, path_field, nullptr},
      {"PX", err::path_unit, path_field, nullptr},
      {"P\n", err::path_unit, path_field, nullptr},
      {"P1", err::path_unit, path_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

// ---- Transmit site ----

TEST(tx_data, antenna_gain_and_line_loss) {
  const entry_case cases[] = {
      {"TA0\n", err::accepted, tx_ant_field, "   0.0"},
      {"TA50\n", err::accepted, tx_ant_field, "  50.0"},
      // Held in single precision: 1.05 as 1.0499999, 33.15 as 33.150002.
      {"ta1.05\n", err::accepted, tx_ant_field, "   1.0"},
      {"TA33.15\n", err::accepted, tx_ant_field, "  33.2"},
      {"TA-0.1\n", err::tx_ant_range, tx_ant_field, nullptr},
      {"TA50.1\n", err::tx_ant_range, tx_ant_field, nullptr},
      {"TA1e39\n", err::tx_ant_range, tx_ant_field, nullptr},
      {"TL3\n", err::accepted, tx_line_field, "  -3.0"},
      {"TL-3\n", err::accepted, tx_line_field, "  -3.0"},
      {"TL0\n", err::accepted, tx_line_field, "   0.0"},
      {"TL-0\n", err::accepted, tx_line_field, "   0.0"},
      {"tl50\n", err::accepted, tx_line_field, " -50.0"},
      {"TL50.5\n", err::tx_line_range, tx_line_field, nullptr},
      {"TL-50.5\n", err::tx_line_range, tx_line_field, nullptr},
      {"TL-1e39\n", err::tx_line_range, tx_line_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

// A line holds at most 129 characters; the rest are refused as typed.
TEST(tx_data, a_gain_typed_past_the_line_limit_reads_its_first_129_characters) {
  mwtest::outcome fits = mwtest::run("TA" + std::string(127, '0') + "12\n");
  EXPECT_EQ(fits.at(tx_ant_field.x, tx_ant_field.y, 6), "  12.0");
  mwtest::outcome cut = mwtest::run("TA" + std::string(128, '0') + "12\n");
  EXPECT_EQ(cut.at(tx_ant_field.x, tx_ant_field.y, 6), "   1.0");
}

// The longest question and the longest line reach the bottom row; the
// screen must not scroll, and 129 digits are far beyond single precision.
TEST(freq_data, a_full_line_after_the_longest_question_scrolls_nothing) {
  const std::string keys = "F" + std::string(129, '1') + "\n";
  EXPECT_EQ(code_shown(keys), err::freq_range);
  mwtest::outcome fresh = mwtest::run("");
  mwtest::outcome o = mwtest::run(keys);
  EXPECT_EQ(o.screen.scrolls, 0);
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(o.row(r), fresh.row(r)) << r;
  EXPECT_EQ(o.d.frq, 0.0f);
}

TEST(tx_data, power_in_dbm_or_watts) {
  const entry_case cases[] = {
      {"TPD40\n", err::accepted, tx_pwr_field, "  40.0/ 10.00"},
      {"TPW10\n", err::accepted, tx_pwr_field, "  40.0/ 10.00"},
      {"TPW1\n", err::accepted, tx_pwr_field, "  30.0/  1.00"},
      {"TPW.05\n", err::accepted, tx_pwr_field, "  17.0/0.0500"},
      {"TPW100\n", err::accepted, tx_pwr_field, "  50.0/100.00"},
      {"TPD50\n", err::accepted, tx_pwr_field, "  50.0/100.00"},
      {"TPD-10\n", err::accepted, tx_pwr_field, " -10.0/0.0001"},
      {"TPW.0001\n", err::accepted, tx_pwr_field, " -10.0/0.0001"},
      {"tpw-10\n", err::accepted, tx_pwr_field, "  40.0/ 10.00"},  // the sign of watts is ignored
      {"TPD20\n", err::accepted, tx_pwr_field, "  20.0/  0.10"},
      // Shown as 20.0 but held below 20: the watts keep four decimals.
      {"TPD19.99\n", err::accepted, tx_pwr_field, "  20.0/0.0998"},
      {"TPD19.96\n", err::accepted, tx_pwr_field, "  20.0/0.0991"},
      {"TPW101\n", err::tx_pwr_range, tx_pwr_field, nullptr},
      {"TPW.00009\n", err::tx_pwr_range, tx_pwr_field, nullptr},
      {"TPD50.1\n", err::tx_pwr_range, tx_pwr_field, nullptr},
      {"TPD-10.1\n", err::tx_pwr_range, tx_pwr_field, nullptr},
      {"TPW0\n", err::tx_pwr_range, tx_pwr_field, nullptr},  // 0 W has no logarithm
      {"TPW\n", err::cancelled, tx_pwr_field, nullptr},
      {"TPWinf\n", err::not_a_number, tx_pwr_field, nullptr},
      {"TPD1e39\n", err::tx_pwr_range, tx_pwr_field, nullptr},
      {"TPW1e39\n", err::tx_pwr_range, tx_pwr_field, nullptr},
      {"TPX", err::tx_pwr_unit, tx_pwr_field, nullptr},
      {"TPA", err::tx_pwr_unit, tx_pwr_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

TEST(tx_data, elevation_in_feet_or_metres) {
  const entry_case cases[] = {
      {"TEM2000\n", err::accepted, tx_elev_field, "2000.0/6561.7"},
      {"TEF6562\n", err::accepted, tx_elev_field, "2000.1/6562.0"},
      {"tef0\n", err::accepted, tx_elev_field, "   0.0/   0.0"},
      {"TEm100\n", err::accepted, tx_elev_field, " 100.0/ 328.1"},
      {"TEF6562.001\n", err::tx_elev_range, tx_elev_field, nullptr},
      {"TEM2000.1\n", err::tx_elev_range, tx_elev_field, nullptr},
      {"TEF-1\n", err::tx_elev_range, tx_elev_field, nullptr},
      {"TEM-1\n", err::tx_elev_range, tx_elev_field, nullptr},
      {"TEM3e38\n", err::tx_elev_range, tx_elev_field, nullptr},  // beyond single precision in feet
      {"TEX", err::tx_elev_unit, tx_elev_field, nullptr},
      {"TED", err::tx_elev_unit, tx_elev_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

TEST(tx_data, a_key_that_is_no_field_gives_code_4) {
  for (const char* keys : {"TX", "TS", "T\n", "T "})
    EXPECT_EQ(code_shown(keys), err::tx_field) << keys;
}

// ---- Receive site ----

TEST(rx_data, antenna_gain_and_line_loss) {
  const entry_case cases[] = {
      {"RA0\n", err::accepted, rx_ant_field, "   0.0"},
      {"ra50\n", err::accepted, rx_ant_field, "  50.0"},
      {"RA-0.1\n", err::rx_ant_range, rx_ant_field, nullptr},
      {"RA50.1\n", err::rx_ant_range, rx_ant_field, nullptr},
      {"RL3\n", err::accepted, rx_line_field, "  -3.0"},
      {"RL-3\n", err::accepted, rx_line_field, "  -3.0"},
      {"RL0\n", err::accepted, rx_line_field, "   0.0"},
      {"RL50.5\n", err::rx_line_range, rx_line_field, nullptr},
      {"RL-1e999\n", err::rx_line_range, rx_line_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

TEST(rx_data, sensitivity_in_dbm_or_microvolts) {
  const entry_case cases[] = {
      {"RSD90\n", err::accepted, rx_sens_field, " -90.0/   7.1"},
      {"RSD-90\n", err::accepted, rx_sens_field, " -90.0/   7.1"},
      {"RSU1\n", err::accepted, rx_sens_field, "-107.0/   1.0"},
      {"RSU224000\n", err::accepted, rx_sens_field, "   0.0/224000"},
      {"rsu-3\n", err::accepted, rx_sens_field,
       " -97.5/   3.0"},  // the sign of microvolts is ignored
      // No decimals down to -27.1 dBm, one below it, three below -127.
      {"RSD27.09\n", err::accepted, rx_sens_field, " -27.1/  9903"},
      {"RSD27.11\n", err::accepted, rx_sens_field, " -27.1/9879.8"},
      // -27.1 held in single precision lies just below -27.1.
      {"RSD27.1\n", err::accepted, rx_sens_field, " -27.1/9891.2"},
      {"RSD127\n", err::accepted, rx_sens_field, "-127.0/   0.1"},
      {"RSD127.01\n", err::accepted, rx_sens_field, "-127.0/ 0.100"},
      {"RSD128\n", err::accepted, rx_sens_field, "-128.0/ 0.089"},
      {"RSD167\n", err::accepted, rx_sens_field, "-167.0/ 0.001"},
      {"RSD168\n", err::rx_sens_range, rx_sens_field, nullptr},
      {"RSD167.01\n", err::rx_sens_range, rx_sens_field, nullptr},
      {"RSU.001\n", err::rx_sens_range, rx_sens_field, nullptr},  // just below -167 dBm
      {"RSU224001\n", err::rx_sens_range, rx_sens_field, nullptr},
      {"RSU0\n", err::rx_sens_range, rx_sens_field, nullptr},  // 0 uV has no logarithm
      {"RSU\n", err::cancelled, rx_sens_field, nullptr},
      {"RSD1e39\n", err::rx_sens_range, rx_sens_field, nullptr},
      {"RSU1e39\n", err::rx_sens_range, rx_sens_field, nullptr},
      {"RSX", err::rx_sens_unit, rx_sens_field, nullptr},
      {"RSW", err::rx_sens_unit, rx_sens_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

TEST(rx_data, elevation_in_feet_or_metres) {
  const entry_case cases[] = {
      {"REM2000\n", err::accepted, rx_elev_field, "2000.0/6561.7"},
      {"REF6562\n", err::accepted, rx_elev_field, "2000.1/6562.0"},
      {"ref0\n", err::accepted, rx_elev_field, "   0.0/   0.0"},
      {"REF6562.001\n", err::rx_elev_range, rx_elev_field, nullptr},
      {"REM2000.1\n", err::rx_elev_range, rx_elev_field, nullptr},
      {"REF-1\n", err::rx_elev_range, rx_elev_field, nullptr},
      {"REF1e39\n", err::rx_elev_range, rx_elev_field, nullptr},
      {"REX", err::rx_elev_unit, rx_elev_field, nullptr},
      {"REU", err::rx_elev_unit, rx_elev_field, nullptr},
  };
  for (const entry_case& c : cases) check(c);
}

TEST(rx_data, a_key_that_is_no_field_gives_code_11) {
  for (const char* keys : {"RX", "RP", "R\n", "R "})
    EXPECT_EQ(code_shown(keys), err::rx_field) << keys;
}

// ---- Rejections ----

// A key that is neither a field nor a unit is answered at once: the keys
// after it are commands again, not a line to convert.
TEST(entry_keys, a_wrong_key_reads_no_line) {
  for (const char* bad : {"PX", "TX", "TPX", "TEX", "RX", "RSX", "REX"}) {
    std::string keys = std::string(bad) + "F1\n";
    mwtest::outcome o = mwtest::run(keys);
    EXPECT_EQ(o.pauses, 1) << bad;
    EXPECT_EQ(o.at(frq_field.x, frq_field.y, 6), " 1.000") << bad;
    EXPECT_EQ(o.d.frq, 1.0f) << bad;
  }
}

// A key without a character answering a one-key question is the wrong key,
// both its codes: its scan code never reaches the prompt, where PgDn (81,
// "Q") would quit and lose the design, and Up (72, "H") open the help.
TEST(entry_keys, a_key_without_a_character_is_one_wrong_key) {
  const struct {
    const char* question;
    err::code code;
  } questions[] = {
      {"P", err::path_unit},     {"T", err::tx_field}, {"TP", err::tx_pwr_unit},
      {"TE", err::tx_elev_unit}, {"R", err::rx_field}, {"RS", err::rx_sens_unit},
      {"RE", err::rx_elev_unit},
  };
  for (const auto& q : questions) {
    for (char scan : {'Q', 'H', 'P', 'R'}) {
      std::string keys = std::string(q.question) + '\0' + scan;
      SCOPED_TRACE(keys);
      EXPECT_EQ(code_shown(keys), q.code);
      mwtest::outcome o = mwtest::run(keys + "F1\n");
      EXPECT_FALSE(o.quit);
      EXPECT_EQ(o.pauses, 1);
      EXPECT_EQ(o.at(frq_field.x, frq_field.y, 6), " 1.000");
    }
  }
}

// A whole link, every field filled, then one bad entry, then a
// recalculation: the screen and the link data are as if the bad entry had
// never been typed.
TEST(entry_rejections, leave_the_link_data_and_the_next_recalculation_unchanged) {
  const std::string link = "F2\nPK30\nTA20\nTL2\nTPW5\nTEM100\nRA25\nRL1.5\nRSD85\nREF500\n";
  const std::string recalc = "F2\n";
  const struct {
    const char* keys;
    int code;
  } bad[] = {
      {"F23.1\n", err::freq_range},
      {"F1e39\n", err::freq_range},
      {"PX", err::path_unit},
      {"PK161\n", err::path_range},
      {"PM1e999\n", err::path_range},
      {"TX", err::tx_field},
      {"TA50.1\n", err::tx_ant_range},
      {"TA1e39\n", err::tx_ant_range},
      {"TL50.5\n", err::tx_line_range},
      {"TPX", err::tx_pwr_unit},
      {"TPW101\n", err::tx_pwr_range},
      {"TPW0\n", err::tx_pwr_range},
      {"TPD1e39\n", err::tx_pwr_range},
      {"TEX", err::tx_elev_unit},
      {"TEF6562.1\n", err::tx_elev_range},
      {"TEM3e38\n", err::tx_elev_range},
      {"RX", err::rx_field},
      {"RA-0.1\n", err::rx_ant_range},
      {"RL-50.1\n", err::rx_line_range},
      {"RSX", err::rx_sens_unit},
      {"RSU0\n", err::rx_sens_range},
      {"RSD168\n", err::rx_sens_range},
      {"REX", err::rx_elev_unit},
      {"REM2000.1\n", err::rx_elev_range},
      {"REF1e39\n", err::rx_elev_range},
  };
  mwtest::outcome good = mwtest::run(link + recalc);
  for (const auto& b : bad) {
    SCOPED_TRACE(b.keys);
    EXPECT_EQ(code_shown(link + b.keys), b.code);
    mwtest::outcome o = mwtest::run(link + b.keys + recalc);
    EXPECT_TRUE(o.d == good.d);
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(o.row(r), good.row(r)) << "row " << r;
  }
}

// Each accepted value marks itself entered, an entered 0 among them, so the
// reports can tell it from a value never typed; a rejected one marks
// nothing, and C forgets the marks with the values.
TEST(entry_marks, an_accepted_value_is_marked_entered) {
  using mark = bool entered_marks::*;
  const struct {
    const char* keys;
    mark m;
  } cases[] = {
      {"F0.45\n", &entered_marks::frq},     {"PK0.1\n", &entered_marks::path},
      {"TA0\n", &entered_marks::tx_ant},    {"TL0\n", &entered_marks::tx_line},
      {"TPD-10\n", &entered_marks::tx_pwr}, {"TEF0\n", &entered_marks::tx_elev},
      {"RA0\n", &entered_marks::rx_ant},    {"RL0\n", &entered_marks::rx_line},
      {"RSD0\n", &entered_marks::rx_sens},  {"REM0\n", &entered_marks::rx_elev},
  };
  const mark all[] = {&entered_marks::frq,     &entered_marks::path,    &entered_marks::tx_ant,
                      &entered_marks::tx_line, &entered_marks::tx_pwr,  &entered_marks::tx_elev,
                      &entered_marks::rx_ant,  &entered_marks::rx_line, &entered_marks::rx_sens,
                      &entered_marks::rx_elev};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    entered_marks e = mwtest::run(c.keys).d.entered;
    for (mark m : all) EXPECT_EQ(e.*m, m == c.m);
    e = mwtest::run(std::string(c.keys) + "C").d.entered;
    for (mark m : all) EXPECT_FALSE(e.*m);
  }
  for (const char* bad : {"F30\n", "PM0\n", "TA51\n", "TPW0\n", "RSU0\n", "REF-1\n", "TEX"}) {
    entered_marks e = mwtest::run(bad).d.entered;
    for (mark m : all) EXPECT_FALSE(e.*m) << bad;
  }
}

}  // namespace
