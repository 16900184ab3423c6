#include "report/svg_profile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/terrain_heights.h"
#include "console/number_format.h"
#include "model/units.h"
#include "report/field_lookup.h"
#include "report/markup.h"
#include "report/terrain_lines.h"

namespace {

// ===== The frame =====

constexpr double plot_left = 60, plot_right = 920, plot_top = 40, plot_bottom = 400;
constexpr int curve_samples = 200;  // the curves take at least this many steps over the path

// The colours, one for each thing drawn.
constexpr const char* earth_fill = "#e8dcc0";
constexpr const char* ground_fill = "#a07840";
constexpr const char* obstacle_fill = "#3a8a3a";
constexpr const char* ray_stroke = "#c00";
constexpr const char* zone_stroke = "#06c";
constexpr const char* governing_stroke = "#000";
constexpr const char* grid_stroke = "#e6e6e6";
constexpr const char* tower_stroke = "#444";
constexpr double tower_half_base = 7;
constexpr const char* flat_strokes[criterion_count] = {"#06c", "#e07000", "#7a3ab0"};
constexpr const char* flat_dashes[criterion_count] = {nullptr, "9 5", "3 4"};
constexpr double governing_radius = 7;
constexpr const char* reflection_stroke = "#c60";

// The scales of the plot: heights in the drawing's unit (feet or metres),
// distances as a share of the path.
struct scales {
  double l_mi;    // the path's length L, miles, > 0
  double hu;      // the drawing's height unit per foot: 1, or m_per_ft_shown
  double du;      // its distance unit per mile: 1, or km_per_mile_shown
  double hi, lo;  // the heights at the plot's top and bottom, in the unit, hi > lo

  double x(double x_mi) const { return plot_left + (plot_right - plot_left) * (x_mi / l_mi); }
  double y(double h_ft) const {
    return plot_top + (plot_bottom - plot_top) * (hi - h_ft * hu) / (hi - lo);
  }
};

// hi and lo from the highest height drawn and the lowest ground, both in the unit.
void fit_heights(scales& s, double highest, double lowest) {
  const double pad = std::max(10.0, (highest - lowest) / 10);
  s.hi = std::ceil(highest / 10) * 10;
  s.lo = std::floor((lowest - pad) / 10) * 10;
  if (s.hi - s.lo < 10) s.hi = s.lo + 10;
}

// ===== Writing =====

class svg_out {
 public:
  explicit svg_out(std::string& s) : s_(s) {}
  std::string& str() { return s_; }

  void raw(const char* text) { s_ += text; }
  void text(std::string_view t) { append_escaped(s_, t); }
  void num(double v) { append_fixed(s_, v, 2); }
  void point(double x, double y) {
    num(x);
    s_ += ',';
    num(y);
    s_ += ' ';
  }
  // Ends a list of points: the blank after the last one goes.
  void end_points() {
    if (!s_.empty() && s_.back() == ' ') s_.pop_back();
  }
  void attr(const char* name, double v) {
    s_ += ' ';
    s_ += name;
    s_ += "=\"";
    num(v);
    s_ += '"';
  }
  // A text element at x, y; anchor "start", "middle" or "end".
  void label(double x, double y, const char* anchor, std::string_view t, const char* extra = "") {
    s_ += "<text";
    attr("x", x);
    attr("y", y);
    s_ += " text-anchor=\"";
    s_ += anchor;
    s_ += '"';
    s_ += extra;
    s_ += '>';
    text(t);
    s_ += "</text>\n";
  }
  void line(double x1, double y1, double x2, double y2, const char* stroke,
            const char* extra = "") {
    s_ += "<line";
    attr("x1", x1);
    attr("y1", y1);
    attr("x2", x2);
    attr("y2", y2);
    s_ += " stroke=\"";
    s_ += stroke;
    s_ += "\" stroke-width=\"3\"";
    s_ += extra;
    s_ += "/>\n";
  }

 private:
  std::string& s_;
};

// A step for the height scale's ticks: 1, 2 or 5 times a power of ten, near
// a sixth of the span.
double tick_step(double span) {
  const double rough = span / 6;
  const double p = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * p >= rough) return m * p;
  return 10 * p;
}

