// The reliability analysis as numbers. The worked examples' figures are the
// published ones, compared as the page prints them. Every other expected
// value comes from tests/reference/reliability.py, an independent Python
// version of the formulas (it finds the rain outage in closed form, not by a
// search); the numbers in the tables are its printed output, pasted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/clearance.h"
#include "calc/figures.h"
#include "calc/link_budget.h"
#include "calc/reliability.h"
#include "model/analysis.h"
#include "model/design.h"
#include "model/units.h"

namespace {

constexpr pol_kind H = pol_kind::horizontal;
constexpr pol_kind V = pol_kind::vertical;

// v as the page prints it with format f.
std::string shown(const char* f, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// Within twelve digits of the reference: the two sides differ only in the order
// of the last roundings.
void expect_close(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-12 + 1e-300) << what;
}

class link_values : public ::testing::Test {
 protected:
  design d{};

  // The worked example's link: 0.95 GHz over 20 mi, 22.6 dB antennas,
  // -3 dB lines, 1 W, a -78 dBm receiver, the sites at 1200 and 900 ft.
  void worked_example() {
    d.frq = 0.95f;
    d.path = 20;
    d.tx_ant = d.rx_ant = 22.6f;
    d.tx_line = d.rx_line = -3;
    d.tx_pwr = 30;
    d.rx_sens = -78;
    d.tx_elev = 1200;
    d.rx_elev = 900;
  }
  clear3 clearance_3k_at(int i) const { return clearance_3k(clearance_at(d, i)); }
};

// ---- The worked examples ----

TEST_F(link_values, the_worked_example) {
  worked_example();
  budget b = link_budget(d);
  EXPECT_EQ(shown("%6.1f", b.fmrg), "  25.0");
  EXPECT_NEAR(b.fmrg, 25.0249, 5e-5);

  // The analysis values start at average terrain and a temperate climate.
  multipath m =
      multipath_outage(terrain_factor(d.terrain), climate_factor(d.climate), d.frq, d.path, b.fmrg);
  EXPECT_EQ(shown("%9.6f", m.outage_pct), " 0.001493");
  EXPECT_EQ(shown("%8.1f", m.outage_min), "     7.9");
  EXPECT_EQ(shown("%6.1f", m.need_9999_db), "  16.8");
  EXPECT_EQ(shown("%6.1f", m.need_99999_db), "  26.8");
  expect_close(m.outage_pct, 0.0014934844306597923, "outage %");
  expect_close(m.outage_min, 7.855130711498244, "outage min");
  expect_close(m.need_9999_db, 16.76693604175237, "needed for 99.99 %");
  expect_close(m.need_99999_db, 26.766936041771654, "needed for 99.999 %");

  rain r = rain_fade(d.frq, d.path * km_per_mile_shown, 42, d.polarization, b.fmrg);
  EXPECT_EQ(r.state, rain_state::below_1_ghz);
  totals t = total_outage(m, r);
  EXPECT_EQ(shown("%10.6f", t.avail_pct), " 99.998507");
  EXPECT_EQ(shown("%9.6f", t.outage_pct), " 0.001493");
  expect_close(t.avail_pct, 99.99850651556935, "availability");

  double e = eirp_dbm(d.tx_pwr, d.tx_ant, d.tx_line);
  EXPECT_EQ(shown("%5.1f", e), " 49.6");
  EXPECT_EQ(shown("%5.1f", e - 30), " 19.6");

  dish tx_dish = dish_for(d.tx_ant, d.frq);
  EXPECT_FALSE(tx_dish.none);
  EXPECT_EQ(shown("%5.1f", tx_dish.diameter_ft), "  6.0");
  EXPECT_EQ(shown("%4.2f", tx_dish.diameter_m), "1.83");
  EXPECT_EQ(shown("%5.1f", tx_dish.beam_deg), " 12.1");
  expect_close(tx_dish.diameter_m, 1.8271150912307688, "dish m");
  expect_close(tx_dish.diameter_ft, 5.994472084090448, "dish ft");
  expect_close(tx_dish.beam_deg, 12.090081775738708, "beam");

  clear3 mid = clearance_3k_at(6);
  EXPECT_EQ(shown("%6.1f", mid.k4_3), " 834.6");
  EXPECT_EQ(shown("%6.1f", mid.k1), " 884.1");
  EXPECT_EQ(shown("%6.1f", mid.k2_3), " 900.3");
  EXPECT_EQ(shown("%6.1f", mid.lowest), " 834.6");
}

// The three rows of the worked example's clearance table, cell for cell.
TEST_F(link_values, the_worked_example_clears_at_three_k_factors) {
  worked_example();
  const char* rows[3][11] = {
      {"1200.0", "1052.7", " 975.7", " 916.4", " 869.9", " 834.6", " 809.9", " 796.4", " 795.7",
       " 812.7", " 900.0"},
      {"1200.0", "1086.4", "1017.9", " 963.0", " 918.7", " 884.1", " 858.7", " 843.0", " 837.9",
       " 846.4", " 900.0"},
      {"1200.0", "1104.2", "1036.3", " 980.5", " 935.3", " 900.3", " 875.3", " 860.5", " 856.3",
       " 864.2", " 900.0"},
  };
  for (int i = 1; i <= 11; ++i) {
    clear3 c = clearance_3k_at(i);
    EXPECT_EQ(shown("%6.1f", c.k4_3), rows[0][i - 1]) << i;
    EXPECT_EQ(shown("%6.1f", c.k1), rows[1][i - 1]) << i;
    EXPECT_EQ(shown("%6.1f", c.k2_3), rows[2][i - 1]) << i;
    EXPECT_EQ(shown("%6.1f", c.lowest), rows[0][i - 1]) << i;
  }
}

TEST(rain_fade, the_worked_example_at_23_ghz) {
  rain r = rain_fade(23, 5, 42, V, 35);
  ASSERT_EQ(r.state, rain_state::on);
  EXPECT_EQ(shown("%7.3f", r.gamma_db_km), "  4.695");
  EXPECT_EQ(shown("%6.2f", r.d_eff_km), "  3.76");
  EXPECT_EQ(shown("%6.1f", r.a001_db), "  17.6");
  EXPECT_EQ(shown("%6.1f", r.a0001_db), "  34.4");
  EXPECT_EQ(r.end, rain_end::inside);
  EXPECT_EQ(shown("%9.6f", r.outage_pct), " 0.000924");
  EXPECT_EQ(shown("%8.1f", r.outage_min), "     4.9");

  rain deep = rain_fade(23, 5, 42, V, 60);
  EXPECT_EQ(deep.end, rain_end::below);
  EXPECT_EQ(shown("%9.6f", deep.p_min_pct), " 0.000019");
  EXPECT_EQ(deep.outage_pct, deep.p_min_pct);
}

// The page's total line: the worked example's multipath with the 23 GHz
// rain example added.
TEST_F(link_values, the_worked_examples_added) {
  worked_example();
  multipath m = multipath_outage(1, 0.25, d.frq, d.path, link_budget(d).fmrg);
  totals t = total_outage(m, rain_fade(23, 5, 42, V, 35));
  EXPECT_EQ(shown("%9.6f", t.outage_pct), " 0.002417");
  EXPECT_EQ(shown("%8.1f", t.outage_min), "    12.7");
  EXPECT_EQ(shown("%10.6f", t.avail_pct), " 99.997583");
  expect_close(t.outage_pct, 0.0024174485524454037, "total %");
  expect_close(t.outage_min, 12.714812406441844, "total min");
  expect_close(t.avail_pct, 99.99758255144755, "availability");
}

// ---- Multipath ----

TEST(multipath_outage, matches_the_reference) {
  const struct {
    double a, b, ghz, miles, fade_db;
    double c, outage, pct, min, need_9999, need_99999;
  } cases[] = {
      {1.0, 0.25, 0.95, 20.0, 25.0, 0.00475, 1.5020818885799802e-05, 0.0015020818885799802,
       7.900349901175264, 16.766936096249143, 26.76693609626843},
      {4.0, 0.5, 6.0, 30.0, 35.0, 0.8100000000000002, 0.0002561444904736388, 0.025614449047363878,
       134.72175620951506, 39.08485018878697, 49.084850188806264},
      {0.25, 0.125, 2.0, 10.0, 20.0, 0.00015625, 1.5625e-06, 0.00015625, 0.8218125000000001,
       1.9382002601616066, 11.938200260180894},
      // No margin at all: the link does not close, down the whole year
      // (the formula alone would give c, 3 %).
      {1.0, 0.25, 6.0, 20.0, 0.0, 0.030000000000000006, 1.0, 100.0, 525960.0, 24.771212547197102,
       34.771212547216386},
      // c 11.88: the probability is held at 1, the whole year.
      {4.0, 0.5, 11.0, 60.0, 5.0, 11.88, 1.0, 100.0, 525960.0, 50.748164406452226,
       60.74816440647151},
      {1.0, 0.5, 11.0, 36.5, 0.1, 0.66862296875, 0.6534032518484739, 65.34032518484739,
       343663.9743422233, 38.25181291535753, 48.25181291537682},
      {4.0, 0.5, 11.0, 60.0, 10.77, 11.88, 0.9949847871667366, 99.49847871667366,
       523322.19865821674, 50.748164406452226, 60.74816440647151},
      // A short path: any positive margin meets both objectives.
      {0.25, 0.125, 2.0, 3.0, 20.0, 4.21875e-06, 4.21875e-08, 4.21875e-06, 0.0221889375,
       -13.74816209824852, -3.7481620982292343},
      // A negative margin: down too, where the formula gives 0.25 %.
      {1.0, 0.25, 2.0, 10.0, -3.0, 0.00125, 1.0, 100.0, 525960.0, 10.969100130081042,
       20.96910013010033},
  };
  for (const auto& k : cases) {
    multipath m = multipath_outage(k.a, k.b, k.ghz, k.miles, k.fade_db);
    std::string at = std::to_string(k.ghz) + " GHz " + std::to_string(k.miles) + " mi " +
                     std::to_string(k.fade_db) + " dB: ";
    expect_close(m.c, k.c, at + "c");
    expect_close(m.outage, k.outage, at + "outage");
    expect_close(m.outage_pct, k.pct, at + "outage %");
    expect_close(m.outage_min, k.min, at + "minutes");
    expect_close(m.need_9999_db, k.need_9999, at + "needed for 99.99 %");
    expect_close(m.need_99999_db, k.need_99999, at + "needed for 99.999 %");
  }
}

// ---- Rain ----

TEST(p838, gives_the_published_check_values) {
  rain_coeffs v23 = p838(23, V);
  EXPECT_NEAR(v23.k, 0.12836, 5e-6);
  EXPECT_NEAR(v23.alpha, 0.96300, 5e-6);
  rain_coeffs h11 = p838(11, H);
  EXPECT_NEAR(h11.k, 0.01772, 5e-6);
  EXPECT_NEAR(h11.alpha, 1.2140, 5e-5);
}

TEST(p838, matches_the_reference_across_the_band) {
  const struct {
    double ghz;
    pol_kind pol;
    double k, alpha;
  } cases[] = {
      {1.0, H, 2.5892705276443088e-05, 0.9690744378841154},
      {1.0, V, 3.079736065391437e-05, 0.8592205268700089},
      {4.0, H, 0.0001071345198073105, 1.6008816013981402},
      {4.0, V, 0.00024607719837198847, 1.2475491724841956},
      {6.0, H, 0.0007055867083983185, 1.590045668960731},
      {6.0, V, 0.00048782450755669815, 1.5727560730055417},
      {10.0, H, 0.012166987989459295, 1.2570968548417663},
      {10.0, V, 0.011291870303547438, 1.2156450116856028},
      {11.0, H, 0.017718798769049773, 1.214008438539148},
      {11.0, V, 0.017307344310774363, 1.1617056171232034},
      {18.0, H, 0.07078406881619112, 1.0818267070546794},
      {18.0, V, 0.0770761210679437, 1.0025046769666215},
      {23.0, H, 0.12864198041110436, 1.0213699037650639},
      {23.0, V, 0.1283631638537744, 0.962996673957218},
      {38.0, H, 0.40010772307195047, 0.8815574009733405},
      {38.0, V, 0.3844034555125147, 0.85521908760155},
      {80.0, H, 1.1704450319670576, 0.7114945627491485},
      {80.0, V, 1.1668310296258335, 0.7020763950734802},
  };
  for (const auto& c : cases) {
    rain_coeffs rc = p838(c.ghz, c.pol);
    std::string at = std::to_string(c.ghz) + " GHz " + pol_name(c.pol) + ": ";
    expect_close(rc.k, c.k, at + "k");
    expect_close(rc.alpha, c.alpha, at + "alpha");
  }
}

TEST(rain_fade, matches_the_reference) {
  const struct {
    double ghz, km, rate;
    pol_kind pol;
    double fade_db;
    double k, alpha, gamma, r, d_eff, a001, a0001, p_min, outage;
    rain_end end;
    double minutes;
  } cases[] = {
      {23.0, 5.0, 42.0, V, 35.0, 0.1283631638537744, 0.962996673957218, 4.694875505920951,
       0.7515779672165034, 3.757889836082517, 17.642824945373107, 34.38871974504476,
       1.9297152573395258e-05, 0.0009239641217856114, rain_end::inside, 4.8596816949436015},
      {23.0, 5.0, 42.0, H, 35.0, 0.12864198041110436, 1.0213699037650639, 5.8522206040212295,
       0.7293409477076078, 3.6467047385380393, 21.341320607654165, 41.59768606434173,
       1.9297152573395258e-05, 0.00202282719373599, rain_end::inside, 10.639261908173813},
      {11.0, 20.0, 42.0, H, 30.0, 0.017718798769049773, 1.214008438539148, 1.6560468247977687,
       0.523483184811774, 10.46966369623548, 17.338253320851237, 35.18766878640013,
       5.467644542728068e-06, 0.0018177312099939803, rain_end::inside, 9.560539072084339},
      {11.0, 20.0, 42.0, V, 30.0, 0.017307344310774363, 1.1617056171232034, 1.3303571627196142,
       0.5476243051036792, 10.952486102073584, 14.57071833548062, 29.571007025963073,
       5.467644542728068e-06, 0.0009442400565112891, rain_end::inside, 4.966325001226776},
      {10.0, 25.0, 63.0, H, 40.0, 0.012166987989459295, 1.2570968548417663, 2.2239674409365233,
       0.42892210134056263, 10.723052533514066, 23.84771970198718, 48.651711172335204,
       4.4937048972459675e-06, 0.0020490687587206534, rain_end::inside, 10.777282043367148},
      // The margin is above the power law's peak: the outage is at most p_min.
      {6.0, 30.0, 22.0, V, 20.0, 0.00048782450755669815, 1.5727560730055417, 0.06303286373499853,
       0.534413598222023, 16.032407946660687, 1.0105685854457707, 2.0616600477254896,
       4.4937048972459675e-06, 4.4937048972459675e-06, rain_end::below, 0.02363509027755489},
      {38.0, 3.0, 95.0, H, 40.0, 0.40010772307195047, 0.8815574009733405, 22.16428958465282,
       0.7873224263730222, 2.3619672791190665, 52.35132676386949, 99.27451141091841,
       3.741656601336346e-05, 0.020445431437671642, rain_end::inside, 107.53479118957776},
      {80.0, 2.0, 145.0, V, 50.0, 1.1668310296258335, 0.7020763950734802, 38.410806434176244,
       0.8766298895905945, 1.753259779181189, 67.34412200695523, 122.6054644461285,
       8.189185880210023e-05, 0.022161296540731037, rain_end::inside, 116.55955528562896},
      // Long paths in light rain: the distance factor's denominator is
      // negative (-1.72, -2.05, -0.10), r is 2.5.
      {1.0, 50.0, 1.0, H, 0.05, 2.5892705276443088e-05, 0.9690744378841154, 2.5892705276443088e-05,
       2.5, 125.0, 0.003236588159555386, 0.006602960546763193, 4.4937048972459675e-06,
       4.4937048972459675e-06, rain_end::below, 0.02363509027755489},
      {1.5, 60.0, 0.2, V, 0.2, 5.7364104063173485e-05, 0.8957116447306923, 1.3569524915360513e-05,
       2.5, 150.0, 0.002035428737304077, 0.0041524763070297736, 4.4937048972459675e-06,
       4.4937048972459675e-06, rain_end::below, 0.02363509027755489},
      {1.0, 12.0, 5.0, V, 0.01, 3.079736065391437e-05, 0.8592205268700089, 0.00012276734796907648,
       2.5, 30.0, 0.0036830204390722945, 0.0075137266322625115, 4.4937048972459675e-06,
       0.00028230576598941453, rain_end::inside, 1.4848154067979247},
      // A denominator of 0.316: 1 / den is 3.17, held at 2.5.
      {1.0, 10.0, 25.0, H, 0.05, 2.5892705276443088e-05, 0.9690744378841154, 0.0005859834577479744,
       2.5, 25.0, 0.014649586443699361, 0.029886607917218536, 4.4937048972459675e-06,
       6.92546168270047e-05, rain_end::inside, 0.3642515826633139},
      {18.0, 10.0, 42.0, H, 200.0, 0.07078406881619112, 1.0818267070546794, 4.036546480685788,
       0.5987367411354301, 5.987367411354301, 24.168286852874978, 47.74433183303274,
       1.3263490504523632e-05, 1.3263490504523632e-05, rain_end::below, 0.0697606546575925},
      // No margin, a negative one and a tiny one: faded past it for more
      // than 1 % of the year.
      {18.0, 10.0, 42.0, H, 0.0, 0.07078406881619112, 1.0818267070546794, 4.036546480685788,
       0.5987367411354301, 5.987367411354301, 24.168286852874978, 47.74433183303274,
       1.3263490504523632e-05, 1.0, rain_end::above, 5259.6},
      {18.0, 10.0, 42.0, H, -5.0, 0.07078406881619112, 1.0818267070546794, 4.036546480685788,
       0.5987367411354301, 5.987367411354301, 24.168286852874978, 47.74433183303274,
       1.3263490504523632e-05, 1.0, rain_end::above, 5259.6},
      {18.0, 10.0, 42.0, H, 0.01, 0.07078406881619112, 1.0818267070546794, 4.036546480685788,
       0.5987367411354301, 5.987367411354301, 24.168286852874978, 47.74433183303274,
       1.3263490504523632e-05, 1.0, rain_end::above, 5259.6},
  };
  for (const auto& c : cases) {
    rain r = rain_fade(c.ghz, c.km, c.rate, c.pol, c.fade_db);
    std::string at = std::to_string(c.ghz) + " GHz " + std::to_string(c.km) + " km " +
                     std::to_string(c.rate) + " mm/h " + pol_name(c.pol) + " " +
                     std::to_string(c.fade_db) + " dB: ";
    ASSERT_EQ(r.state, rain_state::on) << at;
    expect_close(r.k, c.k, at + "k");
    expect_close(r.alpha, c.alpha, at + "alpha");
    expect_close(r.gamma_db_km, c.gamma, at + "gamma");
    expect_close(r.r, c.r, at + "r");
    expect_close(r.d_eff_km, c.d_eff, at + "effective path");
    expect_close(r.a001_db, c.a001, at + "A0.01");
    expect_close(r.a0001_db, c.a0001, at + "A0.001");
    expect_close(r.p_min_pct, c.p_min, at + "p_min");
    expect_close(r.outage_pct, c.outage, at + "outage");
    EXPECT_EQ(r.end, c.end) << at;
    expect_close(r.outage_min, c.minutes, at + "minutes");
  }
}

// Below 1 GHz there is no rain analysis even with a rate; without a rate
// there is none at any frequency. 1 GHz itself is analysed.
TEST(rain_fade, says_why_there_is_no_analysis) {
  const struct {
    double ghz, rate;
    rain_state state;
  } cases[] = {
      {0.999, 42, rain_state::below_1_ghz},
      {0.95, 0, rain_state::below_1_ghz},
      {23, 0, rain_state::no_rate},
      {1, 0, rain_state::no_rate},
      {1, 5, rain_state::on},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rain_fade(c.ghz, 10, c.rate, V, 30).state, c.state) << c.ghz << " GHz " << c.rate;
  }
}

