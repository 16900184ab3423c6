// How the rows of the report table read the reflection over the design's
// reflecting stretch: the stretch, and at each K the specular point.
#pragma once

#include "calc/terrain_figures.h"
#include "field_values.h"
#include "model/units.h"
#include "report/field_table.h"
#include "report/terrain_lines.h"

namespace reflection_fields {

using field_value::none;
using field_value::number;
using field_value::text;

inline const reflection& refl(const report_view& v) {
  return *v.f.tr.refl;
}
inline bool set(const report_view& v) {
  return v.f.tr.refl.has_value();
}
inline bool found_any(const report_view& v) {
  return refl(v).refusal == reflection_refusal::none;
}

// Why there is no point: null when there is one.
inline report_value refusal(const report_view& v) {
  const char* word = words_of(refl(v).refusal).report;
  return word != nullptr ? text(word) : none();
}

// The stretch's ends in order: as used (clipped to the path) once a point
// is looked for, else as typed.
template <bool to>
report_value end_km(const report_view& v) {
  const reflection& r = refl(v);
  const reflecting_stretch& s = v.d.stretch;
  double mi = to ? std::max(s.from_mi, s.to_mi) : std::min(s.from_mi, s.to_mi);
  if (found_any(v)) mi = to ? r.to_mi : r.from_mi;
  return number(mi * km_per_mile_shown);
}
inline report_value surface_m(const report_view& v) {
  return found_any(v) ? number(refl(v).surface_ft * m_per_ft_shown) : none();
}

template <int k>
const reflection_at_k& at(const report_view& v) {
  return refl(v).at[k];
}
template <int k>
bool present_at(const report_view& v) {
  return set(v) && found_any(v);
}
template <int k, double reflection_at_k::*m>
report_value figure(const report_view& v) {
  const reflection_at_k& a = at<k>(v);
  return a.found ? number(a.*m) : none();
}
template <int k, bool reflection_at_k::*m>
report_value truth(const report_view& v) {
  return field_value::truth(at<k>(v).*m);
}

// The CSV's two: at K = 4/3, null without a point there.
inline report_value csv_distance_km(const report_view& v) {
  if (!set(v) || !found_any(v)) return none();
  return figure<0, &reflection_at_k::distance_km>(v);
}
inline report_value csv_wavelengths(const report_view& v) {
  if (!set(v) || !found_any(v)) return none();
  return figure<0, &reflection_at_k::path_difference_wavelengths>(v);
}

}  // namespace reflection_fields