// The decimals a tick's label needs: none for a whole step, else enough for it.
int tick_decimals(double step) {
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

// The ticks of both scales at round figures (1, 2 or 5 times a power of
// ten in the drawing's unit), each with a light grid line across the plot,
// drawn under everything else.
void grid(svg_out& o, const scales& s) {
  o.raw("<g id=\"grid\" fill=\"none\">\n");
  const double l = s.l_mi * s.du;
  const double dstep = tick_step(l);
  for (double x = dstep; x < l - 1e-9; x += dstep)
    o.line(s.x(x / s.du), plot_top, s.x(x / s.du), plot_bottom, grid_stroke);
  const double hstep = tick_step(s.hi - s.lo);
  for (double h = std::ceil(s.lo / hstep) * hstep; h <= s.hi + 1e-9; h += hstep)
    o.line(plot_left, s.y(h / s.hu), plot_right, s.y(h / s.hu), grid_stroke);
  o.raw("</g>\n");
}

void axes(svg_out& o, const scales& s, bool metric) {
  o.raw("<g id=\"axes\" fill=\"none\">\n");
  o.line(plot_left, plot_top, plot_left, plot_bottom, "#000");
  o.line(plot_left, plot_bottom, plot_right, plot_bottom, "#000");
  const double l = s.l_mi * s.du;
  const double dstep = tick_step(l);
  char t[32];
  for (double x = 0; x <= l + 1e-9; x += dstep)
    o.line(s.x(x / s.du), plot_bottom, s.x(x / s.du), plot_bottom + 6, "#000");
  const double step = tick_step(s.hi - s.lo);
  for (double h = std::ceil(s.lo / step) * step; h <= s.hi + 1e-9; h += step) {
    const double y = s.y(h / s.hu);
    o.line(plot_left - 6, y, plot_left, y, "#000");
  }
  o.raw("</g>\n<g id=\"scales\" font-size=\"12\" fill=\"#000\">\n");
  const int dd = tick_decimals(dstep);
  for (double x = 0; x <= l + 1e-9; x += dstep) {
    con::format(t, sizeof t, "%.*f", dd, x);
    o.label(s.x(x / s.du), plot_bottom + 19, "middle", t);
  }
  o.label(plot_right + 30, plot_bottom + 19, "middle", metric ? "km" : "mi");
  for (double h = std::ceil(s.lo / step) * step; h <= s.hi + 1e-9; h += step) {
    con::format(t, sizeof t, "%.0f", h);
    o.label(plot_left - 9, s.y(h / s.hu) + 4, "end", t);
  }
  o.label(plot_left, plot_top - 6, "middle", metric ? "m" : "ft");
  o.raw("</g>\n");
}

// The scale in words: "Scale in ft and mi; top 1500 ft = 457.2 m, path 22.0
// mi = 35.4 km"; in metres "Scale in m and km; top 460 m, path 35.4 km", every
// figure in metres and kilometres.
void scale_words(char* t, std::size_t size, const scales& s, bool metric) {
  if (metric) {
    con::format(t, size, "Scale in m and km; top %.0f m, path %.1f km", s.hi, s.l_mi * s.du);
  } else {
    con::format(t, size, "Scale in ft and mi; top %.0f ft = %.1f m, path %.1f mi = %.1f km", s.hi,
                s.hi * m_per_ft_shown, s.l_mi, s.l_mi * km_per_mile_shown);
  }
}

// ===== The words =====

// "STL System: LABEL, 6.900 GHz, 22.0 mi / 35.4 km" (in metres "35.4 km"
// alone), the parts not entered left out; the figures through the report's
// own rows.
void title_of(const report_view& v, bool metric, std::string& out) {
  const int label_row = field_row(fig::label);
  const int frq_row = field_row(fig::frequency_ghz);
  const int mi_row = field_row(fig::path_mi);
  const int km_row = field_row(fig::path_km);
  char t[96];
  out = "STL System";
  if (field_text(t, sizeof t, "%s", v, label_row) && t[0] != '\0') {
    out += ": ";
    out += t;
  }
  if (field_text(t, sizeof t, "%.3f GHz", v, frq_row)) {
    out += ", ";
    out += t;
  }
  char mi[32], km[32];
  if (field_text(mi, sizeof mi, "%.1f mi", v, mi_row) &&
      field_text(km, sizeof km, "%.1f km", v, km_row)) {
    out += ", ";
    out += metric ? km : mi;
    if (!metric) {
      out += " / ";
      out += km;
    }
  }
}

void open_svg(svg_out& o, const std::string& title, const std::string& desc) {
  o.raw(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"960\" height=\"480\" "
      "viewBox=\"0 0 960 480\" style=\"font-family: sans-serif\" role=\"img\">\n<title>");
  o.text(title);
  o.raw("</title>\n<desc>");
  o.text(desc);
  o.raw(
      "</desc>\n"
      "<defs><clipPath id=\"plot\"><rect x=\"60\" y=\"40\" width=\"860\" height=\"360\"/>"
      "</clipPath></defs>\n"
      "<rect id=\"paper\" width=\"960\" height=\"480\" fill=\"#fff\"/>\n");
}

void close_svg(svg_out& o, const std::string& title) {
  o.label(plot_left, 20, "start", title, " font-size=\"15\" font-weight=\"bold\"");
  o.raw("</svg>\n");
}

// One entry of the legend at x on row y: a swatch, then its words.
enum class swatch { fill, line, dashed, faint, ring };
double legend_item(svg_out& o, double x, double y, swatch kind, const char* colour,
                   std::string_view words, const char* dash = "6 4") {
  std::string& s = o.str();
  switch (kind) {
    case swatch::fill:
      s += "<rect";
      o.attr("x", x);
      o.attr("y", y - 10);
      s += " width=\"18\" height=\"12\" fill=\"";
      s += colour;
      s += "\"/>\n";
      break;
    case swatch::ring:
      s += "<circle";
      o.attr("cx", x + 9);
      o.attr("cy", y - 4);
      s += " r=\"5\" fill=\"none\" stroke=\"";
      s += colour;
      s += "\" stroke-width=\"3\"/>\n";
      break;
    default: {
      std::string extra;
      if (kind == swatch::dashed) extra = std::string(" stroke-dasharray=\"") + dash + "\"";
      if (kind == swatch::faint) extra = " stroke-opacity=\"0.4\"";
      o.line(x, y - 4, x + 18, y - 4, colour, extra.c_str());
    }
  }
  o.label(x + 23, y, "start", words);
  // About 6.7 px a character at 12 px: the next entry stands clear of this one.
  return x + 23 + 6.7 * static_cast<double>(words.size()) + 16;
}

// ===== The legend =====

void open_legend(svg_out& o) {
  o.raw("<g id=\"legend\" font-size=\"12\" fill=\"#000\">\n");
}

// The legend's last row, the scale in words, and under it the row of
// figures: the same two rows close the legend with a profile or without.
void close_legend(svg_out& o, const scales& s, bool metric, std::string_view figures_words) {
  char t[192];
  scale_words(t, sizeof t, s, metric);
  o.label(plot_left, 458, "start", t);
  o.raw(
      "</g>\n<text id=\"figures\" x=\"60\" y=\"476\" font-size=\"12\" style=\"white-space:pre\">");
  o.text(figures_words);
  o.raw("</text>\n");
}

// ===== With a profile =====

struct drawn_point {
  double x_mi;
  double ground_ft;  // plus the bulge at K
  double top_ft;     // plus the bulge at K
  double obstacle_ft;
};

// The distances the curves are sampled at: every drawn point and at least
// curve_samples steps over the path, in order, each once.
std::vector<double> curve_distances(const std::vector<drawn_point>& pts, double l_mi) {
  std::vector<double> xs;
  xs.reserve(pts.size() + curve_samples + 1);
  std::size_t i = 0;
  for (int j = 0; j <= curve_samples; ++j) {
    const double even = j == curve_samples ? l_mi : l_mi * j / curve_samples;
    for (; i < pts.size() && pts[i].x_mi < even; ++i) xs.push_back(pts[i].x_mi);
    if (i < pts.size() && pts[i].x_mi == even) ++i;
    xs.push_back(even);
  }
  return xs;
}

// The tower at each end, from the site's ground up to its antenna, with
// the antenna's height above that ground; none where the profile has no
// ground at the site, or the antenna is not above it.
void towers(svg_out& o, const scales& s, const terrain_inputs& in, bool metric) {
  const site_heights h = site_heights_of(in);
  struct end {
    const site_height& site;
    double x_mi, elev_ft;
    const char* name;
    double label_x;
    const char* anchor;
  };
  const end ends[] = {{h.tx, 0, in.tx_elev_ft, "TX", plot_left + 8, "start"},
                      {h.rx, in.length_mi, in.rx_elev_ft, "RX", plot_right - 8, "end"}};
  o.raw("<g id=\"towers\" font-size=\"12\" fill=\"#000\">\n");
  for (const end& e : ends) {
    if (!e.site.ground_ft || !e.site.height_ft || *e.site.height_ft <= 0) continue;
    // A mast narrowing from its base to the antenna, so that it stands
    // clear of the height axis at TX.
    const double x = s.x(e.x_mi), base = s.y(*e.site.ground_ft), top = s.y(e.elev_ft);
    std::string& out = o.str();
    out += "<polygon points=\"";
    o.point(x - tower_half_base, base);
    o.point(x, top);
    o.point(x + tower_half_base, base);
    o.end_points();
    out += "\" fill=\"none\" stroke=\"";
    out += tower_stroke;
    out += "\" stroke-width=\"3\"/>\n";
    char t[48];
    con::format(t, sizeof t, "%s %.1f %s", e.name, *e.site.height_ft * s.hu, metric ? "m" : "ft");
    o.label(e.label_x, std::max(plot_top + 12, s.y(e.elev_ft) - 6), e.anchor, t);
  }
  o.raw("</g>\n");
}

// A profile laid out for drawing at one criterion: its points, the scales
// that hold them, and the curves' samples, which every curve shares.
struct profile_layout {
  int c;  // the criterion drawn
  std::vector<drawn_point> pts;
  scales s;
  double datum_ft;  // the earth's line at the bottom of the plot
  std::vector<double> xs;
  std::vector<path_heights> hs;  // at each of xs
};

// The points between the sites and at them; a hand-entered point beyond a
// shorter path is not drawn.
std::vector<drawn_point> drawn_points(const terrain_inputs& in, int c) {
  std::vector<drawn_point> pts;
  pts.reserve(in.points.size());
  for (std::size_t i = 0; i < in.points.size(); ++i) {
    if (in.points[i].x_mi > in.length_mi) break;
    const terrain_point p = terrain_point_at(in, i);
    pts.push_back(
        {p.x_mi, p.ground_ft + p.bulge_ft[c], p.top_ft + p.bulge_ft[c], p.top_ft - p.ground_ft});
  }
  return pts;
}

profile_layout lay_out(const terrain_inputs& in, int c, bool metric) {
  profile_layout l{
      c,
      drawn_points(in, c),
      scales{in.length_mi, metric ? m_per_ft_shown : 1.0, metric ? km_per_mile_shown : 1.0, 0, 0},
      0,
      {},
      {}};
  double highest = std::max(in.tx_elev_ft, in.rx_elev_ft);
  double lowest = highest;
  for (std::size_t i = 0; i < l.pts.size(); ++i) {
    highest = std::max(highest, l.pts[i].top_ft);
    lowest = std::min(lowest, in.points[i].ground_ft);  // without the bulge
  }
  fit_heights(l.s, highest * l.s.hu, lowest * l.s.hu);
  l.datum_ft = l.s.lo / l.s.hu;
  l.xs = curve_distances(l.pts, in.length_mi);
  l.hs.reserve(l.xs.size());
  for (double x : l.xs) l.hs.push_back(path_heights_at(in, c, x));
  return l;
}

// The earth: the datum at lo, bowed by the bulge.
void earth(svg_out& o, const profile_layout& l) {
  std::string& out = o.str();
  out += "<path id=\"earth\" d=\"M";
  o.point(l.s.x(0), l.s.y(l.datum_ft));
  out += 'L';
  for (std::size_t k = 0; k < l.xs.size(); ++k)
    o.point(l.s.x(l.xs[k]), l.s.y(l.datum_ft + l.hs[k].bulge_ft));
  o.end_points();
  out += "Z\" fill=\"";
  out += earth_fill;
  out += "\"/>\n";
}

// The ground: along the points, then back along the earth below them.
void ground(svg_out& o, const profile_layout& l) {
  const std::vector<drawn_point>& pts = l.pts;
  std::string& out = o.str();
  out += "<polygon id=\"terrain\" points=\"";
  for (const drawn_point& p : pts) o.point(l.s.x(p.x_mi), l.s.y(p.ground_ft));
  for (std::size_t k = l.xs.size(); k-- > 0;) {
    if (l.xs[k] < pts.front().x_mi || l.xs[k] > pts.back().x_mi) continue;
    o.point(l.s.x(l.xs[k]), l.s.y(l.datum_ft + l.hs[k].bulge_ft));
  }
  o.end_points();
  out += "\" fill=\"";
  out += ground_fill;
  out += "\"/>\n";
}

// What stands on the ground, only where a point has it: a step as high as
// its top, from half way to the point before to half way to the next (a
// site's is not judged, and not drawn).
void obstacles(svg_out& o, const profile_layout& l, double length_mi) {
  const std::vector<drawn_point>& pts = l.pts;
  const scales& s = l.s;
  std::string& out = o.str();
  bool any_obstacle = false;
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    const drawn_point& p = pts[i];
    if (p.obstacle_ft <= 0 || p.x_mi >= length_mi) continue;
    if (!any_obstacle) out += "<path id=\"obstacles\" d=\"";
    any_obstacle = true;
    const drawn_point& a = pts[i - 1];
    const drawn_point& b = pts[i + 1];
    const double xl = (a.x_mi + p.x_mi) / 2, xr = (p.x_mi + b.x_mi) / 2;
    out += 'M';
    o.point(s.x(xl), s.y((a.ground_ft + p.ground_ft) / 2));
    out += 'L';
    o.point(s.x(xl), s.y(p.top_ft));
    o.point(s.x(xr), s.y(p.top_ft));
    o.point(s.x(xr), s.y((p.ground_ft + b.ground_ft) / 2));
    o.point(s.x(p.x_mi), s.y(p.ground_ft));
    o.end_points();
    out += 'Z';
  }
  if (any_obstacle) {
    out += "\" fill=\"";
    out += obstacle_fill;
    out += "\"/>\n";
  }
}

