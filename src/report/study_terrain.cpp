// The study's terrain: each criterion's verdict and where it is lowest, the
// diffraction by each method with the range it is given for, where the
// profile came from, and the lowest antennas above their ground.
#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/geodesic.h"
#include "calc/terrain_figures.h"
#include "calc/terrain_heights.h"
#include "calc/terrain_warnings.h"
#include "model/profile_csv.h"
#include "model/units.h"
#include "report/field_lookup.h"
#include "report/terrain_lines.h"
#include "study_parts.h"

namespace study {

namespace {

// Without a profile: the analysis page's flat-earth clearance at every tenth
// of the path, each criterion and the lowest of the three.
void flat_table(html_out& o, report_view& v, units u) {
  // A heading and the figure its cells are read from. The names are written out here, so they have
  // to be kept in step with the criteria if a K or an F1 share changes.
  struct row {
    const char* name;
    fig f;
  };
  static constexpr row rows[] = {
      {"a K=4/3 1.0 F1", fig::profile_clear_k4_3_ft},
      {"b K=1 0.6 F1", fig::profile_clear_k1_ft},
      {"c K=2/3 0.3 F1", fig::profile_clear_k2_3_ft},
      {"lowest of a, b, c", fig::profile_lowest_ft},
  };
  // The field lookups take the point of the path from the view, so it is set before the test below
  // reads a figure.
  v.point = 0;
  // One figure at point 0 answers for the whole table: the cells below are formatted with no test
  // of their own.
  if (!field_known(v, field_row(rows[0].f))) {
    o.raw("<p>No clearance: the frequency, the path and both antenna elevations are needed.</p>\n");
    return;
  }
  o.raw("<p>");
  o.text(printed("No terrain profile: the highest obstacle elevation (%s) each criterion "
                 "clears on flat earth, at every tenth of the path.",
                 u.h())
             .text);
  o.raw("</p>\n<table class=\"grid\">\n<tr><th></th>");
  for (int i = 0; i < profile_points; ++i) o.element("th", printed("%d%%", 10 * i).text);
  o.raw("</tr>\n");
  for (const auto& r : rows) {
    o.raw("<tr>");
    o.element("th", r.name);
    for (int i = 0; i < profile_points; ++i) {
      // Moves the shared view to this column before the figure is read; without it every cell of
      // the row would show the same point.
      v.point = i;
      o.element("td", printed("%.1f", u.height(field_number(v, field_row(r.f)))).text);
    }
    o.raw("</tr>\n");
  }
  // The view belongs to the caller, so it is handed back at the first point rather than the last
  // one printed.
  v.point = 0;
  o.raw("</table>\n");
}

// Where the profile came from, how dense it is, what stands on it, and
// what the reports warn of.
// How many points, from where, and how far apart.
void source_line(html_out& o, const terrain_profile& pr, const terrain_figures& t, units u) {
  std::string line = printed("%zu points, %s", pr.size(), words_of(pr.source()).study).text;
  if (!pr.origin().empty()) {
    line += ": ";
    line += pr.origin();
  }
  // The spacing divides by the gaps between points, one fewer than the points, so a single point
  // has none to divide by. The path length comes from the figures, hence the test of known.
  if (pr.size() > 1 && t.known) {
    // The spacing in the distance unit, or below half of it in the small one.
    const double apart_mi = t.in.length_mi / static_cast<double>(pr.size() - 1);
    // 221 points over 22 mi are 220 gaps of 0.10 mi; that is under 0.5, so it is shown as about
    // 528 ft. height() takes feet, so the miles go through metres to feet first. The 0.5 is tested
    // in the reader's own distance unit.
    const cell apart =
        u.distance(apart_mi) >= 0.5
            ? printed("%.2f %s", u.distance(apart_mi), u.d())
            : printed("%.1f %s", u.height(apart_mi * m_per_mile / m_per_ft_shown), u.h());
    line +=
        printed("; on average %s apart over %.2f %s", apart.text, u.distance(t.in.length_mi), u.d())
            .text;
  }
  o.text(line);
}

// How many points have something standing on the ground, and the highest.
void obstacle_line(html_out& o, const terrain_profile& pr, units u) {
  // highest_at means something only once with is above zero, and the return below keeps it from
  // being used before that.
  std::size_t with = 0, highest_at = 0;
  for (std::size_t i = 0; i < pr.size(); ++i) {
    if (pr[i].obstacle_ft <= 0) continue;
    // The first point with an obstacle starts the maximum, and the strict comparison keeps the
    // earlier of two equals: heights 0, 12, 30, 30 give three points and the highest at index 2.
    if (with == 0 || pr[i].obstacle_ft > pr[highest_at].obstacle_ft) highest_at = i;
    ++with;
  }
  if (with == 0) {
    o.text("Obstacles: none; the ground alone.");
    return;
  }
  o.text(printed("Obstacles (trees, buildings) on %zu points, the highest %.1f %s at %.2f %s%s.",
                 with, u.height(pr[highest_at].obstacle_ft), u.h(), u.distance(pr[highest_at].x_mi),
                 u.d(),
                 pr.source() == profile_source::tiles ? ", added by hand to the tiles' ground" : "")
             .text);
}

// What the data leave in doubt; the antennas below ground and a profile of
// another path are said where they count.
void data_warnings(html_out& o, const terrain_profile& pr, const terrain_figures& t) {
  if (t.filled > 0) {
    char filled[64];
    filled_line(t.filled, pr.size(), filled, sizeof filled);
    o.raw("<p><b>");
    // The ranges are joined as a string, so the length of their list is not bound by the 64
    // characters that hold the count.
    o.text(std::string(filled) + " in voids of the elevation data: " + filled_ranges(pr));
    o.raw("</b></p>\n");
  }
  const terrain_warnings w = terrain_warnings_of(t);
  // The paragraphs come out in the order of this list, and a warning not named in it is not
  // printed here.
  for (terrain_warning x :
       {terrain_warning::filled_near_governing, terrain_warning::filled_over_10_percent,
        terrain_warning::undersampled}) {
    if (!w.has(x)) continue;
    o.raw("<p><b>");
    o.text(data_warning_text(x, false));
    o.raw("</b></p>\n");
  }
}

// The source and the obstacles need only the profile, so they are told even when the figures are
// not known; the warnings are drawn from the figures and wait for them.
void source_lines(html_out& o, const report_view& v, units u) {
  const terrain_profile& pr = v.d.profile;
  const terrain_figures& t = v.f.tr;
  o.raw("<p>");
  source_line(o, pr, t, u);
  // source_line leaves its sentence open, so the full stop is added here; obstacle_line ends its
  // own.
  o.raw(".</p>\n<p>");
  obstacle_line(o, pr, u);
  o.raw("</p>\n");
  if (t.known) data_warnings(o, pr, t);
}

void criteria_table(html_out& o, const report_view& v, units u) {
  const terrain_figures& t = v.f.tr;
  const terrain_summary& s = t.s;
  o.raw("<table class=\"grid\">\n<tr><th>Criterion</th><th>K</th><th>F1</th><th>verdict</th>");
  o.element("th", printed("lowest margin %s", u.h()).text);
  o.element("th", printed("at %s", u.d()).text);
  o.raw("<th>/F1 there</th></tr>\n");
  for (int k = 0; k < criterion_count; ++k) {
    o.raw("<tr>");
    o.element("th", printed("%c", terrain_criteria[k].name).text);
    o.element("td", criterion_k(k) + 2);  // past "K="
    o.element("td", printed("%.1f", terrain_criteria[k].f1_fraction).text);
    o.element("td", pass_word(s.pass[k]));
    // With no interior point there is no lowest margin and no index to look up. The three dashes
    // keep the row as wide as the heading, and the verdict is still shown.
    if (s.interior > 0) {
      const std::size_t at = s.lowest_margin_at[k];
      o.element("td", printed("%.1f", u.height(s.lowest_margin_ft[k])).text);
      o.element("td", printed("%.2f", u.distance(t.in.points[at].x_mi)).text);
      // The summary keeps only the index of the lowest point, so the point is worked out again to
      // get its clearance as a share of F1.
      o.element("td", printed("%.3f", terrain_point_at(t.in, at).fraction[k]).text);
    } else {
      o.raw("<td>-</td><td>-</td><td>-</td>");
    }
    o.raw("</tr>\n");
  }
  o.raw("</table>\n");
}

// Methods run down and the criteria's K values across. The losses and margins are taken in the
// order the summary holds them, which has to match the headings.
void diffraction_table(html_out& o, const terrain_summary& s) {
  o.raw("<table class=\"grid\">\n<tr><th>Diffraction loss, dB</th>");
  for (int k = 0; k < criterion_count; ++k) o.element("th", criterion_k(k));
  o.raw("<th class=\"name\">given for</th></tr>\n");
  // Held in a named local because the methods table keeps a pointer to its text until the loop is
  // done.
  const cell knife_range = printed("v above %.2f, else 0 dB", knife_edge_v_min);
  // db is a pointer to a member, so one loop can read a different loss from the same diffraction
  // record in each row.
  struct method {
    const char* name;
    double diffraction::*db;
    const char* range;
  };
  const method methods[] = {
      {"Knife edge, worst point (P.526 4.1)", &diffraction::knife_db, knife_range.text},
      {"Average terrain (P.530 2.2.1)", &diffraction::p530_db, "losses above about 15 dB"},
      {"Bullington (P.526 4.5.1)", &diffraction::l_b_db,
       "one edge, no smooth earth; the budget's at K=4/3"},
  };
  for (const method& m : methods) {
    o.raw("<tr>");
    o.element("th", m.name);
    for (const diffraction& d : s.diff) o.element("td", printed("%.1f", d.*m.db).text);
    o.element("td", m.range, "name");
    o.raw("</tr>\n");
  }
  o.raw("<tr><th>Fade margin left</th>");
  for (double left : s.margin_left_db) o.element("td", printed("%.1f", left).text);
  o.raw("<td></td></tr>\n</table>\n");
}

// Each antenna alone, both at one height above their own ground, and both
// raised by one amount from where they are.
void advice_table(html_out& o, const terrain_figures& t, units u) {
  const terrain_summary& s = t.s;
  o.raw("<p>");
  o.text(printed("Lowest antennas above their ground, rounded up, %s", u.h()).text);
  o.raw(
      "</p>\n<table class=\"grid\">\n<tr><th></th><th>TX alone</th><th>RX alone</th>"
      "<th>both at</th><th>both raised by</th></tr>\n");
  // Gives the height above ground when there is one, else the bare elevation the antenna needs,
  // marked as such. The numbers are printed as they come, since advice_as_shown was already given
  // the unit; converting here would do it twice.
  auto height = [](const std::optional<double>& h, double elev, bool limit) {
    std::string t = h ? printed("%.1f", *h).text : printed("elevation %.1f", elev).text;
    if (limit) t += " (past the entry limit)";
    return t;
  };
  // Runs one past the criteria: the last entry of the advice is for all three together, and it has
  // no criterion title to look up.
  for (int k = 0; k <= criterion_count; ++k) {
    const shown_advice a = advice_as_shown(s.advice[k], u.metric);
    o.raw("<tr>");
    o.element("th", k < criterion_count ? criterion_title(k) : "all three");
    o.element("td", height(a.tx_height, a.tx_elev, a.tx_above_limit));
    o.element("td", height(a.rx_height, a.rx_elev, a.rx_above_limit));
    // The 0 passed as the elevation is never printed, because height() is reached only when
    // both_height is set. One common height above ground has no elevation to fall back on.
    o.element("td", a.both_height ? height(a.both_height, 0, a.both_above_limit)
                                  : std::string("needs both sites' ground"));
    // A raise is counted from where the antennas stand now, so this cell has no wording for a site
    // without ground.
    const shown_raise r = raise_as_shown(raised_advice_of(t.in, s, k), u.metric);
    o.element("td",
              printed("%.1f%s", r.raise, r.above_limit ? " (past the entry limit)" : "").text);
    o.raw("</tr>\n");
  }
  o.raw("</table>\n");
}

// The reflection over the stretch, at each K, as the page's view gives it.
// Where the stretch reflects and the heights and wavelength the figures
// come from.
void reflection_words(html_out& o, const reflection& r, units u) {
  // Metres in the study's unit.
  auto length = [u](double m) { return u.height(m / m_per_ft_shown); };
  // The surface is kept in feet and goes straight to height(), while the antenna heights and the
  // wavelength are in metres and go through length(). A wavelength of 0.0435 m reads 0.1427 in
  // feet.
  o.text(printed("Reflection (P.452-16 4.2.2, smooth earth) over %.3f to %.3f %s, surface %.1f "
                 "%s; antennas %.1f and %.1f %s above it; wavelength %.4f %s",
                 u.distance(r.from_mi), u.distance(r.to_mi), u.d(), u.height(r.surface_ft), u.h(),
                 length(r.tx_above_m), length(r.rx_above_m), u.h(), length(r.wavelength_m), u.h())
             .text);
}

// The reflection's figures at each criterion's K, "-" where it finds no point.
void reflection_rows(html_out& o, const reflection& r, units u) {
  // The name is a cell because some headings carry the unit. The value functions capture nothing,
  // which lets them be plain pointers, so the unit is passed in as an argument.
  struct row {
    cell name;
    const char* fmt;
    double (*value)(const reflection_at_k&, units);
  };
  const row rows[] = {
      {printed("point from TX %s", u.d()), "%.3f",
       [](const reflection_at_k& a, units w) { return w.distance(a.distance_mi); }},
      {printed("grazing angle mrad"), "%.3f",
       [](const reflection_at_k& a, units) { return a.grazing_mrad; }},
      {printed("path difference %s", u.h()), "%.4f",
       [](const reflection_at_k& a, units w) {
         // Metres are turned into feet first, since height() expects feet.
         return w.height(a.path_difference_m / m_per_ft_shown);
       }},
      {printed("in wavelengths"), "%.3f",
       [](const reflection_at_k& a, units) { return a.path_difference_wavelengths; }},
      {printed("space-diversity spacing at RX %s", u.h()), "%.3f",
       [](const reflection_at_k& a, units w) { return w.height(a.sd_spacing_m / m_per_ft_shown); }},
  };
  for (const row& x : rows) {
    o.raw("<tr>");
    o.element("th", x.name.text);
    // A column without a reflection point gets a dash, and the value function is not called for
    // it.
    for (const reflection_at_k& a : r.at)
      o.element("td", a.found ? printed(x.fmt, x.value(a, u)).text : "-");
    o.raw("</tr>\n");
  }
  o.raw("<tr><th>in the stretch, seen from both</th>");
  for (const reflection_at_k& a : r.at)
    o.element(
        "td",
        !a.found
            ? "-"
            : printed("%s, %s", a.in_stretch ? "yes" : "no", a.seen_from_both ? "yes" : "no").text);
  o.raw("</tr>\n");
}

// Has three outcomes: nothing at all when there is no reflection, one sentence with the reason
// when it was refused, or the words and the table.
void reflection_table(html_out& o, const terrain_figures& t, units u) {
  if (!t.refl) return;
  const reflection& r = *t.refl;
  o.raw("<p>");
  // Returns before any figure of a refused reflection is read.
  if (r.refusal != reflection_refusal::none) {
    o.text(
        printed("Reflecting stretch: no reflection point, %s.", words_of(r.refusal).reason).text);
    o.raw("</p>\n");
    return;
  }
  reflection_words(o, r, u);
  o.raw("</p>\n<table class=\"grid\">\n<tr><th></th>");
  // One column for each criterion, in the order the rows walk the reflection's own list.
  for (int k = 0; k < criterion_count; ++k) o.element("th", criterion_k(k));
  o.raw("</tr>\n");
  reflection_rows(o, r, u);
  o.raw("</table>\n");
}

}  // namespace

// Writes the whole section. Each early return closes the section itself, so a new way out has to
// do the same. The view is not const because flat_table moves its point.
void terrain_block(html_out& o, report_view& v, units u) {
  const terrain_figures& t = v.f.tr;
  o.raw("<section>\n<h2>Terrain</h2>\n");
  // An empty profile is dealt with first, as the flat table needs no terrain figures and the
  // source lines would have no points to describe.
  if (v.d.profile.empty()) {
    flat_table(o, v, u);
    o.raw("</section>\n");
    return;
  }
  source_lines(o, v, u);
  // Comes after the source lines, so the reader still learns which profile is loaded; everything
  // below reads the figures.
  if (!t.known) {
    o.raw("<p>No terrain figures until the frequency and the path length are entered.</p>\n");
    o.raw("</section>\n");
    return;
  }
  if (t.s.tx_below_ground) o.raw(std::string("<p><b>") + tx_below_ground_text + "</b></p>\n");
  if (t.s.rx_below_ground) o.raw(std::string("<p><b>") + rx_below_ground_text + "</b></p>\n");
  // The outer block holds two inner ones, the verdicts and the antenna heights; the diffraction
  // and reflection tables follow outside it.
  o.raw("<div class=\"columns\">\n<div>\n");
  criteria_table(o, v, u);
  o.raw("</div>\n<div>\n");
  advice_table(o, t, u);
  o.raw("</div>\n</div>\n");
  diffraction_table(o, t.s);
  reflection_table(o, t, u);
  o.raw("</section>\n");
}

}  // namespace study
