// Designs as files: key files as arguments, and every figure as JSON or CSV,
// through the real program. The JSON is read back by Python's json module
// and each value checked against the text the screens print for it
// (tests/report/check_json.py); the CSV by Python's csv module.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell_run.h"

namespace {

using mwtest::scratch_dir;
using mwtest::shell_result;

const std::string check_json = MWPATH_TEST_SOURCE "/report/check_json.py";

bool have_python() {
  static const bool have = std::system("python3 -c 'import json, csv' >/dev/null 2>&1") == 0;
  return have;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

// The worked example of the analysis, and designs that reach the corners:
// rain at both ends of its search, a negative fade margin, values never
// entered, an entered 0, both polarizations, every terrain and climate.
const char worked_example[] =
    "LStudio to Mt. Wilson\nF0.95\nPM20\nTA22.6\nRA22.6\nTL3\nRL3\nTPD30\nRSD78\nTEF1200\nREF900\n";
// The path the sites set, on the main screen and in the JSON.
const char sites_design[] =
    "F2\nGS34 20 00 N\n118 40 00 W\n34 26 00 N\n118 20 00 W\n\x1bTA30\nRA30\nTPD30\nRSD80\nTEM560\n"
    "REM680\n";
// P.530 with space diversity in feet and a gain of its own, and more water
// vapour.
const char p530_design[] =
    "F6.7\nPK30\nTPD30\nTA38\nRA38\nTL-3\nRL-3\nRSD-75\nTEM400\nREM300\nAMI-400\n20\n45\n"
    "DSF30\n36\nV12.5\n\x1b";
const char* const designs[] = {
    worked_example,
    "F23\nPK5\nTA50\nRA50\nTPD20\nRSD80\nAR42\n\x1b",
    "F23\nPK5\nTA20\nTPD10\nRSD80\nAR42\nPHTSCH\x1b",
    "F11\nPM12.5\nTA38\nRA38\nTL0\nRL0\nTPW0.5\nRSU2\nTEM300\nREM150\nATMCDR95\nPH\x1b",
    "F5\nPM30\nTA30\nTPW2\nTEM100\nRSU1\nATMCHR95\nPH\x1b",
    "F18\nPK40\nTA44\nRA44\nTPD27\nRSD70\nAR150\n\x1b",
    "F0.45\nPM100\nTEF0\nREF6562\n",
    // Every value of the fade margin entered, so that the outages are
    // given: rain below its lower end and above 1 %, and a link that does
    // not close, each with an objective other than the default.
    "F23\nPK5\nTA50\nRA50\nTL0\nRL0\nTPD20\nRSD80\nAR42\nO99.999\n\x1b",
    "F23\nPK5\nTA20\nRA0\nTL1\nRL1\nTPD10\nRSD80\nAR42\nO95\n\x1b",
    "F11\nPM25\nTPW0.5\nTA38.5\nTL2.5\nRA38.5\nRL2.5\nRSD45\nAR95\nO99.9\n\x1b",
    sites_design,
    // The methods: P.530 with space diversity (above); P.530 before the
    // elevations, with frequency
    // diversity; Vigants-Barnett with space diversity and the RX antenna's
    // gain; P.530 on a path under 5 km, its latitude as S reads one, dry air.
    p530_design,
    "F11\nPM25\nTPW0.5\nTA38.5\nTL2.5\nRA38.5\nRL2.5\nRSD80\nAMI-600\n10\n30\nDF0.5\n\x1b",
    "F6.7\nPM30\nTPD30\nTA38\nRA38\nTL-3\nRL-3\nRSD-75\nTEF1500\nREF1400\nATSCHDSF30\n\n\x1b",
    "F23\nPK4\nTA40\nRA40\nTPD20\nRSD68.7\nTEM100\nREM50\nAMI-300\n50\n52 00 N\nDSM10\n\nV0\n\x1b",
};

TEST(json_report, every_value_reads_back_to_the_screens_text) {
  if (!have_python()) GTEST_SKIP() << "python3 is not installed";
  scratch_dir d;
  for (const char* keys : designs) {
    SCOPED_TRACE(keys);
    d.write("d.keys", keys);
    d.write("p.keys", std::string(keys) + "A");
    shell_result json = d.sh("\"$MWPATH\" --json d.keys > d.json");
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(d.sh("\"$MWPATH\" d.keys > main.txt && \"$MWPATH\" p.keys > page.txt").status, 0);
    shell_result check = d.sh("python3 " + check_json + " d.json main.txt page.txt");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_EQ(lines(d.read("d.json")).size(), 1u);
  }
}

TEST(json_report, results_are_null_until_frequency_and_path_are_known) {
  if (!have_python()) GTEST_SKIP() << "python3 is not installed";
  scratch_dir d;
  d.write("f.keys", "F1\nTA0\n");
  shell_result r = d.sh(
      "\"$MWPATH\" --json f.keys | python3 -c 'import json,sys; d=json.loads(sys.stdin.read()); "
      "print(d[\"results\"], d[\"link\"][\"frequency_ghz\"], d[\"link\"][\"path_mi\"], "
      "d[\"link\"][\"tx\"][\"antenna_gain_db\"], d[\"link\"][\"tx\"][\"power_w\"], d[\"label\"] == "
      "\"\")'");
  EXPECT_EQ(r.out, "None 1 None 0 None True\n") << r.err;
}

// A label of quotes, backslashes and commas comes back whole from both
// formats, and so does a file name with a comma.
TEST(reports, a_label_of_quotes_backslashes_and_commas_comes_back_whole) {
  if (!have_python()) GTEST_SKIP() << "python3 is not installed";
  scratch_dir d;
  const std::string label = R"(KXYZ "Studio", 2\ to 'Wilson',\"")";
  d.write("a,b.keys", "L" + label + "\nF1\nPM1\n");
  shell_result json = d.sh(
      "\"$MWPATH\" --json a,b.keys | python3 -c 'import json,sys; "
      "sys.stdout.write(json.loads(sys.stdin.read())[\"label\"])'");
  EXPECT_EQ(json.out, label) << json.err;
  shell_result csv = d.sh(
      "\"$MWPATH\" --csv a,b.keys | python3 -c 'import csv,sys; rows=list(csv.reader(sys.stdin)); "
      "sys.stdout.write(rows[1][0] + \"|\" + rows[1][1] + \"|\" + str(len(rows)) + \"|\" + "
      "str(set(len(r) for r in rows)))'");
  EXPECT_EQ(csv.out, "a,b.keys|" + label + "|2|{104}") << csv.err;
}

// A file name holding a carriage return is quoted, or a reader would take
// it for the end of the row.
TEST(csv_report, a_file_name_with_a_carriage_return_is_quoted) {
  scratch_dir d;
  d.write("a\rb.keys", "F1\nPM1\n");
  shell_result r = d.sh("\"$MWPATH\" --csv \"$(printf 'a\\rb.keys')\"");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 2u) << r.out;
  EXPECT_EQ(rows[1].substr(0, 12), "\"a\rb.keys\",,") << rows[1];
}