// The zone edges: the full F1, faint, and the criterion's part of it, dashed.
void zone_edges(svg_out& o, const profile_layout& l) {
  const double fraction = terrain_criteria[l.c].f1_fraction;
  std::string& out = o.str();
  out += "<polyline id=\"f1-full\" points=\"";
  for (std::size_t k = 0; k < l.xs.size(); ++k)
    o.point(l.s.x(l.xs[k]), l.s.y(l.hs[k].los_ft - l.hs[k].f1_ft));
  o.end_points();
  out += "\" fill=\"none\" stroke=\"";
  out += zone_stroke;
  out += "\" stroke-width=\"3\" stroke-opacity=\"0.4\"/>\n";
  out += "<polyline id=\"zone\" points=\"";
  for (std::size_t k = 0; k < l.xs.size(); ++k)
    o.point(l.s.x(l.xs[k]), l.s.y(l.hs[k].los_ft - fraction * l.hs[k].f1_ft));
  o.end_points();
  out += "\" fill=\"none\" stroke=\"";
  out += zone_stroke;
  out += "\" stroke-width=\"3\" stroke-dasharray=\"6 4\"/>\n";
}

// The ray from antenna to antenna.
void sight_line(svg_out& o, const scales& s, double length_mi, double tx_ft, double rx_ft) {
  std::string& out = o.str();
  out += "<line id=\"los\"";
  o.attr("x1", s.x(0));
  o.attr("y1", s.y(tx_ft));
  o.attr("x2", s.x(length_mi));
  o.attr("y2", s.y(rx_ft));
  out += " stroke=\"";
  out += ray_stroke;
  out += "\" stroke-width=\"3\"/>\n";
}

