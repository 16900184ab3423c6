// The analysis page: a fixed 80x25 page drawn at absolute positions, like
// the main screen. The multipath block on the left, the rain block on the
// right, the totals and the dishes across, and the clearance table at three
// K factors in the main screen's eleven columns. Every number stays blank
// until the frequency and the path are known.
#include "screens/analysis_print.h"

#include <bit>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "calc/figures.h"
#include "console/console.h"
#include "model/analysis.h"
#include "model/units.h"
#include "screens/error_line.h"
#include "screens/fields.h"
#include "screens/template.h"

namespace {

// The frame, row by row from row 1; rows 24 and 25 stay free.
constexpr const char* frame[] = {
    "RELIABILITY ANALYSIS +++ Availability, Rain Fade, Clearance at Three K Factors",
    "",
    "  STL System:",
    "",
    "  MULTIPATH (Vigants-Barnett)         RAIN (ITU-R P.838-3, P.530)",
    "  Terrain:                            Rain rate R0.01:",
    "  Climate:                            Polarization:",
    "  Fade margin         dB:",
    "  Outage",
    "  For 99.99 %  needed dB:",
    "  For 99.999 % needed dB:",
    "",
    "",
    "",
    "   --- CLEAR Elevation (ft): a K=4/3 1.0 F1 --- b K=1 0.6 F1 --- c K=2/3 0.3 F1",
    "a |      |      |      |      |      |      |      |      |      |      |      |",
    "b |      |      |      |      |      |      |      |      |      |      |      |",
    "c |      |      |      |      |      |      |      |      |      |      |      |",
    "   ============================ LOWEST OF a, b, c ============================",
    "ft|      |      |      |      |      |      |      |      |      |      |      |",
    "m |      |      |      |      |      |      |      |      |      |      |      |",
    "% |   0% |  10% |  20% |  30% |  40% |  50% |  60% |  70% |  80% |  90% | 100% |",
};

// Where the fields are.
constexpr field label_at{15, 3};
constexpr field terrain_at{12, 6};
constexpr field a_at{24, 6};
constexpr field climate_at{12, 7};
constexpr field b_at{24, 7};
constexpr field fmrg_at{26, 8};
constexpr field mp_outage_at{10, 9};
constexpr field need_9999_at{26, 10};
constexpr field need_99999_at{26, 11};
constexpr field rate_at{57, 6};
constexpr field pol_at{57, 7};
constexpr int rain_x = 39;      // the rain figures, rows 8 to 11, from this column
constexpr int rain_width = 42;  // to the end of the row
constexpr int rain_row = 8;
constexpr field totals_at{1, 12};
constexpr field tx_dish_at{1, 13};
constexpr field rx_dish_at{42, 13};
constexpr int k4_3_row = 16, k1_row = 17, k2_3_row = 18, lowest_ft_row = 20, lowest_m_row = 21;

[[gnu::format(printf, 2, 3)]] void print_at(field at, const char* fmt, ...) {
  char text[96];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  con::gotoxy(at.x, at.y);
  con::cputs(text);
}

// The text last printed in a field of numbers, and the numbers it shows.
// Formatting a number costs far more than the rest of a page entry, and an
// entry changes only some of the page's numbers, so a field whose numbers
// are the same, bit for bit, prints its text again without formatting it.
struct shown_text {
  static constexpr int max_values = 6;
  std::uint64_t bits[max_values];
  int n;  // 0: nothing shown yet
  char text[96];
};

// True when the text must be formatted again for these values; it then
// remembers them. Bits, so that -0.0 and 0.0, which print apart, differ.
bool changed(shown_text& t, std::initializer_list<double> values) {
  bool same = t.n == static_cast<int>(values.size());
  int i = 0;
  for (double v : values) {
    auto b = std::bit_cast<std::uint64_t>(v);
    if (same && t.bits[i] != b) same = false;
    t.bits[i++] = b;
  }
  t.n = static_cast<int>(values.size());
  return !same;
}

void print_shown(const shown_text& t, field at) {
  con::gotoxy(at.x, at.y);
  con::cputs(t.text);
}

void print_choices(const design& d) {
  print_at(terrain_at, "%-11s", terrain_name(d.terrain));
  print_at(climate_at, "%-11s", climate_name(d.climate));
  print_at(pol_at, "%-10s", pol_name(d.polarization));
}

// A rain outage at an end of its search range: below its lower end, or
// above 1 %; the minutes carry the same mark.
void format_rain_outage(const rain& r, char* pct, char* min, int size) {
  switch (r.end) {
    case rain_end::inside:
      std::snprintf(pct, size, " %9.6f", r.outage_pct);
      std::snprintf(min, size, " %8.1f", r.outage_min);
      break;
    case rain_end::below:
      std::snprintf(pct, size, "<%9.6f", r.outage_pct);
      std::snprintf(min, size, "<%8.1f", r.outage_min);
      break;
    case rain_end::above:
      std::snprintf(pct, size, "%10s", "> 1");
      std::snprintf(min, size, ">%8.1f", r.outage_min);
      break;
  }
}

// Formats a whole row of the rain block, blank-padded to the end of the row.
[[gnu::format(printf, 2, 3)]] void format_rain_line(shown_text& t, const char* fmt, ...) {
  char body[64];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(body, sizeof body, fmt, args);
  va_end(args);
  std::snprintf(t.text, sizeof t.text, "%-*s", rain_width, body);
}

// The rain figures, rows 8 to 11 from column 39 to the end of the row. With
// no rain analysis the first row says why, in words, and the others are blank.
void print_rain_block(const rain& r) {
  static shown_text line[4];
  auto state = static_cast<double>(r.state);
  auto end = static_cast<double>(r.end);
  const char* why = r.state == rain_state::below_1_ghz ? "rain negligible below 1 GHz"
                    : r.state == rain_state::no_rate   ? "no rain rate entered"
                                                       : nullptr;
  if (changed(line[0], {state, r.gamma_db_km})) {
    if (why) {
      format_rain_line(line[0], "%s", why);
    } else {
      format_rain_line(line[0], "Specific loss:  %7.3f dB/km", r.gamma_db_km);
    }
  }
  if (changed(line[1], {state, r.d_eff_km})) {
    if (why) {
      format_rain_line(line[1], "%s", "");
    } else {
      format_rain_line(line[1], "Effective path:  %6.2f km", r.d_eff_km);
    }
  }
  if (changed(line[2], {state, r.a001_db, r.a0001_db})) {
    if (why) {
      format_rain_line(line[2], "%s", "");
    } else {
      format_rain_line(line[2], "A0.01 dB: %6.1f   A0.001 dB: %6.1f", r.a001_db, r.a0001_db);
    }
  }
  if (changed(line[3], {state, end, r.outage_pct, r.outage_min})) {
    if (why) {
      format_rain_line(line[3], "%s", "");
    } else {
      char pct[16], min[16];
      format_rain_outage(r, pct, min, sizeof pct);
      format_rain_line(line[3], "Outage %s %% %s min/yr", pct, min);
    }
  }
  for (int i = 0; i < 4; ++i) print_shown(line[i], field{rain_x, rain_row + i});
}

void print_dish(shown_text& t, field at, const char* end, const dish& d) {
  if (changed(t, {d.none ? 1.0 : 0.0, d.diameter_ft, d.diameter_m, d.beam_deg})) {
    if (d.none) {
      std::snprintf(t.text, sizeof t.text, "%s no dish: no antenna gain   ", end);
    } else {
      std::snprintf(t.text, sizeof t.text, "%s %5.1f ft %4.2f m beam %5.1f deg", end, d.diameter_ft,
                    d.diameter_m, d.beam_deg);
    }
  }
  print_shown(t, at);
}

// A field of one to six numbers in one format, formatted only when they change.
template <typename... V>
void print_numbers_at(shown_text& t, field at, const char* fmt, V... v) {
  if (changed(t, {static_cast<double>(v)...})) std::snprintf(t.text, sizeof t.text, fmt, v...);
  print_shown(t, at);
}

void print_numbers(const design& d, const figures& all) {
  const main_figures& m = all.main;
  const analysis_figures& f = all.an;
  static shown_text a, b, rate, fmrg, mp, need4, need5, totals, tx, rx;
  print_numbers_at(a, a_at, "a = %4.2f", terrain_factor(d.terrain));
  print_numbers_at(b, b_at, "b = %5.3f", climate_factor(d.climate));
  print_numbers_at(rate, rate_at, "%5.1f mm/h", double{d.rain_rate});
  print_numbers_at(fmrg, fmrg_at, "%6.1f", double{m.b.fmrg});
  print_numbers_at(mp, mp_outage_at, "%9.6f %% %8.1f min/yr", f.mp.outage_pct, f.mp.outage_min);
  print_numbers_at(need4, need_9999_at, "%6.1f", f.mp.need_9999_db);
  print_numbers_at(need5, need_99999_at, "%6.1f", f.mp.need_99999_db);
  print_rain_block(f.rn);
  print_numbers_at(totals, totals_at,
                   "EIRP%6.1f dBm%6.1f dBW Total %9.6f %% %8.1f min/yr  Avail.%10.6f %%",
                   f.eirp_dbm, f.eirp_dbw, f.tot.outage_pct, f.tot.outage_min, f.tot.avail_pct);
  print_dish(tx, tx_dish_at, "Dish: TX", f.tx_dish);
  print_dish(rx, rx_dish_at, "RX", f.rx_dish);
}

void print_table(const analysis_figures& f) {
  for (int i = 0; i < profile_points; ++i) {
    const clear3& c = f.k3[i];
    int x = profile_column(i + 1);
    print_at(field{x, k4_3_row}, "|%6.1f", double{c.k4_3});
    print_at(field{x, k1_row}, "|%6.1f", double{c.k1});
    print_at(field{x, k2_3_row}, "|%6.1f", double{c.k2_3});
    print_at(field{x, lowest_ft_row}, "|%6.1f", double{c.lowest});
    print_at(field{x, lowest_m_row}, "|%6.1f", c.lowest * m_per_ft_shown);
  }
}

}  // namespace

void print_analysis_page(const design& d) {
  con::clrscr();
  con::curoff();
  int row = 1;
  for (const char* line : frame) {
    con::gotoxy(1, row++);
    con::cputs(line);
  }
  print_at(label_at, "%-50.50s", d.label);
  print_choices(d);
  figures f = compute_figures(d);
  if (!f.main.known) return;
  print_numbers(d, f);
  print_table(f.an);
}

void print_analysis_figures(const design& d) {
  print_choices(d);
  figures f = compute_figures(d);
  if (f.main.known) print_numbers(d, f);
}

void print_analysis_prompt() {
  con::gotoxy(1, y);
  con::clreol();
  con::gotoxy(1, y);
  beep();
  con::cputs(page_prompt);
}