// A label or a file name a spreadsheet would run as a formula goes in with a
// leading ': a label beginning with =, +, - or @, a file name beginning
// with =, + or @, or - followed by more; "-", standard input, stays "-";
// and any text holding a ;, a comma or a tab followed by one of =, +, -, @,
// where a spreadsheet that splits the cell there would find a formula.
TEST(csv_report, texts_a_spreadsheet_would_run_are_guarded) {
  scratch_dir d;
  const struct {
    const char* file;
    const char* label;
    const char* row_start;
  } cases[] = {
      {"plain.keys", "=1+1", "plain.keys,'=1+1,"}, {"=cmd.keys", "+x", "'=cmd.keys,'+x,"},
      {"+a.keys", "-2", "'+a.keys,'-2,"},          {"@b.keys", "@SUM(A1)", "'@b.keys,'@SUM(A1),"},
      {"-c.keys", "a-b", "'-c.keys,a-b,"},         {"d.keys", "=x,y", "d.keys,\"'=x,y\","},
      {"e.keys", "a;=1+1", "e.keys,'a;=1+1,"},     {"x\t@y.keys", "f", "'x\t@y.keys,f,"},
      {"g.keys", "a,-1", "g.keys,\"'a,-1\","},     {"h;+1.keys", "a;b c-d", "'h;+1.keys,a;b c-d,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    d.write(c.file, std::string("L") + c.label + "\nF1\n");
    shell_result r = d.sh(std::string("\"$MWPATH\" --csv -- '") + c.file + "'");
    std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u) << r.err;
    EXPECT_EQ(rows[1].substr(0, std::strlen(c.row_start)), c.row_start);
  }
  shell_result piped = d.sh("printf 'L-x\\nF1\\n' | \"$MWPATH\" --csv -");
  EXPECT_EQ(lines(piped.out)[1].substr(0, 6), "-,'-x,");
}