// Margins either side of the fade at each end of the search. From the
// reference: at 23 GHz over 5 km in 42 mm/h, vertical, A(p_min) is
// 53.62215806227331 dB and A(1 %) 1.8645050957260034 dB.
TEST(rain_fade, the_search_ends_where_the_margin_crosses_the_fade) {
  const struct {
    double fade_db;
    rain_end end;
  } cases[] = {
      {53.63, rain_end::below},
      {53.61, rain_end::inside},
      {1.87, rain_end::inside},
      {1.86, rain_end::above},
  };
  for (const auto& c : cases) {
    rain r = rain_fade(23, 5, 42, V, c.fade_db);
    EXPECT_EQ(r.end, c.end) << c.fade_db;
    EXPECT_GE(r.outage_pct, r.p_min_pct) << c.fade_db;
    EXPECT_LE(r.outage_pct, 1) << c.fade_db;
  }
}

// A margin equal to the fade at 1 % exactly is inside the search's range,
// at its upper end: the outage is 1 % itself, not "> 1", and one step less
// of margin is past it. The edge is A(1 %) = A0.01 C1 for 23 GHz, 5 km,
// 42 mm/h, vertical, formed in the order the search forms it so that it is
// the very number compared; the reference gives 1.8645050957260034 dB.
TEST(rain_fade, a_margin_equal_to_the_fade_at_1_percent_is_an_outage_of_1_percent) {
  double c0 = 0.12 + 0.4 * std::log10(std::pow(23.0 / 10, 0.8));
  double c1 = std::pow(0.07, c0) * std::pow(0.12, 1 - c0);
  double edge = rain_fade(23, 5, 42, V, 30).a001_db * c1;
  EXPECT_NEAR(edge, 1.8645050957260034, 1e-12);
  rain r = rain_fade(23, 5, 42, V, edge);
  EXPECT_EQ(r.end, rain_end::inside);
  EXPECT_NEAR(r.outage_pct, 1.0, 1e-14);
  EXPECT_EQ(rain_fade(23, 5, 42, V, std::nextafter(edge, 0.0)).end, rain_end::above);
}