// A ring on the governing obstruction's top, where there is one.
void governing_mark(svg_out& o, const profile_layout& l, const terrain_inputs& in,
                    const terrain_summary& sum) {
  if (!sum.governing.any) return;
  const terrain_point g = terrain_point_at(in, sum.governing.point);
  std::string& out = o.str();
  out += "<circle id=\"governing\"";
  o.attr("cx", l.s.x(g.x_mi));
  o.attr("cy", l.s.y(g.top_ft + g.bulge_ft[l.c]));
  o.attr("r", governing_radius);
  out += " fill=\"none\" stroke=\"";
  out += governing_stroke;
  out += "\" stroke-width=\"3\"/>\n";
}

// The specular point at the drawing's K, when it falls on the stretch;
// nullptr when there is none to draw.
const reflection_at_k* drawn_mirror(const terrain_figures& tr, int c) {
  const std::optional<reflection>& r = tr.refl;
  if (r && r->refusal == reflection_refusal::none && r->at[c].found && r->at[c].in_stretch)
    return &r->at[c];
  return nullptr;
}

// The reflected ray, from each antenna to the specular point.
void reflected_ray(svg_out& o, const profile_layout& l, const terrain_figures& tr,
                   const reflection_at_k& mirror) {
  const terrain_inputs& in = tr.in;
  const double x = mirror.distance_mi;
  std::string& out = o.str();
  out += "<polyline id=\"reflection\" points=\"";
  o.point(l.s.x(0), l.s.y(in.tx_elev_ft));
  o.point(l.s.x(x), l.s.y(tr.refl->surface_ft + path_heights_at(in, l.c, x).bulge_ft));
  o.point(l.s.x(in.length_mi), l.s.y(in.rx_elev_ft));
  o.end_points();
  out += "\" fill=\"none\" stroke=\"";
  out += reflection_stroke;
  out += "\" stroke-width=\"3\" stroke-dasharray=\"2 4\"/>\n";
}