// A name may hold any byte. On stderr and in the screen run's headers a
// control byte (the OSC sequence that retitles a terminal, a C1 CSI) and a
// byte of ill-formed UTF-8 show as the command row shows them, as code page
// 437 glyphs: ESC as U+2190, BEL as U+2022, 0xFE as U+25A0, and C2 9B as
// U+252C U+00A2 (the published code page 437 table); well-formed UTF-8
// stays. The JSON holds valid UTF-8, U+FFFD for each ill-formed byte, as
// Python's strict decoder confirms.
TEST(key_files, names_with_any_byte_reach_no_terminal_raw) {
  scratch_dir d;
  const std::string osc = "\x1b]0;owned\x07";
  const std::string name = "Z\xc3\xbcrich" + osc + "\xfe\xc2\x9b.keys";
  d.write(name, "F1\n");
  const std::string shown = "Z\xc3\xbcrich\u2190]0;owned\u2022\u25a0\u252c\u00a2.keys";
  shell_result missing = d.sh("\"$MWPATH\" --json \"$(printf 'x\\033]0;owned\\007.keys')\"");
  EXPECT_EQ(missing.err, "mwpath: x\u2190]0;owned\u2022.keys: No such file or directory\n");
  shell_result screen = d.sh("\"$MWPATH\" Z*.keys Z*.keys");
  EXPECT_EQ(lines(screen.out)[0], "==> " + shown + " <==") << screen.err;
  shell_result json = d.sh(
      "\"$MWPATH\" --json Z*.keys | python3 -c 'import json,sys; "
      "f=json.loads(sys.stdin.buffer.read().decode(\"utf-8\"))[\"file\"]; "
      "sys.stdout.write(ascii(f))'");
  EXPECT_EQ(json.out, "'Z\\xfcrich\\x1b]0;owned\\x07\\ufffd\\x9b.keys'") << json.err;
}