// ---- Totals ----

TEST(total_outage, adds_multipath_and_rain_up_to_the_whole_year) {
  constexpr bound_kind exact = bound_kind::exact, above = bound_kind::above,
                       below = bound_kind::below;
  const struct {
    double a, b, ghz, miles, fade_db;  // multipath
    double r_ghz, km, rate;            // rain
    pol_kind pol;
    double r_fade_db;
    double pct, min, avail;
    bound_kind outage_bound, avail_bound;
  } cases[] = {
      {1, 0.25, 6, 20, 30, 23, 5, 42, V, 35, 0.003923964121785612, 20.638481694943607,
       99.99607603587822, exact, exact},
      // Rain past 1 % on top of 99.5 % multipath: held at 100 %, which is exact.
      {4, 0.5, 11, 60, 10.77, 18, 10, 42, H, 0, 100.0, 525960.0, 0.0, exact, exact},
      // Rain "> 1": the total is at least this, the availability at most.
      {1, 0.25, 6, 20, 30, 18, 10, 42, H, 0, 1.003, 5275.3787999999995, 98.997, above, below},
      {4, 0.5, 11, 60, 5, 18, 10, 42, H, 0, 100.0, 525960.0, 0.0, exact, exact},
      {1, 0.5, 11, 36.5, 0.1, 18, 10, 42, H, 0, 66.34032518484739, 348923.5743422233,
       33.65967481515261, above, below},
      // Rain "<" p_min: the total is at most this, the availability at least.
      {1, 0.25, 6, 20, 30, 23, 5, 42, V, 60, 0.0030192971525733964, 15.880295303675036,
       99.99698070284742, below, above},
      // A link that does not close: 100 % whatever the rain.
      {1, 0.25, 6, 20, -1.4, 18, 10, 42, H, -1.4, 100.0, 525960.0, 0.0, exact, exact},
      // No rain analysis below 1 GHz: multipath alone.
      {1, 0.25, 6, 20, 30, 0.95, 10, 42, V, 30, 0.003000000000000001, 15.778800000000006, 99.997,
       exact, exact},
  };
  for (const auto& c : cases) {
    totals t = total_outage(multipath_outage(c.a, c.b, c.ghz, c.miles, c.fade_db),
                            rain_fade(c.r_ghz, c.km, c.rate, c.pol, c.r_fade_db));
    std::string at = std::to_string(c.ghz) + " GHz " + std::to_string(c.fade_db) + " dB, rain " +
                     std::to_string(c.r_ghz) + " GHz " + std::to_string(c.r_fade_db) + " dB: ";
    expect_close(t.outage_pct, c.pct, at + "outage");
    expect_close(t.outage_min, c.min, at + "minutes");
    expect_close(t.avail_pct, c.avail, at + "availability");
    EXPECT_EQ(t.outage_bound, c.outage_bound) << at;
    EXPECT_EQ(t.avail_bound, c.avail_bound) << at;
  }
}

