// How the rows of the report table read the analysis page's methods: the
// gases, the multipath method with P.530-16's values and figures, and the
// diversity with its improvement.
#pragma once

#include "calc/methods.h"
#include "field_values.h"
#include "report/field_table.h"

namespace method_fields {

using field_value::none;
using field_value::number;
using field_value::text;

inline bool p530(const report_view& v) {
  return v.d.method == multipath_method::p530_16;
}
inline bool space(const report_view& v) {
  return v.d.diversity.kind == diversity_kind::space;
}
inline bool frequency(const report_view& v) {
  return v.d.diversity.kind == diversity_kind::frequency;
}
// P.530's figures take both antennas' elevations above sea level.
inline bool elevations(const report_view& v) {
  constexpr unsigned both = needs_tx_elev | needs_rx_elev;
  return (v.entered & both) == both;
}
// The multipath figures: with P.530 only once both elevations are entered.
inline bool multipath_known(const report_view& v) {
  return !p530(v) || elevations(v);
}
inline const multipath_figures& mf(const report_view& v) {
  return v.f.an.methods;
}

// The link's values.
inline report_value method(const report_view& v) {
  return text(method_name(v.d.method));
}
inline report_value dn1(const report_view& v) {
  return p530(v) ? number(v.d.p530.dn1) : none();
}
inline report_value s_a(const report_view& v) {
  return p530(v) ? number(v.d.p530.s_a_m) : none();
}
// The latitude P.530 takes: the sites', or the one typed.
inline report_value latitude(const report_view& v) {
  return p530(v) ? number(path_latitude_deg(v.d)) : none();
}
inline report_value diversity_kind_word(const report_view& v) {
  return text(diversity_name(v.d.diversity.kind));
}
inline report_value spacing(const report_view& v) {
  return space(v) ? number(spacing_m(v.d.diversity)) : none();
}
// The diversity antenna's gain, typed or the RX antenna's: null while
// that is not entered.
inline report_value diversity_gain(const report_view& v) {
  if (!space(v)) return none();
  if (v.d.diversity.own_gain) return number(v.d.diversity.gain_db);
  if ((v.entered & needs_rx_ant) == 0) return none();
  return {single_number(v.d.rx_ant), nullptr};
}
inline report_value delta_f(const report_view& v) {
  return frequency(v) ? number(v.d.diversity.delta_f_ghz) : none();
}

// The results'.
inline report_value oxygen(const report_view& v) {
  return number(v.f.an.gas.g.oxygen_db_km);
}
inline report_value water_vapour(const report_view& v) {
  return number(v.f.an.gas.g.water_vapour_db_km);
}
inline report_value gas_loss(const report_view& v) {
  return number(v.f.an.gas.loss_db);
}
// A multipath figure of the method, null where P.530 lacks an elevation.
inline report_value multipath_figure(const report_view& v, double value) {
  return multipath_known(v) ? number(value) : none();
}
inline report_value k(const report_view& v) {
  return number(mf(v).p530.k);
}
inline report_value eps_p(const report_view& v) {
  return multipath_figure(v, mf(v).p530.eps_p_mrad);
}
inline report_value h_l(const report_view& v) {
  return multipath_figure(v, mf(v).p530.h_l_m);
}
inline report_value p0(const report_view& v) {
  return multipath_figure(v, mf(v).p530.p0_pct);
}
inline report_value worst_month(const report_view& v) {
  return p530(v) ? multipath_figure(v, mf(v).month_pct) : none();
}
inline report_value delta_g(const report_view& v) {
  return multipath_figure(v, mf(v).p530.delta_g_db);
}
inline report_value improvement(const report_view& v) {
  return multipath_figure(v, mf(v).dv.improvement);
}
inline report_value diversity_outage(const report_view& v) {
  return multipath_figure(v, mf(v).dv.outage_pct);
}

}  // namespace method_fields