TEST(csv_report, a_header_then_a_row_a_design) {
  scratch_dir d;
  d.write("a.keys", designs[0]);
  d.write("b.keys", "F1\n");
  shell_result r = d.sh("\"$MWPATH\" --csv a.keys b.keys");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0],
            "file,label,frequency_ghz,path_mi,path_km,tx_antenna_gain_db,tx_line_loss_db,"
            "tx_power_dbm,tx_power_w,tx_elevation_ft,tx_elevation_m,rx_antenna_gain_db,"
            "rx_line_loss_db,rx_sensitivity_dbm,rx_sensitivity_uv,rx_elevation_ft,rx_elevation_m,"
            "terrain,terrain_factor,climate,climate_factor,rain_rate_mm_h,polarization,"
            "path_loss_db,fade_margin_db,received_dbm,received_uv,fresnel_06_mid_ft,eirp_dbm,"
            "lowest_clear_ft,lowest_clear_percent,multipath_outage_min_per_year,"
            "rain_outage_min_per_year,total_outage_min_per_year,availability_percent,"
            "fade_at_0_01_percent_db,fade_at_0_001_percent_db,multipath_outage_percent,"
            "rain_outage_percent,total_outage_percent,multipath_margin_for_99_99_db,"
            "multipath_margin_for_99_999_db,objective_percent,needed_margin_db,verdict,rain_note,"
            "rain_outage_bound,total_outage_bound,"
            "profile_points,profile_pass_a,profile_pass_b,profile_pass_c,profile_governing_mi,"
            "profile_governing_criterion,profile_governing_margin_ft,profile_bullington_k4_3_db,"
            "profile_bullington_k1_db,profile_bullington_k2_3_db,profile_fade_margin_db,"
            "profile_tx_height_ft,profile_rx_height_ft,profile_both_height_ft,"
            "sites_tx_lat_deg,sites_tx_lon_deg,sites_rx_lat_deg,sites_rx_lon_deg,"
            "sites_distance_km,sites_azimuth_tx_deg,sites_azimuth_rx_deg,sites_used,"
            "net_received_dbm,net_fade_margin_db,profile_matches_path,profile_clearance_fails,"
            "profile_los_blocked,profile_filled_points,profile_warnings,"
            "tx_ground_m,tx_ground_ft,tx_height_m,tx_height_ft,rx_ground_m,rx_ground_ft,"
            "rx_height_m,rx_height_ft,tx_vertical_angle_deg,rx_vertical_angle_deg,"
            "water_vapour_g_m3,gas_oxygen_db_km,gas_water_vapour_db_km,gas_loss_db,"
            "multipath_method,p530_dn1,p530_sa_m,latitude_deg,multipath_worst_month_percent,"
            "diversity_kind,diversity_spacing_m,diversity_antenna_gain_db,diversity_delta_f_ghz,"
            "diversity_improvement,diversity_multipath_outage_percent,"
            "reflection_distance_km,reflection_path_difference_wavelengths");
  // The worked example: the lowest clearance is 795.657 ft at 80 % (the
  // analysis page's lowest row), no rain, and the multipath outage of
  // 8.169 minutes at the margin less the gases is the total
  // (tests/reference/methods.py).
  EXPECT_EQ(rows[1].substr(0, 46), "a.keys,Studio to Mt. Wilson,0.95,20,32.1868,22");
  EXPECT_NE(rows[1].find(",795.657,80,8.16903497340238,,8.16903497340238,99.99844683341445"),
            std::string::npos)
      << rows[1];
  // Only a frequency: nulls as empty cells, the results empty, no profile
  // and no sites, the methods' defaults, and no
  // antennas above their ground and no reflection.
  EXPECT_EQ(rows[2],
            "b.keys,,1,,,,,,,,,,,,,,,average,1,temperate,0.25,0,V,,,,,,,,,,,,,,,,,,,,99.99,,,,," +
                std::string(14 + 8 + 5 + 2 + 10, ',') + ",7.5,,,,vigants_barnett,,,,,none,,,,," +
                std::string(2, ','));
}

// The verdict in the CSV, for the reference's checked cases: 11 GHz over
// 25 mi at 95 mm/h fails 99.99 % (43.55 dB needed; at the design's margin,
// 33.603043 dB in single precision less the gases' 0.645 dB,
// tests/reference/methods.py gives a total of 0.0252945 % and 99.9747055 %
// available); with the receiver at -45 dBm the margin is -2.0 dB net and
// the link does not close: nothing of the year is available; the worked
// example meets 99.99 % but not 99.999 %; values never entered leave the
// verdict empty.
TEST(csv_report, the_verdict_and_what_it_rests_on) {
  scratch_dir d;
  const std::string link = "F11\nPM25\nTPW0.5\nTA38.5\nTL-2.5\nRA38.5\nRL-2.5\n";
  d.write("fails.keys", link + "RSD-80\nAR95\n");
  d.write("down.keys", link + "RSD-45\nAR95\n");
  d.write("meets.keys", worked_example);
  d.write("strict.keys", std::string(worked_example) + "AO99.999\n");
  d.write("half.keys", "F11\nPM25\n");
  shell_result r = d.sh(
      "\"$MWPATH\" --csv fails.keys down.keys meets.keys strict.keys half.keys | "
      "python3 -c 'import csv,sys; rows=list(csv.DictReader(sys.stdin)); "
      "[print(r[\"verdict\"], r[\"total_outage_percent\"][:8], "
      "r[\"availability_percent\"][:8], r[\"needed_margin_db\"][:5], "
      "r[\"objective_percent\"]) for r in rows]'");
  EXPECT_EQ(r.out,
            "fails 0.025294 99.97470 43.55 99.99\n"
            "does_not_close 100 0 43.55 99.99\n"
            "meets 0.001553 99.99844 16.76 99.99\n"
            "fails 0.001553 99.99844 26.76 99.999\n"
            "    99.99\n")
      << r.err;
}