// A rain result that is not on counts for nothing, whatever its fields hold.
TEST(total_outage, counts_rain_only_when_it_was_analysed) {
  multipath m = multipath_outage(1, 0.25, 6, 20, 30);
  for (rain_state s : {rain_state::below_1_ghz, rain_state::no_rate}) {
    rain r{};
    r.state = s;
    r.outage_pct = 50;
    EXPECT_EQ(total_outage(m, r).outage_pct, m.outage_pct) << static_cast<int>(s);
  }
}

// ---- Dishes and EIRP ----

TEST(dish_for, matches_the_reference) {
  const struct {
    double gain_db, ghz, m, ft, beam;
  } cases[] = {
      {22.6, 0.95, 1.8271149880596647, 5.994471745602574, 12.090082306714859},
      {38.0, 11.0, 0.9291734680980307, 3.0484693835237224, 2.0531905535118566},
      {45.5, 23.0, 1.0538083840307524, 3.4573765880274028, 0.8658232772885455},
      {10.0, 2.0, 0.20345084118583806, 0.6674896364364765, 51.573814926700756},
  };
  for (const auto& c : cases) {
    dish d = dish_for(c.gain_db, c.ghz);
    std::string at = std::to_string(c.gain_db) + " dB at " + std::to_string(c.ghz) + " GHz: ";
    EXPECT_FALSE(d.none) << at;
    expect_close(d.diameter_m, c.m, at + "m");
    expect_close(d.diameter_ft, c.ft, at + "ft");
    expect_close(d.beam_deg, c.beam, at + "beam");
  }
  EXPECT_TRUE(dish_for(0, 11).none);
}

