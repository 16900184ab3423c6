// The terrain page, its info view and its table view: fixed rows of text
// drawn at absolute positions, like the main screen. Each row is cleared
// and written whole, cut at the end of the screen, so that a figure wider
// than its field can never run into the next row. No figure is shown
// until the frequency, the path and a profile are known.
#include "screens/terrain_print.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/sites.h"
#include "calc/terrain_figures.h"
#include "calc/terrain_heights.h"
#include "calc/terrain_picture.h"
#include "calc/terrain_warnings.h"
#include "console/console.h"
#include "console/number_format.h"
#include "model/units.h"
#include "report/field_table.h"
#include "report/terrain_lines.h"
#include "screens/error_line.h"
#include "screens/template.h"
#include "screens/terrain_picture_print.h"
#include "terrain_rows.h"

namespace {

using namespace terrain_rows;

// A text as row 3 can show it: its first width bytes, and the length of
// the whole, which decides what fits. Kept on the stack, as the page is
// drawn after every key.
struct row_text {
  char s[width + 1] = "";
  std::size_t size = 0;
  void add(std::string_view t) {
    const std::size_t at = std::min<std::size_t>(size, width);
    const std::size_t n = std::min<std::size_t>(width - at, t.size());
    std::memcpy(s + at, t.data(), n);
    s[at + n] = '\0';
    size += t.size();
  }
};

// One part of a row, in its forms from the most to the fewest words; an
// empty form leaves the part out. The parts choose their forms in the
// order of rank, the lowest first.
struct row_part {
  row_text forms[3];
  int count = 0;  // none: the part is left out
  int rank = 0;
  void add(std::string_view form) { forms[count++].add(form); }
};

constexpr int row_parts = 5;

// The parts after a lead, two blanks before each: each takes in its turn
// its first form that leaves room for the fewest words of the parts still
// to choose, so that the row always fits.
void fitted_row(const char* lead, const row_part (&parts)[row_parts], row_text& row) {
  const auto room = [](const row_text& form) { return form.size == 0 ? 0 : 2 + form.size; };
  const row_text* pick[row_parts] = {};
  std::size_t used = std::strlen(lead);
  for (const row_part& p : parts)
    if (p.count > 0) used += room(p.forms[p.count - 1]);
  // By rank, equal ranks in their order.
  int order[row_parts];
  for (int i = 0; i < row_parts; ++i) {
    int j = i;
    for (; j > 0 && parts[order[j - 1]].rank > parts[i].rank; --j) order[j] = order[j - 1];
    order[j] = i;
  }
  for (const int i : order) {
    const row_part& p = parts[i];
    if (p.count == 0) continue;
    used -= room(p.forms[p.count - 1]);
    pick[i] = &p.forms[p.count - 1];
    for (int f = 0; f < p.count; ++f) {
      if (used + room(p.forms[f]) <= width) {
        pick[i] = &p.forms[f];
        break;
      }
    }
    used += room(*pick[i]);
  }
  row.add(lead);
  for (const row_text* form : pick) {
    if (form == nullptr || form->size == 0) continue;
    row.add("  ");
    row.add(form->s);
  }
}

// One warning in the page's words, in full or in the fewest; out holds the
// one that is formatted.
const char* warning_text(const view& v, terrain_warning w, bool fewest, char* out, int size) {
  switch (w) {
    case terrain_warning::tx_below_ground:
      return fewest ? below_ground_few_words(true, false) : tx_below_ground_text;
    case terrain_warning::rx_below_ground:
      return fewest ? below_ground_few_words(false, true) : rx_below_ground_text;
    case terrain_warning::profile_not_path:
      if (fewest) return "profile not the path's";
      profile_apart_line(v.t.in.length_mi, v.d.path, v.metres, out, size);
      return out;
    case terrain_warning::filled_near_governing:
    case terrain_warning::filled_over_10_percent:
    case terrain_warning::undersampled:
      break;
  }
  return data_warning_text(w, fewest);
}

// The warnings that stand, in the page's words: each at most once, and
// none but the profile's of another path formatted, so a list of fixed
// size holds them.
struct warning_words {
  const char* text[terrain_warning_count] = {};
  int count = 0;
  char apart[96] = "";
  warning_words() = default;
  warning_words(const warning_words&) = delete;  // text may point into apart
  warning_words& operator=(const warning_words&) = delete;
};

// A profile of another path comes first: it takes the verdict away.
// Without filled, those of the points filled, which row 3 says in a part
// of its own.
void warning_texts(const view& v, bool fewest, bool filled, warning_words& out) {
  const terrain_warnings w = terrain_warnings_of(v.t);
  const auto add = [&out](const char* text) { out.text[out.count++] = text; };
  if (w.has(terrain_warning::profile_not_path))
    add(warning_text(v, terrain_warning::profile_not_path, fewest, out.apart, sizeof out.apart));
  const bool both =
      w.has(terrain_warning::tx_below_ground) && w.has(terrain_warning::rx_below_ground);
  for (int i = 0; i < w.count(); ++i) {
    const terrain_warning k = w.nth(i);
    if (k == terrain_warning::profile_not_path) continue;
    if (!filled && (k == terrain_warning::filled_near_governing ||
                    k == terrain_warning::filled_over_10_percent))
      continue;
    // Both antennas below ground take one phrase in the fewest words.
    if (fewest && both && k == terrain_warning::rx_below_ground) continue;
    if (fewest && both && k == terrain_warning::tx_below_ground) {
      add(below_ground_few_words(true, true));
      continue;
    }
    add(warning_text(v, k, fewest, out.apart, sizeof out.apart));
  }
}

// The warnings for row 3. A profile of another path takes the verdict
// away, so it comes first and has the row before the figures: in full, or
// in the fewest words. The others follow after the figures: all in full,
// in the fewest words, or how many there are. The info view has them all
// in full.
void path_warning_forms(const view& v, row_part& part) {
  if (!terrain_warnings_of(v.t).has(terrain_warning::profile_not_path)) return;
  char full[96];
  part.add(warning_text(v, terrain_warning::profile_not_path, false, full, sizeof full));
  part.add(warning_text(v, terrain_warning::profile_not_path, true, full, sizeof full));
}
void other_warning_forms(const view& v, row_part& part) {
  warning_words full, few;
  warning_texts(v, false, false, full);
  warning_texts(v, true, false, few);
  const bool path = terrain_warnings_of(v.t).has(terrain_warning::profile_not_path);
  const int first = path ? 1 : 0;
  if (full.count == first) return;
  for (const warning_words* list : {&full, &few}) {
    row_text& joined = part.forms[part.count++];
    for (int i = first; i < list->count; ++i) {
      if (joined.size != 0) joined.add(", ");
      joined.add(list->text[i]);
    }
  }
  const auto n = static_cast<std::size_t>(full.count - first);
  char count[48];
  con::format(count, sizeof count, path ? "%zu more, <I>nfo" : "%zu warning%s, <I>nfo", n,
              n == 1 || path ? "" : "s");
  part.add(count);
}

// An azimuth, degrees in [0, 360), with two decimals: one that rounds up
// to 360 is 0.
void azimuth_text(char* out, std::size_t size, double deg) {
  if (con::format(out, size, "%.2f", deg) > 0 && std::strcmp(out, "360.00") == 0)
    con::format(out, size, "%.2f", 0.0);
}

// The sites' distance and azimuths, for row 3, in shorter words as room
// asks: none without sites; "not used" once a typed path has replaced the
// one they set.
void sites_forms(const design& d, row_part& part) {
  if (!d.sites.known) return;
  const geodesic g = sites_geodesic(d.sites);
  char tx[16], rx[16], full[96], fewer[64], fewest[32];
  azimuth_text(tx, sizeof tx, g.az_tx_rx_deg);
  azimuth_text(rx, sizeof rx, g.az_rx_tx_deg);
  const char* unused = d.sites.used ? "" : " not used";
  con::format(full, sizeof full, "Sites %.3f km %.3f mi%s  az TX %s RX %s", g.km, g.mi, unused, tx,
              rx);
  con::format(fewer, sizeof fewer, "Sites%s  az TX %s RX %s", unused, tx, rx);
  if (d.sites.used) {
    con::format(fewest, sizeof fewest, "az %s/%s", tx, rx);
  } else {
    con::format(fewest, sizeof fewest, "sites not used");
  }
  part.add(full);
  part.add(fewer);
  part.add(fewest);
}

// The points filled in voids of the data, for row 3 whenever there is one:
// how many of how many, and whether one lies by the governing point, in
// fewer words as room asks.
void filled_forms(const view& v, row_part& part) {
  if (v.t.filled == 0) return;
  const bool near = terrain_warnings_of(v.t).has(terrain_warning::filled_near_governing);
  char full[96], fewer[48], fewest[24];
  filled_line(v.t.filled, v.d.profile.size(), full, sizeof full);
  if (near) {
    const std::size_t n = std::strlen(full);
    con::format(full + n, sizeof full - n, ", near the governing point");
  }
  con::format(fewer, sizeof fewer, "%zu filled%s", v.t.filled, near ? " near governing" : "");
  con::format(fewest, sizeof fewest, "%zu filled", v.t.filled);
  part.add(full);
  part.add(fewer);
  part.add(fewest);
}

// Row 3: the picture's unit, then the length and the antennas, the
// warnings and the sites, each when there is one, in as many words as fit.
void print_unit_row(const view& v, const char* unit, bool warned) {
  char lead[16];
  con::format(lead, sizeof lead, "%6s  ", unit);
  // The path's warning first, then the length and the antennas, the
  // points filled, the other warnings and the sites. Points filled by the
  // governing one choose their words before the length does, as a warning.
  const bool near = terrain_warnings_of(v.t).has(terrain_warning::filled_near_governing);
  row_part parts[row_parts];
  parts[0].rank = 0;
  if (warned) path_warning_forms(v, parts[0]);
  parts[1].rank = 2;
  if (v.t.known) {
    parts[1].add(link_text(v, true).text);
    parts[1].add(link_text(v, false).text);
    parts[1].add("");
  }
  parts[2].rank = near ? 1 : 3;
  if (warned) filled_forms(v, parts[2]);
  parts[3].rank = 4;
  if (warned) other_warning_forms(v, parts[3]);
  parts[4].rank = 5;
  sites_forms(v.d, parts[4]);
  row_text row;
  fitted_row(lead, parts, row);
  put_row(3, row.s);
}

// Rows 3 to 17: the picture with its scale, axis and legend, or why there
// is none.
void print_picture(const view& v, int criterion) {
  for (int r = 3; r <= 17; ++r) put_row(r, "");
  print_unit_row(v, "", false);
  if (v.d.profile.empty()) {
    put_row(4, "  No profile yet: <P> a point by hand, <F> a CSV file, <V> CSV lines, <D> tiles.");
    return;
  }
  if (!v.t.known) {
    print_row(4, "  %zu point%s. No figures until the frequency and the path length are entered.",
              v.d.profile.size(), v.d.profile.size() == 1 ? "" : "s");
    return;
  }
  const terrain_picture pic = terrain_picture_of(v.t.in, criterion, v.metres);
  if (!pic.known) {
    put_row(4, "  No point of the profile lies within the path.");
    return;
  }
  picture_text text = print_terrain_picture(pic);
  // The specular point at the picture's K, where it falls on the stretch.
  if (const std::optional<reflection>& r = v.t.refl; r && r->refusal == reflection_refusal::none) {
    const reflection_at_k& at = r->at[criterion];
    if (at.found && at.in_stretch)
      mark_reflection(text, pic, picture_cell_of(pic, v.t.in, at.distance_mi, r->surface_ft));
  }
  print_unit_row(v, text.unit, true);
  for (int r = 0; r < picture_rows; ++r) put_row(4 + r, text.rows[r]);
  put_row(15, text.axis);
  put_row(16, text.distances);
  put_row(17, text.legend);
}

// A figure's text, on the stack: the page is drawn after every key.
struct figure_text {
  char s[32];
};

// A figure in a field of w characters with one decimal, "!" when too wide.
figure_text fit_1(int w, double v) {
  char fmt[8];
  figure_text text{};
  con::format(fmt, sizeof fmt, "%%%d.1f", w);
  con::format_fit(text.s, sizeof text.s, w, fmt, v);
  return text;
}

// An optional figure in a field of w characters, "-" when there is none
// and "!" when it is too wide.
void optional_text(char* out, std::size_t size, int w, const std::optional<double>& v) {
  if (v) {
    con::format(out, size, "%s", fit_1(w, *v).s);
  } else {
    con::format(out, size, "%*s", w, "-");
  }
}

// A figure with one decimal in as many characters as it takes, "!" past most.
figure_text most_1(std::size_t most, double v) {
  figure_text text{};
  const int n = con::format(text.s, sizeof text.s, "%.1f", v);
  if (n < 0 || static_cast<std::size_t>(n) > most) con::format(text.s, sizeof text.s, "!");
  return text;
}

// A pair of elevations in w characters: the TX figure in 7, the RX one
// in what is left.
void elevation_pair(char* out, std::size_t size, int w, double tx_elev, double rx_elev) {
  const figure_text t = fit_1(7, tx_elev);
  const figure_text r = most_1(static_cast<std::size_t>(w) - 8, rx_elev);
  const char* tx = t.s + std::strspn(t.s, " ");
  const std::size_t n = std::strlen(tx) + 1 + std::strlen(r.s);
  const int pad = n < static_cast<std::size_t>(w) ? w - static_cast<int>(n) : 0;
  con::format(out, size, "%*s%s/%s", pad, "", tx, r.s);
}

char limit_mark(bool above) {
  return above ? '!' : ' ';
}

// Rows 21 and 22: for all three criteria, the lowest height above ground of
// each antenna alone and of both at one height, and the raise that lifts
// both alike; below each, the elevations to enter.
void print_antenna_rows(const view& v) {
  const shown_advice a = advice_as_shown(v.t.s.advice[criterion_count], v.metres);
  const shown_raise r = raise_as_shown(raised_advice_of(v.t.in, v.t.s, criterion_count), v.metres);
  char tx[16], rx[16], both[16];
  optional_text(tx, sizeof tx, 6, a.tx_height);
  optional_text(rx, sizeof rx, 6, a.rx_height);
  optional_text(both, sizeof both, 6, a.both_height);
  print_row(21, "Heights %-3s TX alone %s  RX alone %s  both at %s  raised %s",
            v.metres ? "m:" : "ft:", tx, rx, both, fit_1(6, r.raise).s);
  char both_elev[80] = "              -";
  if (a.both_tx_elev && a.both_rx_elev)
    elevation_pair(both_elev, sizeof both_elev, 15, *a.both_tx_elev, *a.both_rx_elev);
  char raised_elev[80];
  elevation_pair(raised_elev, sizeof raised_elev, 14, r.tx_elev, r.rx_elev);
  print_row(22, "  to enter:%s%c%s%c%s%c%s%c", fit_1(16, a.tx_elev).s, limit_mark(a.tx_above_limit),
            fit_1(16, a.rx_elev).s, limit_mark(a.rx_above_limit), both_elev,
            limit_mark(a.both_above_limit), raised_elev, limit_mark(r.above_limit));
}

// Rows 18 to 22: the verdicts, the governing obstruction, the diffraction
// losses with the fade margin, and the antennas that clear all three.
void print_summary(const view& v) {
  for (int r = 18; r <= 22; ++r) put_row(r, "");
  if (!v.t.known) return;
  const terrain_summary& s = v.t.s;
  char line[width + 1];
  clearance_line(s, line, sizeof line);
  put_row(18, line);
  governing_line(s, line, sizeof line);
  put_row(19, line);
  diffraction_line(s, fade_margin_known(v.d), v.t.in.fade_margin_db, line, sizeof line);
  put_row(20, line);
  print_antenna_rows(v);
}

void print_title(int criterion) {
  print_row(1, "TERRAIN PROFILE +++ Clearance, Diffraction, Antenna Heights  %s",
            criterion_title(criterion));
}

// ---- The info view ----

// A row of one figure at each K, in columns of 10 after a label of 35; a
// figure not known (known false) leaves its cell blank.
void print_by_k(int r, const char* label, const char* fmt, const double (&v)[criterion_count],
                bool known = true) {
  char cells[criterion_count][24];
  for (int k = 0; k < criterion_count; ++k) {
    cells[k][0] = '\0';
    if (known) con::format_fit(cells[k], sizeof cells[k], 10, fmt, v[k]);
  }
  print_row(r, "%-35s%10s%10s%10s", label, cells[0], cells[1], cells[2]);
}

void print_diffraction(const view& v) {
  const terrain_summary& s = v.t.s;
  double at[3], knife_v[3], knife_db[3], p530[3], edge[3], bull_v[3], l_uc[3], l_b[3], left[3];
  char kind[3][16];
  for (int k = 0; k < criterion_count; ++k) {
    const diffraction& d = s.diff[k];
    at[k] = v.t.in.points[d.knife_point].x_mi * v.dist_unit;
    knife_v[k] = d.knife_v;
    knife_db[k] = d.knife_db;
    p530[k] = d.p530_db;
    edge[k] = (d.line_of_sight ? v.t.in.points[d.edge_point].x_mi : d.bullington_mi) * v.dist_unit;
    bull_v[k] = d.v;
    l_uc[k] = d.l_uc_db;
    l_b[k] = d.l_b_db;
    left[k] = s.margin_left_db[k];
    con::format(kind[k], sizeof kind[k], "%s", d.line_of_sight ? "edge" : "beyond");
  }
  char label[40];
  print_row(4, "%-35s%10s%10s%10s", "DIFFRACTION", "K=4/3", "K=1", "K=2/3");
  con::format(label, sizeof label, "Knife edge (P.526 4.1), at %s", v.x);
  print_by_k(5, label, "%.3f", at);
  print_by_k(6, "  v = -sqrt(2) clearance / F1", "%.4f", knife_v);
  print_by_k(7, "  J(v) dB", "%.2f", knife_db);
  print_by_k(8, "P.530 average terrain dB (compare)", "%.2f", p530);
  print_row(9, "%-35s%10s%10s%10s", "Bullington (P.526 4.5.1): ray", kind[0], kind[1], kind[2]);
  con::format(label, sizeof label, "  its edge or point, at %s", v.x);
  print_by_k(10, label, "%.3f", edge);
  print_by_k(11, "  v", "%.4f", bull_v);
  print_by_k(12, "  Luc dB, uncorrected", "%.2f", l_uc);
  print_by_k(13, "  Lb dB, corrected", "%.2f", l_b);
  // The margins need the fade margin, as the reports do.
  const bool margin = fade_margin_known(v.d);
  print_by_k(14, "Fade margin left dB (F - Lb)", "%.2f", left, margin);
  char f[16] = "", with_terrain[16] = "";
  if (margin) {
    con::format_fit(f, sizeof f, 7, "%.2f", v.t.in.fade_margin_db);
    con::format_fit(with_terrain, sizeof with_terrain, 7, "%.2f", s.fade_margin_db);
  }
  print_row(15, "Fade margin F %s dB; with terrain, F - Lb at K=4/3: %s dB", f, with_terrain);
}

// One criterion's advice (or all three's) on one row.
void print_advice_row(int r, const char* name, const shown_advice& a) {
  char tx[16], rx[16], both[16], both_elev[40];
  optional_text(tx, sizeof tx, 6, a.tx_height);
  optional_text(rx, sizeof rx, 6, a.rx_height);
  optional_text(both, sizeof both, 6, a.both_height);
  // An elevation takes at most seven characters.
  auto elev = [](double e) { return most_1(7, e); };
  if (a.both_tx_elev && a.both_rx_elev) {
    con::format(both_elev, sizeof both_elev, " (%s/%s%s)", elev(*a.both_tx_elev).s,
                elev(*a.both_rx_elev).s, a.both_above_limit ? "!" : "");
  } else {
    both_elev[0] = '\0';
  }
  print_row(r, "%-3s TX %s (%s%s)  RX %s (%s%s)  both %s%s", name, tx, elev(a.tx_elev).s,
            a.tx_above_limit ? "!" : "", rx, elev(a.rx_elev).s, a.rx_above_limit ? "!" : "", both,
            both_elev);
}

// A profile from tiles says where it came from, its warnings after "; ".
std::string_view origin_source(const terrain_profile& p) {
  const std::string_view o = p.origin();
  return o.substr(0, o.find("; "));
}
std::string_view origin_warnings(const terrain_profile& p) {
  const std::string_view o = p.origin();
  const std::size_t at = o.find("; ");
  return at == std::string_view::npos ? std::string_view{} : o.substr(at + 2);
}

// Text from row r on, each row after the first set in by indent blanks,
// broken at the last blank that fits (or at the end of the row when there
// is none), down to row last at most; the next row free.
int print_wrapped(int r, int last, std::string_view text, std::size_t indent) {
  std::string lead;
  while (!text.empty() && r <= last) {
    const std::size_t room = width - lead.size();
    std::size_t cut = text.size();
    if (cut > room) {
      cut = text.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = room;
    }
    put_row(r++, (lead + std::string(text.substr(0, cut))).c_str());
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    lead.assign(indent, ' ');
  }
  return r;
}

bool any_above_limit(const terrain_summary& s) {
  bool above = false;
  for (const antenna_advice& a : s.advice)
    above = above || a.tx_above_limit || a.rx_above_limit || a.both_above_limit;
  return above;
}

constexpr char above_limit_text[] = "! above the entry limit of 6562 ft (2000 m)";

// The next of the tiles' own warnings ("; " between them), taken off tiles.
std::string_view next_tile_warning(std::string_view& tiles) {
  const std::size_t at = tiles.find("; ");
  const std::string_view w = tiles.substr(0, at);
  tiles = at == std::string_view::npos ? std::string_view{} : tiles.substr(at + 2);
  return w;
}

// Each warning the profile and the antennas give, in words, with what the
// tiles had to say and the mark of an elevation beyond the entry limit.
std::vector<std::string> warnings_list(const view& v) {
  warning_words words;
  warning_texts(v, false, true, words);
  std::vector<std::string> out(words.text, words.text + words.count);
  for (std::string_view tiles = origin_warnings(v.d.profile); !tiles.empty();)
    out.emplace_back(next_tile_warning(tiles));
  if (any_above_limit(v.t.s)) out.emplace_back(above_limit_text);
  return out;
}

// How many warnings_list holds, counted where the page is drawn after
// every key without building the list.
std::size_t warning_count(const view& v) {
  warning_words words;
  warning_texts(v, false, true, words);
  auto n = static_cast<std::size_t>(words.count);
  for (std::string_view tiles = origin_warnings(v.d.profile); !tiles.empty(); ++n)
    next_tile_warning(tiles);
  return n + (any_above_limit(v.t.s) ? 1 : 0);
}

void print_advice(const view& v) {
  print_row(18, "LOWEST ANTENNAS, height above ground %s (elevation to enter), for:", v.h);
  const char* names[] = {"a", "b", "c", "all"};
  for (int k = 0; k <= criterion_count; ++k)
    print_advice_row(19 + k, names[k], advice_as_shown(v.t.s.advice[k], v.metres));
}

// Page 1: the diffraction at each K, the margins, and the antennas for each
// criterion.
void print_info_figures(const view& v) {
  if (v.t.s.interior > 0) {
    print_diffraction(v);
  } else {
    put_row(4, "DIFFRACTION  none: no point of the profile between the sites");
  }
  const std::size_t warnings = warning_count(v);
  if (warnings == 0) {
    put_row(16, "WARNINGS none");
  } else {
    print_row(16, "WARNINGS %zu: on page 2", warnings);
  }
  if (any_above_limit(v.t.s)) put_row(17, above_limit_text);
  print_advice(v);
}

// Page 2: where the profile came from, the sites, and every warning.
void print_info_profile(const view& v) {
  const terrain_profile& p = v.d.profile;
  int r = 4;
  if (p.empty()) {
    put_row(r++, "PROFILE  none yet");
  } else if (!v.t.known) {
    print_row(r++, "PROFILE  %zu point%s %s", p.size(), p.size() == 1 ? "" : "s",
              words_of(p.source()).info);
  } else {
    const terrain_summary& s = v.t.s;
    const double l = v.t.in.length_mi;
    print_row(r++, "PROFILE  %zu point%s %s, L %.3f mi %.3f km", p.size(), p.size() == 1 ? "" : "s",
              words_of(p.source()).info, l, l * km_per_mile_shown);
    put_row(r++, s.tx_ground_known && s.rx_ground_known ? "  both sites' ground"
                 : s.tx_ground_known                    ? "  no RX site ground"
                 : s.rx_ground_known                    ? "  no TX site ground"
                                                        : "  no sites' ground");
  }
  if (p.source() == profile_source::tiles)
    print_wrapped(r, 7, "  from " + std::string(origin_source(p)), 4);
  if (v.d.sites.known) {
    const site_coordinates& c = v.d.sites;
    const geodesic g = sites_geodesic(c);
    print_row(9, "SITES    TX %.6f %.6f  RX %.6f %.6f", c.tx_lat_deg, c.tx_lon_deg, c.rx_lat_deg,
              c.rx_lon_deg);
    print_row(10, "  geodesic %.3f km %.3f mi%s, azimuth TX %.4f RX %.4f", g.km, g.mi,
              c.used ? "" : " (not used)", g.az_tx_rx_deg, g.az_rx_tx_deg);
  } else {
    put_row(9, "SITES    none: <S> on the terrain page");
  }
  if (!v.t.known) return;
  const std::vector<std::string> warnings = warnings_list(v);
  if (warnings.empty()) {
    put_row(12, "WARNINGS none");
    return;
  }
  put_row(12, "WARNINGS");
  r = 13;
  for (const std::string& w : warnings) r = print_wrapped(r, info_last_row, "  " + w, 4);
}

// ---- The table view ----

std::size_t held(std::size_t first, std::size_t n) {
  const std::size_t last_first = n > table_rows ? n - table_rows : 0;
  return std::min(first, last_first);
}

// After a point's top in the table, f for ground filled in a void of the data.
char filled_mark(const profile_point& p) {
  return p.filled ? 'f' : ' ';
}

void print_table_row(const view& v, int r, std::size_t i) {
  if (!v.t.known) {
    // No figures yet: the point as it stands, its top with its obstacle.
    const profile_point& q = v.d.profile[i];
    print_row(r, "%5zu %8.3f %8.1f%c", i, q.x_mi * v.dist_unit,
              (q.ground_ft + q.obstacle_ft) * v.unit, filled_mark(q));
    return;
  }
  const terrain_point p = terrain_point_at(v.t.in, i);
  print_row(r, "%5zu %8.3f %8.1f%c %8.1f %-7s  %8.1f %-7s  %8.1f %-7s", i, p.x_mi * v.dist_unit,
            p.top_ft * v.unit, filled_mark(v.d.profile[i]), p.clearance_ft[0] * v.unit,
            verdict_name(p.verdict[0]), p.clearance_ft[1] * v.unit, verdict_name(p.verdict[1]),
            p.clearance_ft[2] * v.unit, verdict_name(p.verdict[2]));
}

}  // namespace