// The words of the curves that depend on the criterion drawn: "0.6 F1 at
// K=1" and "earth at K=1".
struct curve_words {
  char zone[48];
  char earth[48];
};

curve_words curve_words_of(int c) {
  curve_words w{};
  con::format(w.zone, sizeof w.zone, "%.1f F1 at %s", terrain_criteria[c].f1_fraction,
              criterion_k(c));
  con::format(w.earth, sizeof w.earth, "earth at %s", criterion_k(c));
  return w;
}

// The drawing described in words, for a reader that cannot see it.
std::string profile_desc(const terrain_summary& sum, int c, const curve_words& w, bool metric) {
  char cl[128], gov[128];
  clearance_line(sum, cl, sizeof cl);
  governing_line(sum, gov, sizeof gov, metric);
  std::string desc = "Terrain profile drawn at criterion ";
  desc += criterion_title(c);
  desc += ": the ground and what stands on it bowed by the ";
  desc += w.earth;
  desc += ", the line of sight, the ";
  desc += w.zone;
  desc += " zone edge and the full F1 edge. ";
  desc += cl;
  desc += ". ";
  desc += gov;
  desc += '.';
  return desc;
}

// What each colour is.
void profile_swatches(svg_out& o, const curve_words& w) {
  double x = plot_left;
  x = legend_item(o, x, 440, swatch::fill, ground_fill, "ground");
  x = legend_item(o, x, 440, swatch::fill, obstacle_fill, "trees, buildings");
  x = legend_item(o, x, 440, swatch::fill, earth_fill, w.earth);
  x = legend_item(o, x, 440, swatch::line, ray_stroke, "line of sight");
  x = legend_item(o, x, 440, swatch::dashed, zone_stroke, w.zone);
  x = legend_item(o, x, 440, swatch::faint, zone_stroke, "full F1");
  legend_item(o, x, 440, swatch::ring, governing_stroke, "governing obstruction");
}