// ---- Clearance at three K factors ----

// The K = 1, 0.6 F1 value is the main screen's own, bit for bit, over a
// spread of designs: frequencies, paths, sites either way up, elevations
// whose difference is cut to whole feet.
TEST_F(link_values, k1_is_the_main_screens_clearance_bit_for_bit) {
  const float ghz[] = {0.15f, 0.95f, 2.4f, 6.175f, 11, 23, 38};
  const float miles[] = {0.3f, 1, 7.7f, 20, 45.6f, 99};
  const float elevs[][2] = {{0, 0},       {1200, 900},        {900, 1200},      {10.9f, 0},
                            {6562, 3.3f}, {100.25f, 100.75f}, {333.3f, 1234.5f}};
  for (float f : ghz) {
    for (float mi : miles) {
      for (const auto& e : elevs) {
        d.frq = f;
        d.path = mi;
        d.tx_elev = e[0];
        d.rx_elev = e[1];
        for (int i = 1; i <= 11; ++i) {
          clear3 c = clearance_3k_at(i);
          ASSERT_EQ(c.k1, clearance_at(d, i).clr)
              << f << " GHz " << mi << " mi " << e[0] << "/" << e[1] << " ft, column " << i;
          ASSERT_EQ(c.lowest, std::min({c.k4_3, c.k1, c.k2_3})) << i;
        }
      }
    }
  }
}

