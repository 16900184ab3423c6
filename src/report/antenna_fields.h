// How the rows of the report table read each antenna above its site's
// ground, which the profile gives, and where each antenna points in the
// vertical; and the advice that raises both antennas alike.
#pragma once

#include <optional>

#include "calc/terrain_figures.h"
#include "calc/terrain_heights.h"
#include "calc/vertical_angle.h"
#include "field_values.h"
#include "model/units.h"
#include "report/field_table.h"

namespace antenna_fields {

using field_value::none;
using field_value::number;
using field_value::number_or_null;

// The sites of the design's profile, whether or not its figures are known.
inline site_heights sites(const report_view& v) {
  return site_heights_of(terrain_inputs_of(v.d, 0.0));
}
template <bool rx>
const site_height& site(const site_heights& s) {
  return rx ? s.rx : s.tx;
}

// In feet, or in metres where metres.
template <bool rx, bool metres>
report_value ground(const report_view& v) {
  return number_or_null(site<rx>(sites(v)).ground_ft, metres ? m_per_ft_shown : 1.0);
}
template <bool rx, bool metres>
report_value height(const report_view& v) {
  return number_or_null(site<rx>(sites(v)).height_ft, metres ? m_per_ft_shown : 1.0);
}

// At K = 4/3, from the typed path and the two elevations.
template <bool rx>
report_value vertical_angle(const report_view& v) {
  const std::optional<vertical_angles> a = vertical_angles_of(v.d.path, v.d.tx_elev, v.d.rx_elev);
  if (!a) return none();
  return number(rx ? a->rx_deg : a->tx_deg);
}

// Both raised by, for a criterion or (k = 3) all three.
template <int k, bool metres>
report_value both_raise(const report_view& v) {
  const terrain_figures& t = v.f.tr;
  const double unit = metres ? m_per_ft_shown : 1.0;
  return number(raised_advice_of(t.in, t.s, k).raise_ft * unit);
}

}  // namespace antenna_fields
