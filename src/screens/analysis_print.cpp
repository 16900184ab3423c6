// The analysis page: a fixed 80x25 page drawn at absolute positions, like
// the main screen. The notes and the verdict at the top, the multipath block
// of the design's method on the left, the rain block on the right, the
// totals, the dishes, the EIRP with the losses beyond free space and the
// diversity across, and the clearance table at three K factors in the main
// screen's eleven columns, its legend below the criteria's rows. Every number stays blank until the
// frequency and the path are known. Every field is wide enough for its widest figure and stands
// apart from the next, so no two figures run together.
#include "screens/analysis_print.h"

#include <cstdarg>
#include <cstring>

#include "calc/figures.h"
#include "console/console.h"
#include "console/number_format.h"
#include "model/analysis.h"
#include "model/units.h"
#include "report/verdict_text.h"
#include "screens/error_line.h"
#include "screens/fields.h"
#include "screens/template.h"

namespace {

// The frame, row by row from row 1; rows 24 and 25 stay free.
constexpr const char* frame[] = {
    "RELIABILITY ANALYSIS +++ Availability, Rain Fade, Clearance at Three K Factors",
    "",
    "  STL System:",
    "  OBJECTIVE",
    "                                       RAIN (ITU-R P.838-3, P.530)",
    "                                       Rain rate R0.01:",
    "                                       Polarization:",
    "  Fade margin       dB:",
    "",
    "  Alone, 99.99 %   needs dB:",
    "  Alone, 99.999 %  needs dB:",
    "",
    "",
    "",
    "",
    "a |      |      |      |      |      |      |      |      |      |      |      |",
    "b |      |      |      |      |      |      |      |      |      |      |      |",
    "c |      |      |      |      |      |      |      |      |      |      |      |",
    "   CLEAR ft: a K=4/3 1.0 F1, b K=1 0.6 F1, c K=2/3 0.3 F1 ==== LOWEST OF a, b, c",
    "ft|      |      |      |      |      |      |      |      |      |      |      |",
    "m |      |      |      |      |      |      |      |      |      |      |      |",
    "% |   0% |  10% |  20% |  30% |  40% |  50% |  60% |  70% |  80% |  90% | 100% |",
};

// Where the fields are. The rain block's figures fill rows 8 to 11 from
// column 40 to the end of the row; the widest left-hand figure ends by 37.
constexpr int notes_row = 2;
// The multipath block's rows, which the method prints whole, each as wide
// as the widest either method prints there: a switch of methods leaves
// nothing of the other's. A recalculation prints them every time, so they
// go no wider than that (the outage row's figures cover its columns 10 to
// 37 themselves).
constexpr int method_width = 38;  // the multipath block, columns 1 to 38
constexpr int values_width = 33;
constexpr int method_row = 5;  // its heading; the method's own values on the two rows below
constexpr field k_at{21, 7};   // P.530's geoclimatic factor, beside the latitude
constexpr int outage_row = 9;
constexpr field label_at{15, 3};
constexpr field objective_at{13, 4};
constexpr field needed_at{23, 4};  // the margin needed, then the verdict, to the end of the row
constexpr field a_at{24, 6};
constexpr field b_at{24, 7};
constexpr field rate_at{58, 6};
constexpr field pol_at{58, 7};
constexpr field fmrg_at{24, 8};
constexpr field mp_outage_at{10, 9};
constexpr field need_9999_at{29, 10};
constexpr field need_99999_at{29, 11};
constexpr int rain_x = 40;
constexpr int rain_width = 41;  // to the end of the row
constexpr int rain_row = 8;
constexpr field totals_at{1, 12};
constexpr field tx_dish_at{1, 13};
constexpr field rx_dish_at{43, 13};
constexpr field eirp_at{1, 14};
constexpr field fmrg_label_at{1, 8};
constexpr field terrain_loss_at{28, 14};
constexpr field gas_loss_at{58, 14};
constexpr int gas_loss_width = 14;  // "Gases 120.5 dB", the most a path of 100 mi loses
constexpr int diversity_row = 15;
constexpr field improvement_at{40, 15};  // the diversity's figures, columns 40 to 69
constexpr int div_figures_width = 30;
constexpr int k4_3_row = 16, k1_row = 17, k2_3_row = 18, lowest_ft_row = 20, lowest_m_row = 21;

[[gnu::format(printf, 2, 3)]] void print_at(field at, const char* fmt, ...) {
  char text[128];
  va_list args;
  va_start(args, fmt);
  con::vformat(text, sizeof text, fmt, args);
  va_end(args);
  con::gotoxy(at.x, at.y);
  con::cputs(text);
}

// A text as it stands, for the rows whose width it already has.
void put_at(field at, const char* text) {
  con::gotoxy(at.x, at.y);
  con::cputs(text);
}

// The multipath block's heading and the method's own values, rows 5 to 7,
// and the label of its outage row: Vigants-Barnett's terrain and climate,
// or P.530's dN1, s_a and the latitude. Every recalculation prints them,
// so each is one print.
void print_method(const design& d) {
  if (d.method == multipath_method::p530_16) {
    put_at(field{1, method_row}, "  MULTIPATH (ITU-R P.530-16) ");
    print_at(field{1, method_row + 1}, "  dN1:%7.1f N/km  s_a:%7.1f m", d.p530.dn1, d.p530.s_a_m);
    print_at(field{1, method_row + 2}, "  Latitude:%7.2f               ", path_latitude_deg(d));
    put_at(field{1, outage_row}, "  Year   ");
    return;
  }
  put_at(field{1, method_row}, "  MULTIPATH (Vigants-Barnett)");
  print_at(field{1, method_row + 1}, "  Terrain: %-*s", values_width - 11, terrain_name(d.terrain));
  print_at(field{1, method_row + 2}, "  Climate: %-*s", values_width - 11, climate_name(d.climate));
  put_at(field{1, outage_row}, "  Outage ");
}

// The diversity and what it takes, from column 1 of row 15; its figures
// follow from column 40 once they are known.
void print_diversity(const design& d) {
  const diversity_values& v = d.diversity;
  const field at{1, diversity_row};
  if (v.kind == diversity_kind::space) {
    const double gain = v.own_gain ? v.gain_db : double{d.rx_ant};
    if (v.spacing_in_ft) {
      print_at(at, "DIVERSITY space     %5.1f ft %5.1f dBi", v.spacing, gain);
    } else {
      print_at(at, "DIVERSITY space     %6.2f m %5.1f dBi", v.spacing, gain);
    }
  } else if (v.kind == diversity_kind::frequency) {
    print_at(at, "DIVERSITY frequency %5.3f GHz         ", v.delta_f_ghz);
  } else {
    // With its figures' columns, which have none to show.
    put_at(at, "DIVERSITY none                                                       ");
  }
}

void print_choices(const design& d) {
  print_method(d);
  print_at(pol_at, "%-10s", pol_name(d.polarization));
  print_diversity(d);
}

// A figure that may be a bound, as its mark and its number: the mark "<",
// ">" or a blank, then the number in width columns, rounded the way that
// keeps the text true.
struct bounded {
  char text[24];
};
bounded with_mark(double v, bound_kind b, int width, int decimals) {
  bounded out{};
  out.text[0] = bound_mark(b);
  bound_figure(out.text + 1, sizeof out.text - 1, width, decimals, v, b);
  return out;
}

// The rain outage where it is a bound: below the search's lower end, or
// above 1 %, which shows as "> 1".
bound_kind rain_bound(const rain& r) {
  switch (r.end) {
    case rain_end::below:
      return bound_kind::below;
    case rain_end::above:
      return bound_kind::above;
    case rain_end::inside:
      break;
  }
  return bound_kind::exact;
}

// The rain figures, rows 8 to 11 from column 40 to the end of the row. With
// no rain analysis the first row says why, in words, and the others are blank.
void print_rain_block(const rain& r) {
  char line[4][64] = {};
  if (r.state == rain_state::below_1_ghz) {
    con::format(line[0], sizeof line[0], "rain negligible below 1 GHz");
  } else if (r.state == rain_state::no_rate) {
    con::format(line[0], sizeof line[0], "no rain rate entered");
  } else {
    con::format(line[0], sizeof line[0], "Specific loss:  %7.3f dB/km", r.gamma_db_km);
    con::format(line[1], sizeof line[1], "Effective path:  %6.2f km", r.d_eff_km);
    con::format(line[2], sizeof line[2], "A0.01 dB: %6.1f   A0.001 dB: %6.1f", r.a001_db,
                r.a0001_db);
    bound_kind b = rain_bound(r);
    bounded min = with_mark(r.outage_min, b, 8, 1);
    if (b == bound_kind::above) {
      con::format(line[3], sizeof line[3], "Outage %10s %% %s min/yr", "> 1", min.text);
    } else {
      bounded pct = with_mark(r.outage_pct, b, 9, 6);
      con::format(line[3], sizeof line[3], "Outage %s %% %s min/yr", pct.text, min.text);
    }
  }
  for (int i = 0; i < 4; ++i) print_at(field{rain_x, rain_row + i}, "%-*s", rain_width, line[i]);
}

// A dish, blank-padded to width so that a shorter text leaves nothing of a
// longer one.
void print_dish(field at, int width, const char* end, const dish& d) {
  char text[80];
  if (d.none) {
    con::format(text, sizeof text, "%s no dish: no antenna gain", end);
  } else {
    con::format(text, sizeof text, "%s %5.1f ft %4.2f m beam %5.1f deg", end, d.diameter_ft,
                d.diameter_m, d.beam_deg);
  }
  print_at(at, "%-*s", width, text);
}

// The notes of the methods' ranges, where they apply, on row 2. The most
// that can apply together (P.530's, the improvement's and the rain's) fill
// 78 columns: the gases' comes only below 1 GHz, where there is no rain.
void print_notes(const design& d, const analysis_figures& a) {
  const char* notes[range_notes_max];
  const int count = range_notes(d, a, notes);
  char row[con::cols + 1] = "";
  int n = 0;
  for (int i = 0; i < count; ++i) n += con::format(row + n, sizeof row - n, "  %s", notes[i]);
  print_at(field{1, notes_row}, "%-80.80s", row);
}

// The method's figures: Vigants-Barnett's factors and outage, or P.530's K
// and the year's outage beside the worst month's.
void print_method_figures(const design& d, const analysis_figures& f) {
  if (d.method == multipath_method::vigants_barnett) {
    print_at(a_at, "a = %4.2f", terrain_factor(d.terrain));
    print_at(b_at, "b = %5.3f", climate_factor(d.climate));
    // To column 38, over the widest P.530 row a switch of methods leaves.
    print_at(mp_outage_at, "%9.6f %% %8.1f min/yr  ", f.mp.outage_pct, f.mp.outage_min);
    return;
  }
  const multipath_figures& m = f.methods;
  print_at(k_at, "K = %8.2e", m.p530.k);
  char line[64];
  if (m.p530.short_path) {
    con::format(line, sizeof line, "  No multipath outage: path under 5 km");
  } else {
    con::format(line, sizeof line, "  Year %9.6f %%  Month %9.6f %%", f.mp.outage_pct, m.month_pct);
  }
  print_at(field{1, outage_row}, "%-*s", method_width, line);
}

// The improvement and the multipath outage it leaves, beside the diversity.
void print_diversity_figures(const multipath_figures& m) {
  const diversity_figures& dv = m.dv;
  if (dv.kind == diversity_kind::none) return;  // its row is blank there already
  if (dv.nothing_to_improve) {
    print_at(improvement_at, "%-*s", div_figures_width, "no multipath to improve");
    return;
  }
  print_at(improvement_at, "I %8.3g  Outage %9.6f %%", dv.improvement, dv.outage_pct);
}

// The EIRP, and the losses beyond free space taken off the fade margin:
// the terrain's only with a profile, which cannot change while the page is
// open, so its columns stay blank from the frame without one.
void print_eirp(const analysis_figures& f) {
  print_at(eirp_at, "EIRP%6.1f dBm%6.1f dBW", f.eirp_dbm, f.eirp_dbw);
  if (f.with_terrain) {
    char loss[16];
    if (con::format(loss, sizeof loss, "%6.1f", f.terrain_loss_db) > 6)
      con::format(loss, sizeof loss, "%6.0f", f.terrain_loss_db);
    print_at(terrain_loss_at, "Terrain loss K=4/3%s dB", loss);
  }
  char gas[24];
  con::format(gas, sizeof gas, "Gases %.1f dB", f.gas.loss_db);
  print_at(gas_loss_at, "%-*s", gas_loss_width, gas);
}

// The objective, the margin it needs with multipath and rain together, and
// the verdict, on row 4. While values are missing there is no margin to
// speak of, and the verdict has the whole rest of the row to name them.
void print_verdict(const design& d, const analysis_figures& a) {
  print_at(objective_at, "%6.3f %%", d.objective);
  constexpr int rest = con::cols - needed_at.x + 1;
  char line[rest + 1];
  if (a.vd.kind == verdict_kind::needs_values) {
    verdict_line(a.vd, line, sizeof line);
  } else {
    constexpr int needs = 16;  // "needs  43.6 dB  "
    if (a.needed.reachable) {
      con::format(line, sizeof line, "needs %5.1f dB  ", tenth_up_db(a.needed.db));
    } else {
      con::format(line, sizeof line, "needs > 200 dB  ");
    }
    verdict_line(a.vd, line + needs, rest + 1 - needs);
  }
  print_at(needed_at, "%-*s", rest, line);
}

void print_numbers(const design& d, const figures& all) {
  const analysis_figures& f = all.an;
  print_notes(d, f);
  print_verdict(d, f);
  print_method_figures(d, f);
  print_at(rate_at, "%5.1f mm/h", double{d.rain_rate});
  // Every figure is taken at the net budget's margin; the row says so when
  // a loss is taken off (the gases always take one), and row 14 shows the
  // terrain's and the gases'.
  print_at(fmrg_label_at, "%s", f.net.net ? "  Net fade margin   dB:" : "  Fade margin       dB:");
  print_at(fmrg_at, "%7.1f", f.fade_db);
  print_at(need_9999_at, "%7.1f", f.mp.need_9999_db);
  print_at(need_99999_at, "%7.1f", f.mp.need_99999_db);
  print_rain_block(f.rn);
  bounded pct = with_mark(f.tot.outage_pct, f.tot.outage_bound, 9, 6);
  bounded min = with_mark(f.tot.outage_min, f.tot.outage_bound, 8, 1);
  bounded avail = with_mark(f.tot.avail_pct, f.tot.avail_bound, 10, 6);
  print_at(totals_at, "  TOTAL outage %s %% %s min/yr   Availability %s %%   ", pct.text, min.text,
           avail.text);
  print_eirp(f);
  print_diversity_figures(f.methods);
}

// One cell of the table: "|%6.1f", or without decimals where that does not
// fit its six columns, so that the figure is never cut by the next cell.
void print_cell(int x, int row, double v) {
  char text[32];
  if (con::format(text, sizeof text, "|%6.1f", v) > 7) con::format(text, sizeof text, "|%6.0f", v);
  con::gotoxy(x, row);
  con::cputs(text);
}

// The dishes, which only the link's gains and frequency change: no entry
// of this page does.
void print_dishes(const analysis_figures& f) {
  print_dish(tx_dish_at, rx_dish_at.x - tx_dish_at.x - 1, "Dish: TX", f.tx_dish);
  print_dish(rx_dish_at, con::cols - rx_dish_at.x + 1, "RX", f.rx_dish);
}

void print_table(const analysis_figures& f) {
  for (int i = 0; i < profile_points; ++i) {
    const clear3& c = f.k3[i];
    int x = profile_column(i + 1);
    print_cell(x, k4_3_row, double{c.k4_3});
    print_cell(x, k1_row, double{c.k1});
    print_cell(x, k2_3_row, double{c.k2_3});
    print_cell(x, lowest_ft_row, double{c.lowest});
    print_cell(x, lowest_m_row, c.lowest * m_per_ft_shown);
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
  print_dishes(f.an);
  print_table(f.an);
}

void print_analysis_figures(const design& d) {
  print_choices(d);
  figures f = compute_figures(d);
  if (f.main.known) print_numbers(d, f);
}

void print_analysis_prompt() {
  prompt_row();
  con::cputs(page_prompt);
}