// Two designs from the reference, every column: at 23 GHz over 50 mi the
// bulge governs and K = 2/3 is the lowest; at 6 GHz over 35.5 mi it is
// K = 4/3 near the sites and K = 2/3 in between.
TEST_F(link_values, three_k_factors_match_the_reference) {
  const struct {
    float ghz, miles, tx_elev, rx_elev;
    float cells[11][4];  // K = 4/3, K = 1, K = 2/3, lowest
  } designs[] = {
      {23,
       50,
       500,
       700,
       {{500.0f, 500.0f, 500.0f, 500.0f},
        {375.55206298828125f, 350.78997802734375f, 285.32000732421875f, 285.32000732421875f},
        {297.37774658203125f, 247.68666076660156f, 127.04334259033203f, 127.04334259033203f},
        {248.6533660888672f, 180.59576416015625f, 20.12286376953125f, 20.12286376953125f},
        {227.7710723876953f, 148.55264282226562f, -35.9236946105957f, -35.9236946105957f},
        {234.19091796875f, 151.23330688476562f, -41.25834655761719f, -41.25834655761719f},
        {267.7710876464844f, 188.55267333984375f, 4.076355934143066f, 4.076355934143066f},
        {328.6533508300781f, 260.59576416015625f, 100.12285614013672f, 100.12285614013672f},
        {417.37774658203125f, 367.6866455078125f, 247.04335021972656f, 247.04335021972656f},
        {535.552001953125f, 510.7899475097656f, 445.3199462890625f, 445.3199462890625f},
        {700.0f, 700.0f, 700.0f, 700.0f}}},
      {6,
       35.5f,
       1000.7f,
       1000.2f,
       {{1000.7000122070312f, 1000.7000122070312f, 1000.7000122070312f, 1000.7000122070312f},
        {891.34716796875f, 893.479248046875f, 871.4368286132812f, 871.4368286132812f},
        {829.6785888671875f, 824.1155395507812f, 777.9138793945312f, 777.9138793945312f},
        {787.9395141601562f, 775.9559326171875f, 711.8047485351562f, 711.8047485351562f},
        {763.4773559570312f, 747.408935546875f, 672.3136596679688f, 672.3136596679688f},
        {755.4012451171875f, 737.9400634765625f, 659.17333984375f, 659.17333984375f},
        {763.4773559570312f, 747.408935546875f, 672.3136596679688f, 672.3136596679688f},
        {787.9395141601562f, 775.9559326171875f, 711.8047485351562f, 711.8047485351562f},
        {829.6785888671875f, 824.1155395507812f, 777.9138793945312f, 777.9138793945312f},
        {891.34716796875f, 893.479248046875f, 871.4368286132812f, 871.4368286132812f},
        {1000.7000122070312f, 1000.7000122070312f, 1000.7000122070312f, 1000.7000122070312f}}},
  };
  for (const auto& des : designs) {
    d.frq = des.ghz;
    d.path = des.miles;
    d.tx_elev = des.tx_elev;
    d.rx_elev = des.rx_elev;
    for (int i = 1; i <= 11; ++i) {
      clear3 c = clearance_3k_at(i);
      const float* want = des.cells[i - 1];
      EXPECT_EQ(c.k4_3, want[0]) << des.ghz << " GHz, column " << i;
      EXPECT_EQ(c.k1, want[1]) << des.ghz << " GHz, column " << i;
      EXPECT_EQ(c.k2_3, want[2]) << des.ghz << " GHz, column " << i;
      EXPECT_EQ(c.lowest, want[3]) << des.ghz << " GHz, column " << i;
    }
  }
}

// The point of the lowest governing clearance: the smallest of the nine
// inside the path (a site is no place for an obstacle), the first from the
// transmit site when two are equal.
TEST(lowest_point, the_first_of_the_lowest_inside_the_path) {
  const struct {
    float lowest[profile_points];
    int point;
  } cases[] = {
      {{5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5}, 5},  {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1}, 9}, {{3, 1, 2, 1, 2, 3, 4, 5, 6, 7, 1}, 1},
      {{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 1},  {{-9, 4, 3, 2, 3, 4, 5, 6, 7, 8, -9}, 3},
  };
  for (const auto& c : cases) {
    analysis_figures f{};
    for (int i = 0; i < profile_points; ++i) f.k3[i].lowest = c.lowest[i];
    EXPECT_EQ(lowest_point(f), c.point);
  }
}

}  // namespace
