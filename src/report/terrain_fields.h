// How the rows of the report table read the terrain page's figures: one
// reader a value, made for each criterion and each K by a template, so that
// every reader stays a plain function the table can hold.
#pragma once

#include <optional>

#include "calc/terrain_figures.h"
#include "calc/terrain_warnings.h"
#include "field_values.h"
#include "model/units.h"
#include "report/field_table.h"
#include "report/terrain_lines.h"

namespace terrain_fields {

using field_value::none;
using field_value::number;
using field_value::number_or_null;
using field_value::text;
using field_value::truth;

inline const char* const criterion_words[criterion_count] = {"a", "b", "c"};

inline const terrain_figures& tr(const report_view& v) {
  return v.f.tr;
}
inline bool has_profile(const report_view& v) {
  return !v.d.profile.empty();
}
inline bool known(const report_view& v) {
  return tr(v).known;
}
inline bool has_governing(const report_view& v) {
  return known(v) && tr(v).s.governing.any;
}

inline report_value points(const report_view& v) {
  return number(static_cast<double>(v.d.profile.size()));
}
inline report_value source(const report_view& v) {
  return text(words_of(v.d.profile.source()).report);
}
// L, the length every terrain figure is taken over; none until it is known.
inline report_value length(const report_view& v, double unit) {
  const double l = profile_length_mi(v.d.profile, v.d.path);
  return l > 0 ? number(l * unit) : none();
}
inline report_value length_mi(const report_view& v) {
  return length(v, 1.0);
}
inline report_value length_km(const report_view& v) {
  return length(v, km_per_mile_shown);
}

// ---- Whether the profile is the path's, and what else to know of it ----

inline report_value matches_path(const report_view& v) {
  return truth(tr(v).matches_path);
}
inline int warning_count(const report_view& v) {
  return terrain_warnings_of(tr(v)).count();
}
inline report_value warning_word(const report_view& v) {
  return text(terrain_warning_word(terrain_warnings_of(tr(v)).nth(v.point)));
}
inline report_value warning_words(const report_view& v) {
  return text(terrain_warnings_of(tr(v)).words());
}

// ---- The voids filled ----

inline report_value filled_points(const report_view& v) {
  return number(static_cast<double>(tr(v).filled));
}
inline report_value filled_percent(const report_view& v) {
  return number(100.0 * static_cast<double>(tr(v).filled) /
                static_cast<double>(v.d.profile.size()));
}

// ---- The clearance as the verdict judges it: null until it does ----

inline bool judged(const report_view& v) {
  return tr(v).judged;
}
inline bool fails(const report_view& v, int k) {
  return !tr(v).s.pass[k];
}
inline int failing_count(const report_view& v) {
  int n = 0;
  for (int k = 0; k < criterion_count; ++k) n += fails(v, k) ? 1 : 0;
  return n;
}
// The point-th failing criterion's name.
inline report_value failing_name(const report_view& v) {
  int i = v.point;
  for (int k = 0; k < criterion_count; ++k)
    if (fails(v, k) && i-- == 0) return text(criterion_words[k]);
  return none();
}
// Every failing criterion's name, blank between them, by the bits of the
// failing ones (a 1, b 2, c 4): the CSV's one cell for the list.
inline const char* const failing_names[1 << criterion_count] = {"",  "a",   "b",   "a b",
                                                                "c", "a c", "b c", "a b c"};
inline report_value failing_all(const report_view& v) {
  if (!judged(v)) return none();
  unsigned bits = 0;
  for (int k = 0; k < criterion_count; ++k)
    if (fails(v, k)) bits |= 1u << k;
  return text(failing_names[bits]);
}
inline report_value los_blocked(const report_view& v) {
  return judged(v) ? truth(line_of_sight_blocked(tr(v).s)) : none();
}

// ---- Each criterion ----

template <int k>
report_value k_of(const report_view&) {
  return number(terrain_criteria[k].k);
}
template <int k>
report_value fraction_of(const report_view&) {
  return number(terrain_criteria[k].f1_fraction);
}
template <int k>
report_value pass_of(const report_view& v) {
  return known(v) ? truth(tr(v).s.pass[k]) : none();
}

// ---- The governing obstruction ----

inline const governing_point& gov(const report_view& v) {
  return tr(v).s.governing;
}
inline report_value gov_mi(const report_view& v) {
  return number(gov(v).x_mi);
}
inline report_value gov_km(const report_view& v) {
  return number(gov(v).x_mi * km_per_mile_shown);
}
inline report_value gov_criterion(const report_view& v) {
  return text(criterion_words[gov(v).criterion]);
}
inline report_value gov_margin_ft(const report_view& v) {
  return number(gov(v).margin_ft);
}
inline report_value gov_margin_m(const report_view& v) {
  return number(gov(v).margin_ft * m_per_ft_shown);
}
inline report_value gov_fraction(const report_view& v) {
  return number(gov(v).fraction);
}

// ---- The diffraction at each K ----

template <int k>
report_value knife_db(const report_view& v) {
  return number(tr(v).s.diff[k].knife_db);
}
template <int k>
report_value p530_db(const report_view& v) {
  return number(tr(v).s.diff[k].p530_db);
}
template <int k>
report_value bullington_db(const report_view& v) {
  return number(tr(v).s.diff[k].l_b_db);
}
template <int k>
report_value bullington_uncorrected_db(const report_view& v) {
  return number(tr(v).s.diff[k].l_uc_db);
}
template <int k>
report_value margin_left_db(const report_view& v) {
  return number(tr(v).s.margin_left_db[k]);
}
inline report_value fade_margin_db(const report_view& v) {
  return known(v) ? number(tr(v).s.fade_margin_db) : none();
}

// ---- The antennas, for a criterion or (k = 3) all three ----

template <int k, double antenna_advice::*m>
report_value elevation(const report_view& v) {
  return number(tr(v).s.advice[k].*m);
}
template <int k, double antenna_advice::*m>
report_value elevation_m(const report_view& v) {
  return number(tr(v).s.advice[k].*m * m_per_ft_shown);
}
template <int k, std::optional<double> antenna_advice::*m>
report_value height(const report_view& v) {
  return number_or_null(tr(v).s.advice[k].*m);
}
template <int k, std::optional<double> antenna_advice::*m>
report_value height_m(const report_view& v) {
  return number_or_null(tr(v).s.advice[k].*m, m_per_ft_shown);
}
// The elevations that raise both antennas alike: none without both grounds.
template <int k, double antenna_advice::*m>
report_value both_elevation(const report_view& v) {
  const antenna_advice& a = tr(v).s.advice[k];
  return a.both_height_ft ? number(a.*m) : none();
}
template <int k, double antenna_advice::*m>
report_value both_elevation_m(const report_view& v) {
  const antenna_advice& a = tr(v).s.advice[k];
  return a.both_height_ft ? number(a.*m * m_per_ft_shown) : none();
}

// ---- The points ----

inline int point_count(const report_view& v) {
  return static_cast<int>(v.d.profile.size());
}
inline const profile_point& point(const report_view& v) {
  return v.d.profile[static_cast<std::size_t>(v.point)];
}
inline report_value point_mi(const report_view& v) {
  return number(point(v).x_mi);
}
inline report_value point_ground_ft(const report_view& v) {
  return number(point(v).ground_ft);
}
inline report_value point_obstacle_ft(const report_view& v) {
  return number(point(v).obstacle_ft);
}
inline report_value point_filled(const report_view& v) {
  return truth(point(v).filled);
}
template <int k>
report_value point_clearance_ft(const report_view& v) {
  if (!known(v)) return none();
  return number(terrain_point_at(tr(v).in, static_cast<std::size_t>(v.point)).clearance_ft[k]);
}
template <int k>
report_value point_verdict(const report_view& v) {
  if (!known(v)) return none();
  const terrain_point p = terrain_point_at(tr(v).in, static_cast<std::size_t>(v.point));
  return text(verdict_name(p.verdict[k]));
}

}  // namespace terrain_fields