// Where the lowest clearance of the path lies, over the tenths inside it
// (a site is no obstacle): next to the low end of a steep path, up or down,
// or at mid-path between antennas of one height, where K = 4/3 with the
// whole first Fresnel zone governs. Worked in Python with the stored values
// in single precision: 656.2 - 12.978 / 0.6 - 0.06003 x 0.75 = 634.525 ft at
// 10 % (90 % downhill, the last digits apart by the rounding of 0.1), and
// -(68.40006 / 0.6) - 16.675 x 0.75 = -126.506355 ft at 1 GHz over 10 mi.
TEST(csv_report, the_lowest_clearance_and_where_it_is) {
  scratch_dir d;
  d.write("up.keys", "F1\nPM1\nTEF0\nREF6562\n");
  d.write("down.keys", "F1\nPM1\nTEF6562\nREF0\n");
  d.write("level.keys", "F1\nPM10\nTEF0\nREF0\n");
  shell_result r = d.sh("\"$MWPATH\" --csv up.keys down.keys level.keys");
  std::vector<std::string> rows = lines(r.out);
  ASSERT_EQ(rows.size(), 4u);
  auto cells = [](const std::string& row) {
    std::vector<std::string> c;
    std::size_t pos = 0;
    for (;;) {
      std::size_t end = row.find(',', pos);
      c.push_back(row.substr(pos, end - pos));
      if (end == std::string::npos) return c;
      pos = end + 1;
    }
  };
  const struct {
    const char* ft;
    const char* percent;
  } expect[] = {{"634.52496", "10"}, {"634.52515", "90"}, {"-126.506355", "50"}};
  for (int i = 0; i < 3; ++i) {
    std::vector<std::string> c = cells(rows[i + 1]);
    ASSERT_EQ(c.size(), 104u);
    EXPECT_EQ(c[29], expect[i].ft) << rows[i + 1];
    EXPECT_EQ(c[30], expect[i].percent) << rows[i + 1];
  }
}

// Each file from a fresh start: nothing of one design reaches the next.
TEST(key_files, each_runs_from_a_fresh_start) {
  scratch_dir d;
  d.write("a.keys", "LFirst\nF2\nPM10\nTA30\nATSR42\n\x1b");
  d.write("b.keys", "F2\nPM10\n");
  shell_result both = d.sh("\"$MWPATH\" --csv a.keys b.keys");
  shell_result alone = d.sh("\"$MWPATH\" --csv b.keys");
  ASSERT_EQ(lines(both.out).size(), 3u);
  EXPECT_EQ(lines(both.out)[2], lines(alone.out)[1]);
}

// A design replayed twice in one process reports the same both times, in
// every form: nothing of the first replay is left over for the second.
TEST(key_files, a_design_replayed_twice_reports_the_same) {
  scratch_dir d;
  d.write("a.keys", std::string(designs[0]) + "ATMCHR95\nPH\x1b");
  for (const char* form : {"--json", "--csv"}) {
    shell_result r = d.sh(std::string("\"$MWPATH\" ") + form + " a.keys a.keys");
    std::vector<std::string> rows = lines(r.out);
    ASSERT_GE(rows.size(), 2u) << form;
    EXPECT_EQ(rows[rows.size() - 1], rows[rows.size() - 2]) << form;
  }
  shell_result screens = d.sh("\"$MWPATH\" a.keys a.keys");
  std::vector<std::string> rows = lines(screens.out);
  ASSERT_EQ(rows.size(), 53u);  // a header and 25 rows each, a blank line between
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(rows[r], rows[r + 27]) << r;
}