// The row of figures: each criterion's verdict, the governing point, the
// diffraction losses, the margin with terrain and the reflection point.
std::string profile_figures(const report_view& v, const scales& s, bool metric,
                            const reflection_at_k* mirror) {
  const terrain_summary& sum = v.f.tr.s;
  std::string words;
  for (int k = 0; k < criterion_count; ++k) {
    words += terrain_criteria[k].name;
    words += ' ';
    words += pass_word(sum.pass[k]);
    words += "  ";
  }
  char t[192];
  if (sum.governing.any) {
    const governing_point& g = sum.governing;
    con::format(t, sizeof t, "governing %.1f %s %c %.1f %s  ", g.x_mi * s.du, metric ? "km" : "mi",
                terrain_criteria[g.criterion].name, g.margin_ft * s.hu, metric ? "m" : "ft");
    words += t;
  }
  con::format(t, sizeof t, "Lb %.1f/%.1f/%.1f dB", sum.diff[0].l_b_db, sum.diff[1].l_b_db,
              sum.diff[2].l_b_db);
  words += t;
  // The margin with terrain, as the JSON has it: none while the fade margin is none.
  const int margin_row = field_row(fig::terrain_fade_margin_db);
  if (field_known(v, margin_row)) {
    con::format(t, sizeof t, "  fade margin %.1f dB", field_number(v, margin_row));
    words += t;
  }
  if (mirror != nullptr) {
    con::format(t, sizeof t, "  reflection (dotted) at %.1f %s", mirror->distance_mi * s.du,
                metric ? "km" : "mi");
    words += t;
  }
  return words;
}