void print_terrain_figures(const design& d) {
  const view v(d);
  const int criterion = shown_criterion(d, v.t);
  print_title(criterion);
  print_label_row(v);
  print_picture(v, criterion);
  print_summary(v);
}

void print_terrain_page(const design& d) {
  con::clrscr();
  con::curoff();
  print_terrain_figures(d);
}

void print_terrain_prompt() {
  prompt_row();
  con::cputs(terrain_prompt);
}

void print_terrain_info(const design& d, int page) {
  if (page == 2) {
    print_terrain_antenna_info(d);
    return;
  }
  const view v(d);
  print_view_head(v, page == 0
                         ? "TERRAIN INFO +++ Diffraction at Each K, Margins, Antennas by Criterion"
                         : "TERRAIN INFO +++ The Profile, Its Sites and Its Warnings");
  if (page == 1) {
    print_info_profile(v);
    return;
  }
  if (!v.t.known) {
    put_row(4, v.d.profile.empty()
                   ? "  No profile yet."
                   : "  No figures until the frequency and the path length are entered.");
    return;
  }
  print_info_figures(v);
}

void print_terrain_info_prompt(int page) {
  prompt_row();
  con::cprintf(terrain_info_prompt, page + 1, info_pages);
}

std::size_t print_terrain_table(const design& d, std::size_t first) {
  const view v(d, true);
  const std::size_t n = d.profile.size();
  first = held(first, n);
  print_row(1, "TERRAIN TABLE +++ Each Point: Distance, Top, Clearance and Verdict at a, b, c");
  print_label_row(v);
  print_row(3, "    # %8s %8s  %8s %-7s  %8s %-7s  %8s %-7s", v.x, v.metres ? "top m" : "top ft",
            v.metres ? "clr m" : "clr ft", "a K=4/3", v.metres ? "clr m" : "clr ft", "b K=1",
            v.metres ? "clr m" : "clr ft", "c K=2/3");
  for (int r = 0; r < table_rows; ++r) {
    const std::size_t i = first + static_cast<std::size_t>(r);
    if (i < n) {
      print_table_row(v, 4 + r, i);
    } else {
      put_row(4 + r, r == 0 ? "  No profile yet." : "");
    }
  }
  return first;
}

void print_terrain_table_prompt(const design& d, std::size_t first) {
  const std::size_t n = d.profile.size();
  first = held(first, n);
  const std::size_t last = std::min(n, first + table_rows);
  prompt_row();
  if (n == 0) {
    con::cputs("TABLE of no points = <Esc> back: ");
    return;
  }
  con::cprintf("TABLE #%zu-#%zu of %zu%s = <Up> <Down> <PgUp> <PgDn> <Esc> back: ", first, last - 1,
               n, filled_points(d.profile) > 0 ? ", f filled" : "");
}