// More than one file: a header before each screen and a blank line before
// every header but the first, as head(1) does; - is standard input.
TEST(key_files, several_screens_with_headers) {
  scratch_dir d;
  d.write("a.keys", "F1\n");
  d.write("b.keys", "F2\n");
  shell_result one = d.sh("\"$MWPATH\" a.keys");
  EXPECT_EQ(lines(one.out).size(), 25u);
  EXPECT_EQ(lines(one.out)[4].substr(41, 6), " 1.000");
  shell_result r = d.sh("\"$MWPATH\" a.keys - b.keys < b.keys");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> l = lines(r.out);
  ASSERT_EQ(l.size(), 3u * 26 + 2);
  EXPECT_EQ(l[0], "==> a.keys <==");
  EXPECT_EQ(l[26], "");
  EXPECT_EQ(l[27], "==> - <==");
  EXPECT_EQ(l[27 + 5].substr(41, 6), " 2.000");
  EXPECT_EQ(l[53], "");
  EXPECT_EQ(l[54], "==> b.keys <==");
}

// A file that cannot be read is said on stderr by name and why; the others
// are still reported, and the status is 1.
TEST(key_files, one_unreadable_file_among_several) {
  scratch_dir d;
  d.write("a.keys", "F1\n");
  d.write("c.keys", "F3\n");
  d.sh("mkdir folder.keys");
  for (const char* form : {"--json", "--csv", ""}) {
    SCOPED_TRACE(form);
    shell_result r =
        d.sh(std::string("\"$MWPATH\" ") + form + " a.keys missing.keys folder.keys c.keys");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "mwpath: missing.keys: No such file or directory\n"
              "mwpath: folder.keys: Is a directory\n");
    std::vector<std::string> l = lines(r.out);
    std::size_t expect = std::string(form) == "--json"  ? 2u
                         : std::string(form) == "--csv" ? 3u
                                                        : 2u * 26 + 1;
    EXPECT_EQ(l.size(), expect);
  }
}

