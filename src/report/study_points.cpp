// The study's table of profile points: the ones a reviewer must see, and
// an even sample of the rest, short enough for its sheet whatever the
// profile's length (the JSON gives every point).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/terrain.h"
#include "calc/terrain_warnings.h"
#include "study_parts.h"

namespace study {

namespace {

enum class reason : unsigned char { sample, tx_site, rx_site, governing, run, filled };

struct listed {
  std::size_t i;
  reason why;
  std::size_t run_from, run_to;  // a run's first and last point
};

// A run of consecutive points not CLEAR at some criterion, by its lowest point.
struct run {
  std::size_t from, to, lowest;
  double margin_ft;
};

bool not_clear(const terrain_point& p) {
  for (const point_verdict v : p.verdict)
    if (v == point_verdict::fresnel || v == point_verdict::blocked) return true;
  return false;
}

struct selection {
  std::vector<listed> rows;
  std::size_t runs;  // every run of the profile, listed or not
};

// Each point's reason to be listed, and whether it is.
struct picks {
  std::vector<reason> why;
  std::vector<bool> taken;

  void take(std::size_t i, reason r) {
    why[i] = r;
    taken[i] = true;
  }
};

// Takes the sites; every run, in order of distance.
std::vector<run> sites_and_runs(const terrain_inputs& in, picks& p) {
  std::vector<run> runs;
  bool in_run = false;
  for (std::size_t i = 0; i < in.points.size(); ++i) {
    const terrain_point t = terrain_point_at(in, i);
    if (t.verdict[0] == point_verdict::site)
      p.take(i, t.x_mi == 0 ? reason::tx_site : reason::rx_site);
    if (!not_clear(t)) {
      in_run = false;
      continue;
    }
    const double m = t.margin_ft[t.lowest];
    if (!in_run) runs.push_back({i, i, i, m});
    in_run = true;
    run& r = runs.back();
    r.to = i;
    if (m < r.margin_ft) {
      r.margin_ft = m;
      r.lowest = i;
    }
  }
  return runs;
}

// Keeps the deepest study_run_points runs and takes the lowest point of
// each; the run each taken point stands for.
std::vector<const run*> deepest_runs(std::vector<run>& runs, picks& p) {
  std::stable_sort(runs.begin(), runs.end(),
                   [](const run& a, const run& b) { return a.margin_ft < b.margin_ft; });
  if (runs.size() > study_run_points) runs.resize(study_run_points);
  std::vector<const run*> run_of(p.why.size(), nullptr);
  for (const run& r : runs) {
    p.take(r.lowest, reason::run);
    run_of[r.lowest] = &r;
  }
  return run_of;
}

// The governing point and the points filled in voids of the data near it,
// whose ground is a guess where it counts most.
void governing_and_filled(const terrain_inputs& in, const terrain_summary& s, picks& p) {
  if (!s.governing.any) return;
  const std::size_t n = in.points.size();
  const std::size_t g = s.governing.point;
  const std::size_t from = g > filled_near_points ? g - filled_near_points : 0;
  for (std::size_t i = from; i < n && i <= g + filled_near_points; ++i)
    if (in.points[i].filled) p.take(i, reason::filled);
  p.take(g, reason::governing);
}

// At most study_other_points of the points not taken, evenly spaced among them.
void even_sample(picks& p) {
  std::vector<std::size_t> others;
  for (std::size_t i = 0; i < p.taken.size(); ++i)
    if (!p.taken[i]) others.push_back(i);
  const std::size_t m = others.size();
  const std::size_t take = std::min<std::size_t>(m, study_other_points);
  for (std::size_t j = 0; j < take; ++j) p.taken[others[(2 * j + 1) * m / (2 * take)]] = true;
}

// The sites, the governing point, the lowest point of each run (the
// deepest study_run_points runs), and at most study_other_points of the
// others, evenly spaced among them; in order of distance.
selection select_points(const terrain_inputs& in, const terrain_summary& s) {
  const std::size_t n = in.points.size();
  picks p{std::vector<reason>(n, reason::sample), std::vector<bool>(n, false)};
  std::vector<run> runs = sites_and_runs(in, p);
  selection out{{}, runs.size()};
  const std::vector<const run*> run_of = deepest_runs(runs, p);
  governing_and_filled(in, s, p);
  even_sample(p);
  for (std::size_t i = 0; i < n; ++i) {
    if (!p.taken[i]) continue;
    const run* r = run_of[i];
    out.rows.push_back({i, p.why[i], r != nullptr ? r->from : i, r != nullptr ? r->to : i});
  }
  return out;
}

std::string reason_text(const listed& l) {
  switch (l.why) {
    case reason::tx_site:
      return "TX site";
    case reason::rx_site:
      return "RX site";
    case reason::governing:
      return "governing";
    case reason::run:
      if (l.run_from == l.run_to) return "not CLEAR";
      return printed("lowest of %zu-%zu", l.run_from, l.run_to).text;
    case reason::filled:
      return "filled, near governing";
    case reason::sample:
      break;
  }
  return "";
}

// A point's verdict at one criterion in one letter: the table has three.
char verdict_letter(point_verdict v) {
  switch (v) {
    case point_verdict::site:
      return 's';
    case point_verdict::clear:
      return 'C';
    case point_verdict::fresnel:
      return 'F';
    case point_verdict::blocked:
      return 'B';
    case point_verdict::outside:
      break;
  }
  return '-';
}

void points_table(html_out& o, const terrain_inputs& in, const std::vector<listed>& rows,
                  std::size_t from, std::size_t to, units u) {
  o.raw("<table class=\"points\">\n<tr><th>#</th>");
  o.element("th", u.d());
  for (const char* name : {"ground", "obst.", "F1"})
    o.element("th", printed("%s %s", name, u.h()).text);
  for (int k = 0; k < criterion_count; ++k)
    o.element("th", printed("clr %c", terrain_criteria[k].name).text);
  o.raw("<th>abc</th>");
  o.element("th", printed("margin %s", u.h()).text);
  o.raw("<th class=\"name\">listed as</th></tr>\n");
  for (std::size_t r = from; r < to; ++r) {
    const listed& l = rows[r];
    const terrain_point p = terrain_point_at(in, l.i);
    const bool judged = p.lowest >= 0;
    o.raw(l.why == reason::governing ? "<tr class=\"governing\">" : "<tr>");
    o.element("td", printed("%zu", l.i).text);
    o.element("td", printed("%.3f", u.distance(p.x_mi)).text);
    o.element("td",
              printed(in.points[l.i].filled ? "%.1f filled" : "%.1f", u.height(p.ground_ft)).text);
    o.element("td", printed("%.1f", u.height(p.obstacle_ft)).text);
    o.element("td", printed("%.1f", u.height(p.f1_ft)).text);
    for (int k = 0; k < criterion_count; ++k)
      o.element("td", printed("%.1f", u.height(p.clearance_ft[k])).text);
    o.element("td", printed("%c%c%c", verdict_letter(p.verdict[0]), verdict_letter(p.verdict[1]),
                            verdict_letter(p.verdict[2]))
                        .text);
    o.element("td", judged ? printed("%.1f %c", u.height(p.margin_ft[p.lowest]),
                                     terrain_criteria[p.lowest].name)
                                 .text
                           : "-");
    o.element("td", reason_text(l), "name");
    o.raw("</tr>\n");
  }
  o.raw("</table>\n");
}

}  // namespace

void points_block(html_out& o, const report_view& v, units u) {
  const terrain_figures& t = v.f.tr;
  if (!t.known) return;
  const selection sel = select_points(t.in, t.s);
  o.raw("<section>\n<h2>Profile points</h2>\n<p class=\"note\">");
  std::string intro =
      printed(
          "%zu of %zu points: the sites, the governing point (bold), the lowest of each run "
          "of points not CLEAR at some criterion, the points filled in voids of the data near "
          "the governing one, and at most %d others evenly spaced; every "
          "point is in the JSON report.",
          sel.rows.size(), t.in.points.size(), study_other_points)
          .text;
  if (sel.runs > study_run_points)
    intro +=
        printed(" Of %zu runs not CLEAR the %d deepest are listed.", sel.runs, study_run_points)
            .text;
  intro += printed(
               " Clearance below the ray, %s, at a, b, c; abc: C clear, F in the zone, B "
               "blocked, s site; margin: the lowest and its criterion.",
               u.h())
               .text;
  o.text(intro);
  o.raw("</p>\n<div class=\"columns\">\n<div>\n");
  const std::size_t half = (sel.rows.size() + 1) / 2;
  points_table(o, t.in, sel.rows, 0, half, u);
  o.raw("</div>\n<div>\n");
  points_table(o, t.in, sel.rows, half, sel.rows.size(), u);
  o.raw("</div>\n</div>\n</section>\n");
}

}  // namespace study