void draw_profile(std::string& out, const report_view& v, const svg_options& opt) {
  const terrain_figures& tr = v.f.tr;
  const terrain_inputs& in = tr.in;
  const int c = opt.criterion >= 0 && opt.criterion < criterion_count ? opt.criterion
                                                                      : drawn_criterion(v.d, tr);
  const profile_layout l = lay_out(in, c, opt.metric);
  const curve_words words = curve_words_of(c);
  std::string title;
  title_of(v, opt.metric, title);

  svg_out o(out);
  open_svg(o, title, profile_desc(tr.s, c, words, opt.metric));
  grid(o, l.s);
  o.raw("<g clip-path=\"url(#plot)\">\n");
  earth(o, l);
  if (!l.pts.empty()) {
    ground(o, l);
    obstacles(o, l, in.length_mi);
  }
  zone_edges(o, l);
  sight_line(o, l.s, in.length_mi, in.tx_elev_ft, in.rx_elev_ft);
  governing_mark(o, l, in, tr.s);
  const reflection_at_k* mirror = drawn_mirror(tr, c);
  if (mirror != nullptr) reflected_ray(o, l, tr, *mirror);
  o.raw("</g>\n");
  axes(o, l.s, opt.metric);
  towers(o, l.s, in, opt.metric);
  open_legend(o);
  profile_swatches(o, words);
  close_legend(o, l.s, opt.metric, profile_figures(v, l.s, opt.metric, mirror));
  close_svg(o, title);
}

// ===== Without a profile: the flat-earth clearance =====

// The eleven tenths of the path and, at each criterion, the highest
// obstacle that keeps its clearance there.
struct flat_tenths {
  double x_mi[profile_points];
  double h_ft[criterion_count][profile_points];
};

// The tenths through the report's own rows; false unless every height is
// known (the elevations are entered).
bool read_tenths(report_view& v, flat_tenths& t) {
  const int dist_row = field_row(fig::profile_distance_mi);
  const int clear_rows[criterion_count] = {field_row(fig::profile_clear_k4_3_ft),
                                           field_row(fig::profile_clear_k1_ft),
                                           field_row(fig::profile_clear_k2_3_ft)};
  bool known = v.f.main.known;
  for (int i = 0; i < profile_points && known; ++i) {
    v.point = i;
    t.x_mi[i] = field_number(v, dist_row);
    for (int k = 0; k < criterion_count; ++k) {
      t.h_ft[k][i] = field_number(v, clear_rows[k]);
      known = known && std::isfinite(t.h_ft[k][i]);
    }
  }
  v.point = 0;
  return known;
}

