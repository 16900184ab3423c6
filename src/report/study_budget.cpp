// The study's judgement: the verdict with every reason, the one link budget
// it rests on, and the reliability figures behind it.

#include <algorithm>

#include "calc/methods.h"
#include "calc/verdict.h"
#include "console/number_format.h"
#include "model/analysis.h"
#include "model/units.h"
#include "report/field_lookup.h"
#include "report/terrain_lines.h"
#include "report/verdict_text.h"
#include "study_parts.h"

namespace study {

namespace {

// A figure that may be a bound: its mark and its number, rounded the way
// that keeps the text true, as the analysis page shows it.
cell bounded(double v, bound_kind b, int decimals) {
  char number[48];
  bound_figure(number, sizeof number, 1, decimals, v, b);
  const char mark = bound_mark(b);
  return printed("%s%s", mark == ' ' ? "" : (mark == '<' ? "< " : "> "), number);
}

bound_kind rain_bound(const rain& r) {
  if (r.end == rain_end::below) return bound_kind::below;
  if (r.end == rain_end::above) return bound_kind::above;
  return bound_kind::exact;
}

// The missing link values by the pages' names: "RX sensitivity, TX line loss".
cell missing_names(const missing_values& m) {
  cell c{};
  std::size_t used = 0;
  // A name cut at the cell's end ends the list: the next starts no further on.
  for (int i = 0; i < m.n && used < sizeof c.text - 1; ++i) {
    const int n = con::format(c.text + used, sizeof c.text - used, "%s%s", i > 0 ? ", " : "",
                              link_value_name(m.v[i]));
    if (n < 0) break;
    used = std::min(used + static_cast<std::size_t>(n), sizeof c.text - 1);
  }
  return c;
}

void reasons(html_out& o, const report_view& v, units u) {
  const verdict& vd = v.f.an.vd;
  const terrain_figures& t = v.f.tr;
  o.raw("<ul>\n");
  auto item = [&](const cell& c) {
    o.raw("<li>");
    o.text(c.text);
    o.raw("</li>\n");
  };
  switch (vd.kind) {
    case verdict_kind::meets:
      item(printed("Margin: the fade margin meets the objective."));
      break;
    case verdict_kind::fails:
      item(printed("Margin: the fade margin falls %.1f dB short of the margin the objective needs.",
                   shown_shortfall_db(vd.short_db)));
      break;
    case verdict_kind::not_reachable:
      item(
          printed("Margin: no fade margin up to %.0f dB meets the objective (the rain law's "
                  "floor).",
                  needed_max_db));
      break;
    case verdict_kind::does_not_close:
      item(printed("Margin: the fade margin is 0 dB or below: the link does not close."));
      break;
    case verdict_kind::needs_profile:
      item(
          printed("The terrain profile is another path's: it judges nothing until it is this "
                  "path's."));
      break;
    case verdict_kind::needs_values:
      break;
  }
  if (vd.clearance.blocked) item(printed("Line of sight blocked at %s.", criterion_k(0)));
  for (int k = 0; k < criterion_count; ++k) {
    if (!vd.clearance.fails[k] || !t.known) continue;
    const std::size_t at = t.s.lowest_margin_at[k];
    item(printed("Clearance %s fails: lowest margin %.1f %s at %.2f %s (point %zu).",
                 criterion_title(k), u.height(t.s.lowest_margin_ft[k]), u.h(),
                 u.distance(t.in.points[at].x_mi), u.d(), at));
  }
  if (vd.clearance.judged && !clearance_fails(vd))
    item(printed("Clearance: every criterion passes at every point between the sites."));
  if (v.d.profile.empty()) item(printed("Clearance not judged: no terrain profile."));
  o.raw("</ul>\n");
}

}  // namespace

void verdict_block(html_out& o, const report_view& v, units u) {
  const analysis_figures& a = v.f.an;
  o.raw("<section>\n<h2>Verdict</h2>\n<p class=\"verdict\">");
  // Without the frequency and the path there are no figures, and the
  // verdict is what it still needs.
  verdict vd = a.vd;
  if (!v.f.main.known) {
    vd = verdict{};
    vd.kind = verdict_kind::needs_values;
    vd.missing = verdict_missing(v.d.entered, !v.d.profile.empty());
  }
  char line[160];
  verdict_line(vd, line, sizeof line);
  o.text(line);
  o.raw("</p>\n");
  if (vd.kind == verdict_kind::needs_values) {
    o.raw("<p>");
    o.text(printed("Lacks: %s.", missing_names(vd.missing).text).text);
    o.raw("</p>\n</section>\n");
    return;
  }
  reasons(o, v, u);
  o.raw("<table>\n");
  o.row({"Objective: availability", printed("%.3f %%", a.vd.objective_pct).text});
  o.row({"Outage the objective allows", printed("%.3f %% of the year, %.1f min", a.vd.budget_pct,
                                                a.vd.budget_pct / 100 * minutes_a_year)
                                            .text});
  if (has_verdict(a.vd)) {
    o.row({"Fade margin, with the path's losses", printed("%.1f dB", a.fade_db).text});
    o.row({"Margin needed for the objective, multipath and rain",
           a.needed.reachable ? printed("%.1f dB", tenth_up_db(a.needed.db)).text
                              : printed("not reachable up to %.0f dB", needed_max_db).text});
    const bool short_of = a.vd.kind == verdict_kind::fails;
    o.row({"Shortfall of the margin",
           short_of ? printed("%.1f dB", shown_shortfall_db(a.vd.short_db)).text : "none"});
  }
  o.raw("</table>\n</section>\n");
}

namespace {

// A value entered on a page: "not entered" until it is.
cell entered_cell(const report_view& v, fig path, const char* fmt) {
  cell c = figure_cell(v, path, fmt);
  if (c.text[0] == '\0') c = printed("%s", not_entered);
  return c;
}

// A figure worked from others: "-" until they are entered.
cell worked_cell(const report_view& v, fig path, const char* fmt) {
  cell c = figure_cell(v, path, fmt);
  if (c.text[0] == '\0') c = printed("-");
  return c;
}

// The transmitter's side, up to the power it radiates.
void tx_rows(html_out& o, const report_view& v) {
  char wfmt[24];
  con::format(wfmt, sizeof wfmt, "%%.%df W", watt_decimals(v.d.tx_pwr));
  const cell pwr = entered_cell(v, fig::tx_power_dbm, "%.1f dBm");
  const cell w = figure_cell(v, fig::tx_power_w, wfmt);
  o.row({"TX power", w.text[0] != '\0' ? printed("%s (%s)", pwr.text, w.text).text : pwr.text});
  o.row({"TX line loss", entered_cell(v, fig::tx_line_loss_db, "%.1f dB").text});
  o.row({"TX antenna gain", entered_cell(v, fig::tx_antenna_gain_db, "%.1f dB").text});
  const cell eirp = figure_cell(v, fig::eirp_dbm, "%.1f dBm");
  o.row({"EIRP",
         eirp.text[0] != '\0'
             ? printed("%s (%s)", eirp.text, figure_cell(v, fig::eirp_dbw, "%.1f dBW").text).text
             : "-"});
}

// The path's losses, each the budget counts, and their sum.
void loss_rows(html_out& o, const report_view& v) {
  const analysis_figures& a = v.f.an;
  const bool main_known = v.f.main.known;
  o.row({"Free-space loss", worked_cell(v, fig::budget_free_space_loss_db, "%.1f dB").text});
  if (main_known) {
    o.row({"Gaseous absorption, ITU-R P.676-13",
           printed("%s%s%s", worked_cell(v, fig::budget_gas_loss_db, "%.1f dB").text,
                   a.gas.g.below_1_ghz ? " " : "", a.gas.g.below_1_ghz ? gas_range_note : "")
               .text});
  }
  if (!v.d.profile.empty()) {
    o.row({"Terrain loss, Bullington at K=4/3", main_known && a.with_terrain
                                                    ? printed("%.1f dB", a.terrain_loss_db).text
                                                    : "needs both antenna elevations"});
  }
  o.row({"Total path loss", worked_cell(v, fig::budget_total_loss_db, "%.1f dB").text});
}

// The receiver's side, from the antenna to the margin left.
void rx_rows(html_out& o, const report_view& v) {
  o.row({"RX antenna gain", entered_cell(v, fig::rx_antenna_gain_db, "%.1f dB").text});
  o.row({"RX line loss", entered_cell(v, fig::rx_line_loss_db, "%.1f dB").text});
  const cell rcv = figure_cell(v, fig::budget_received_dbm, "%.1f dBm");
  o.row({"Received level",
         rcv.text[0] != '\0'
             ? printed("%s (%.1f \u00b5V)", rcv.text, uv_of_dbm(v.f.an.net.received_dbm)).text
             : "-"});
  char ufmt[24];
  con::format(ufmt, sizeof ufmt, "%%.%df \u00b5V", uv_decimals(v.d.rx_sens));
  const cell sens = entered_cell(v, fig::rx_sensitivity_dbm, "%.1f dBm");
  const cell uv = figure_cell(v, fig::rx_sensitivity_uv, ufmt);
  o.row({"RX sensitivity",
         uv.text[0] != '\0' ? printed("%s (%s)", sens.text, uv.text).text : sens.text});
  o.row({"Fade margin", worked_cell(v, fig::budget_fade_margin_db, "%.1f dB").text});
}

}  // namespace

void budget_block(html_out& o, const report_view& v) {
  o.raw("<section>\n<h2>Link budget</h2>\n<table class=\"grid\">\n");
  tx_rows(o, v);
  loss_rows(o, v);
  rx_rows(o, v);
  o.raw("</table>\n</section>\n");
}

void main_screen_line(html_out& o, const report_view& v) {
  if (!v.f.main.known || !v.f.an.net.net) return;
  // The main screen keeps the free-space budget: said once, as its fields
  // say it, so that it is never taken for the budget above.
  o.raw("<p class=\"note\">");
  o.text(printed("The main screen, free space only: LOSS dB: %s, Fade M. dB: %s, Rcv dBm/uv: %s/%s",
                 worked_cell(v, fig::path_loss_db, "%6.1f").text,
                 worked_cell(v, fig::fade_margin_db, "%6.1f").text,
                 worked_cell(v, fig::received_dbm, "%6.1f").text,
                 worked_cell(v, fig::received_uv, "%6.1f").text)
             .text);
  o.raw("</p>\n");
}

namespace {

// The multipath method and its inputs, as the analysis page gives them.
void method_rows(html_out& o, const report_view& v) {
  const design& d = v.d;
  if (d.method == multipath_method::vigants_barnett) {
    o.row({"Multipath", "Vigants-Barnett"});
    o.row({"Terrain",
           printed("%s, a = %.2f", terrain_name(d.terrain), terrain_factor(d.terrain)).text});
    o.row({"Climate",
           printed("%s, b = %.3f", climate_name(d.climate), climate_factor(d.climate)).text});
    return;
  }
  const p530_multipath& m = v.f.an.methods.p530;
  o.row({"Multipath", "ITU-R P.530-16 section 2.3"});
  o.row({"dN1, s_a", printed("%.1f N/km, %.1f m", d.p530.dn1, d.p530.s_a_m).text});
  o.row({"Latitude, K", printed("%.2f\u00b0, K = %.3e", path_latitude_deg(d), m.k).text});
  const cell p0 = figure_cell(v, fig::multipath_p0_percent, "%.4g");
  if (p0.text[0] != '\0')
    o.row(
        {"p0, slope, lower antenna, Delta_G",
         printed("%s %%, %.2f mrad, %.1f m, %.2f dB", p0.text, m.eps_p_mrad, m.h_l_m, m.delta_g_db)
             .text});
}

// The diversity, if any: what it is, its improvement and the multipath it leaves.
void diversity_row(html_out& o, const report_view& v, units u) {
  const diversity_values& dv = v.d.diversity;
  const diversity_figures& f = v.f.an.methods.dv;
  if (dv.kind == diversity_kind::none) return;
  cell what = dv.kind == diversity_kind::frequency
                  ? printed("frequency, df %.3f GHz", dv.delta_f_ghz)
              : u.metric ? printed("space, %.2f m, %.1f dB", spacing_m(dv), f.antenna_gain_db)
                         : printed("space, %.1f ft, %.1f dB", spacing_ft(dv), f.antenna_gain_db);
  const cell i = figure_cell(v, fig::diversity_improvement, "%.4g");
  if (f.nothing_to_improve) {
    what = printed("%s: no multipath to improve", what.text);
  } else if (i.text[0] != '\0') {
    what = printed("%s: I = %s%s, multipath %s %%", what.text, i.text,
                   f.factor.outside_range ? printed(" %s", diversity_range_note).text : "",
                   figure_cell(v, fig::diversity_multipath_outage_percent, "%.6f").text);
  }
  o.row({"Diversity", what.text});
}

// Multipath: the method, the outage it gives and the margins it asks.
void multipath_rows(html_out& o, const report_view& v, units u) {
  const design& d = v.d;
  const analysis_figures& a = v.f.an;
  method_rows(o, v);
  o.row({"Fade margin it takes", figure_cell(v, fig::multipath_fade_margin_db, "%.1f dB").text});
  const cell mp = figure_cell(v, fig::multipath_outage_percent, "%.6f %%");
  if (mp.text[0] != '\0') {
    const char* note = d.method == multipath_method::vigants_barnett
                           ? (a.rough ? rough_note : "")
                           : (a.methods.p530.outside_range ? p530_range_note : "");
    o.row({d.method == multipath_method::p530_16 ? "Multipath outage, year" : "Multipath outage",
           printed("%s, %s min/yr %s", mp.text,
                   figure_cell(v, fig::multipath_outage_min_per_year, "%.1f").text, note)
               .text});
  } else {
    o.row({"Multipath outage", "needs the fade margin's values"});
  }
  const cell month = figure_cell(v, fig::multipath_worst_month_percent, "%.6f %%");
  if (month.text[0] != '\0') o.row({"Multipath outage, worst month", month.text});
  diversity_row(o, v, u);
  o.row({"Multipath alone, margin for 99.99 %",
         figure_cell(v, fig::multipath_margin_for_99_99_db, "%.1f dB").text});
  o.row({"Multipath alone, margin for 99.999 %",
         figure_cell(v, fig::multipath_margin_for_99_999_db, "%.1f dB").text});
}

// Rain: the rate and the polarization, then its loss and outage, or why none.
void rain_rows(html_out& o, const report_view& v) {
  const design& d = v.d;
  const analysis_figures& a = v.f.an;
  o.row({"Rain", "ITU-R P.838-3, P.530 section 2.4.1"});
  o.row({"Rain rate R0.01", printed("%.1f mm/h", double{d.rain_rate}).text});
  o.row({"Polarization", pol_name(d.polarization)});
  const rain& r = a.rn;
  if (r.state == rain_state::below_1_ghz) {
    o.row({"Rain outage", "none: rain negligible below 1 GHz"});
    return;
  }
  if (r.state == rain_state::no_rate) {
    o.row({"Rain outage", "none: no rain rate entered"});
    return;
  }
  o.row({"Specific loss, effective path",
         printed("%s, %s", figure_cell(v, fig::rain_specific_loss_db_km, "%.3f dB/km").text,
                 figure_cell(v, fig::rain_effective_path_km, "%.2f km").text)
             .text});
  o.row({"Fade at 0.01 %, at 0.001 %",
         printed("%s, %s", figure_cell(v, fig::rain_fade_at_0_01_percent_db, "%.1f dB").text,
                 figure_cell(v, fig::rain_fade_at_0_001_percent_db, "%.1f dB").text)
             .text});
  if (field_known(v, field_row(fig::rain_outage_percent))) {
    const bound_kind b = rain_bound(r);
    const cell pct = b == bound_kind::above ? printed("> 1") : bounded(r.outage_pct, b, 6);
    o.row({"Rain outage", printed("%s %%, %s min/yr %s", pct.text, bounded(r.outage_min, b, 1).text,
                                  a.extrapolated ? extrapolated_note : "")
                              .text});
  }
}

// Multipath and rain together, and the availability they leave.
void total_rows(html_out& o, const report_view& v) {
  if (!field_known(v, field_row(fig::total_outage_percent))) return;
  const totals& t = v.f.an.tot;
  o.row({"Total outage, multipath and rain",
         printed("%s %%, %s min/yr", bounded(t.outage_pct, t.outage_bound, 6).text,
                 bounded(t.outage_min, t.outage_bound, 1).text)
             .text});
  o.row({"Availability", printed("%s %%", bounded(t.avail_pct, t.avail_bound, 6).text).text});
}

}  // namespace

void reliability_block(html_out& o, const report_view& v, units u) {
  o.raw("<section>\n<h2>Reliability</h2>\n");
  if (!v.f.main.known) {
    o.raw("<p>No figures until the frequency and the path length are entered.</p>\n</section>\n");
    return;
  }
  o.raw("<table class=\"grid wrap\">\n");
  multipath_rows(o, v, u);
  rain_rows(o, v);
  total_rows(o, v);
  o.raw("</table>\n</section>\n");
}

}  // namespace study