// The drawing and the study read their key files as every report does: a
// folder given as one (by name or as standard input) is said and fails the
// run, where it was drawn as an empty design with status 0.
TEST(key_files, a_drawing_of_an_unreadable_file_is_refused) {
  scratch_dir d;
  d.write("a.keys", "F1\n");
  d.sh("mkdir folder.keys");
  const struct {
    const char* args;
    const char* err;
    const char* written;  // the file written beside a.keys, or nullptr
  } cases[] = {
      {"--svg folder.keys", "mwpath: folder.keys: Is a directory\n", nullptr},
      {"--html folder.keys", "mwpath: folder.keys: Is a directory\n", nullptr},
      {"--svg </", "mwpath: cannot read standard input: Is a directory\n", nullptr},
      {"--svg a.keys folder.keys", "mwpath: folder.keys: Is a directory\n", "a.svg"},
      {"--html folder.keys a.keys", "mwpath: folder.keys: Is a directory\n", "a.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    d.sh("rm -f a.svg a.html");
    shell_result r = d.sh(std::string("\"$MWPATH\" ") + c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
    if (c.written != nullptr) {
      EXPECT_EQ(d.sh(std::string("test -s ") + c.written).status, 0);
    }
  }
}

// Q ends a design: the report is printed then, and the keys after it are
// never read; the screen form prints nothing for it, as ever.
TEST(key_files, q_ends_a_design_and_reports_it) {
  scratch_dir d;
  d.write("q.keys", "F7\nQF8\n");
  EXPECT_EQ(d.sh("\"$MWPATH\" --csv q.keys").out.find("q.keys,,7,"),
            lines(d.sh("\"$MWPATH\" --csv q.keys").out)[0].size() + 1);
  EXPECT_EQ(d.sh("\"$MWPATH\" q.keys").out, "");
  EXPECT_EQ(d.sh("\"$MWPATH\" --json < q.keys").out.substr(0, 23), "{\"program\":\"mwpath\",\"ve");
}

TEST(reports, a_write_error_is_one_line_and_status_1) {
  scratch_dir d;
  d.write("a.keys", "F1\nPM1\n");
  // A drawing or a study goes to standard output for one key file only.
  for (const char* run : {"--json a.keys a.keys", "--csv a.keys a.keys", "a.keys a.keys",
                          "--svg a.keys", "--html a.keys", "--svg < a.keys"}) {
    shell_result r = d.sh(std::string("\"$MWPATH\" ") + run + " >/dev/full");
    EXPECT_EQ(r.status, 1) << run;
    EXPECT_EQ(r.err, "mwpath: cannot write standard output: No space left on device\n") << run;
  }
}

// The grammar: mwpath [--json | --csv] [--dem DIR] [FILE...], mwpath
// --help, mwpath --version; a usage error says what is wrong, then the
// usage, on stderr, and the status is 2.
TEST(command_line, the_grammar) {
  const std::string usage =
      "usage: mwpath [--json | --csv] [--dem DIR] [FILE...]\n"
      "       mwpath --open FILE [--dem DIR]\n"
      "       mwpath --svg | --html [--k 4/3|1|2/3] [--metric | --imperial] [--paper letter|a4]\n"
      "              [--force] [--engineer NAME] [--revision TEXT] [--keys] [--dem DIR] [FILE...]\n"
      "       mwpath --help\n"
      "       mwpath --version\n";
  const struct {
    const char* args;
    int status;
    const char* err;  // the first line of stderr, "" when none
  } cases[] = {
      {"--x", 2, "mwpath: unknown option '--x'"},
      {"-q a.keys", 2, "mwpath: unknown option '-q'"},
      {"--version x", 2, "mwpath: --version takes no argument: 'x'"},
      {"--help x", 2, "mwpath: --help takes no argument: 'x'"},
      {"-h --json", 2, "mwpath: -h takes no argument: '--json'"},
      {"--json --version", 2, "mwpath: --version takes no argument: '--json'"},
      {"--json --csv a.keys", 2, "mwpath: --csv cannot go with --json"},
      {"--csv a.keys --json", 2, "mwpath: --json cannot go with --csv"},
      // --open takes one design file at a terminal, and nothing more.
      {"--open", 2, "mwpath: --open needs a design file"},
      {"-o a.keys b.keys", 2, "mwpath: -o takes one design file, not also 'b.keys'"},
      {"a.keys --open a.keys", 2,
       "mwpath: --open takes one design file and no other option or file"},
      {"--json -o a.keys", 2, "mwpath: -o takes one design file and no other option or file"},
      {"--open a.keys", 2, "mwpath: --open needs a terminal"},
      // --dem takes a folder, once, anywhere before --; --open takes it too.
      {"--dem", 2, "mwpath: --dem needs a folder of elevation tiles"},
      {"a.keys --dem ''", 2, "mwpath: --dem needs a folder of elevation tiles"},
      {"--dem t --dem u a.keys", 2, "mwpath: --dem given twice"},
      {"--open a.keys --dem t", 2, "mwpath: --open needs a terminal"},
      {"--dem t a.keys --csv", 0, ""},
      {"a.keys --csv", 0, ""},  // options stand anywhere before --
      {"-- a.keys", 0, ""},
      {"--version", 0, ""},
      {"--help", 0, ""},
  };
  scratch_dir d;
  d.write("a.keys", "F1\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    shell_result r = d.sh(std::string("\"$MWPATH\" ") + c.args);
    EXPECT_EQ(r.status, c.status);
    if (c.status == 2) {
      EXPECT_EQ(r.err, std::string(c.err) + "\n" + usage);
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_EQ(r.err, "");
    }
  }
  EXPECT_EQ(d.sh("\"$MWPATH\" --help").out.substr(0, usage.size()), usage);
  EXPECT_NE(d.sh("\"$MWPATH\" --help").out.find("mwpath --json design.keys"), std::string::npos);
  EXPECT_EQ(d.sh("\"$MWPATH\" --version").out, "mwpath 1.0\n");
  EXPECT_EQ(lines(d.sh("\"$MWPATH\" a.keys --csv").out)[1].substr(0, 9), "a.keys,,1");
}

}  // namespace