// Only the reason in the middle, when there is nothing to draw.
void draw_nothing(svg_out& o, const report_view& v, const std::string& title) {
  const char* why = v.f.main.known
                        ? "No clearance: the TX and RX antenna elevations are not both entered"
                        : "No figures: the frequency and the path length are not both entered";
  open_svg(o, title, why);
  o.label(480, 240, "middle", why, " font-size=\"15\"");
  close_svg(o, title);
}

scales flat_scales(const report_view& v, const flat_tenths& t, bool metric) {
  scales s{field_number(v, field_row(fig::path_mi)), metric ? m_per_ft_shown : 1.0,
           metric ? km_per_mile_shown : 1.0, 0, 0};
  double highest = t.h_ft[0][0], lowest = t.h_ft[0][0];
  for (const auto& row : t.h_ft) {
    for (double h : row) {
      highest = std::max(highest, h);
      lowest = std::min(lowest, h);
    }
  }
  fit_heights(s, highest * s.hu, lowest * s.hu);
  return s;
}

// Each criterion's highest obstacle along the path, one line a criterion.
void clearance_curves(svg_out& o, const scales& s, const flat_tenths& t) {
  static constexpr const char* ids[criterion_count] = {"clear-a", "clear-b", "clear-c"};
  std::string& out = o.str();
  for (int k = 0; k < criterion_count; ++k) {
    out += "<polyline id=\"";
    out += ids[k];
    out += "\" points=\"";
    for (int i = 0; i < profile_points; ++i) o.point(s.x(t.x_mi[i]), s.y(t.h_ft[k][i]));
    o.end_points();
    out += "\" fill=\"none\" stroke=\"";
    out += flat_strokes[k];
    out += "\" stroke-width=\"3\"";
    if (flat_dashes[k] != nullptr) {
      out += " stroke-dasharray=\"";
      out += flat_dashes[k];
      out += '"';
    }
    out += "/>\n";
  }
}

void flat_swatches(svg_out& o) {
  double x = plot_left;
  x = legend_item(o, x, 440, swatch::line, ray_stroke, "line of sight");
  for (int k = 0; k < criterion_count; ++k) {
    x = legend_item(o, x, 440, flat_dashes[k] != nullptr ? swatch::dashed : swatch::line,
                    flat_strokes[k], criterion_title(k),
                    flat_dashes[k] != nullptr ? flat_dashes[k] : "");
  }
}

void draw_flat(std::string& out, report_view& v, const svg_options& opt) {
  std::string title;
  title_of(v, opt.metric, title);
  svg_out o(out);
  flat_tenths t{};
  if (!read_tenths(v, t)) {
    draw_nothing(o, v, title);
    return;
  }
  const scales s = flat_scales(v, t, opt.metric);
  open_svg(o, title,
           "Flat-earth clearance, no terrain profile: at every tenth of the path, the highest "
           "obstacle elevation that keeps the clearance of each criterion (a K=4/3 1.0 F1, "
           "b K=1 0.6 F1, c K=2/3 0.3 F1), under the line of sight.");
  grid(o, s);
  o.raw("<g clip-path=\"url(#plot)\">\n");
  clearance_curves(o, s, t);
  // The clearance at the sites is their elevation: the ray runs between them.
  sight_line(o, s, s.l_mi, t.h_ft[1][0], t.h_ft[1][profile_points - 1]);
  o.raw("</g>\n");
  axes(o, s, opt.metric);
  open_legend(o);
  flat_swatches(o);
  char words[192];
  con::format(words, sizeof words,
              "Flat earth, no profile: the highest obstacle each criterion clears; "
              "lowest of a, b, c %.1f %s at %.0f %%",
              field_number(v, field_row(fig::lowest_clear_ft)) * s.hu, opt.metric ? "m" : "ft",
              field_number(v, field_row(fig::lowest_clear_percent)));
  close_legend(o, s, opt.metric, words);
  close_svg(o, title);
}

}  // namespace

void append_svg(std::string& out, const design& d, const figures& f, const svg_options& o) {
  report_view v{d, f, "", 0, entered_bits(d)};
  if (f.tr.known) {
    draw_profile(out, v, o);
  } else {
    draw_flat(out, v, o);
  }
}
