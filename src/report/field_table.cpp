#include "report/field_table.h"

#include <utility>

#include "antenna_fields.h"
#include "field_values.h"
#include "method_fields.h"
#include "model/analysis.h"
#include "model/units.h"
#include "model/version.h"
#include "path_row.h"
#include "reflection_fields.h"
#include "report/field_lookup.h"
#include "report/path_keys.h"
#include "site_fields.h"
#include "terrain_fields.h"

namespace {

using reader = report_value (*)(const report_view&);
using test = bool (*)(const report_view&);

using field_value::none;
using field_value::number;
using field_value::single;
using field_value::text;

constexpr report_field object(const char* json, test present = nullptr) {
  return {row_kind::object, json, nullptr,        0,      nullptr, nullptr, present,
          nullptr,          0,    key_page::none, nullptr};
}
// An array: null when present says so.
constexpr report_field array(const char* json, int (*count)(const report_view&),
                             test present = nullptr) {
  return {row_kind::array, json, nullptr,        0,      nullptr, nullptr, present,
          count,           0,    key_page::none, nullptr};
}
constexpr report_field close() {
  return {row_kind::close, nullptr, nullptr,        0,      nullptr, nullptr, nullptr,
          nullptr,         0,       key_page::none, nullptr};
}
// A figure: in the JSON as json, in the CSV as csv at column col (or neither).
constexpr report_field figure(const char* json, const char* csv, int col, const char* unit,
                              reader r, unsigned needs = 0) {
  return {row_kind::value, json,           csv,    col, unit, r, nullptr, nullptr,
          needs,           key_page::none, nullptr};
}
// A value the engineer enters, and the keys that enter it.
constexpr report_field entry(const char* json, const char* csv, int col, const char* unit, reader r,
                             unsigned needs, key_page page, const char* keys) {
  return {row_kind::value, json, csv, col, unit, r, nullptr, nullptr, needs, page, keys};
}

// The path: its keys in the unit it was typed in.
constexpr report_field path_entry(const char* json, const char* csv, int col, const char* unit,
                                  reader r, unsigned needs) {
  report_field f = entry(json, csv, col, unit, r, needs, key_page::main, "P");
  f.write_keys = [](std::string& out, const report_view& v) {
    append_path_keys(out, v.d.path, v.d.path_km);
  };
  return f;
}

const analysis_figures& an(const report_view& v) {
  return v.f.an;
}
const clearance& col(const report_view& v) {
  return v.f.main.col[v.point];
}
const clear3& k3(const report_view& v) {
  return v.f.an.k3[v.point];
}
// A figure that rests on the multipath: null while P.530 lacks an elevation.
report_value with_multipath(const report_view& v, double x) {
  return method_fields::multipath_known(v) ? number(x) : none();
}
// A bound's word: null for an exact figure.
// The net budget's figures that take the terrain's loss: null while a
// profile does not yet judge (its elevations not entered).
bool net_known(const report_view& v) {
  return v.d.profile.empty() || v.f.tr.judged;
}
report_value net(const report_view& v, double net_budget::*m) {
  return net_known(v) ? number(an(v).net.*m) : none();
}

report_value bound_word(bound_kind b) {
  if (b == bound_kind::exact) return none();
  return text(b == bound_kind::above ? "above" : "below");
}
bound_kind rain_bound(const rain& r) {
  if (r.end == rain_end::below) return bound_kind::below;
  if (r.end == rain_end::above) return bound_kind::above;
  return bound_kind::exact;
}

// What each figure needs entered, besides the analysis values (which always
// have a value): the path loss and the Fresnel radius the frequency and the
// path; the received signal also the power, both gains and both losses; the
// fade margin and all that follows from it also the sensitivity; the
// clearance the frequency, the path and both elevations.
constexpr unsigned freq_path = needs_frq | needs_path;
constexpr unsigned received =
    freq_path | needs_tx_pwr | needs_tx_ant | needs_rx_ant | needs_tx_line | needs_rx_line;
constexpr unsigned fade = received | needs_rx_sens;
constexpr unsigned eirp = needs_tx_pwr | needs_tx_ant | needs_tx_line;
constexpr unsigned clear_needs = freq_path | needs_tx_elev | needs_rx_elev;
constexpr unsigned angle_needs = needs_path | needs_tx_elev | needs_rx_elev;

// The JSON names of the link values, in the order of their bits.
constexpr const char* link_names[] = {
    "frequency_ghz",      "path_mi",         "tx.antenna_gain_db", "tx.line_loss_db",
    "tx.power_dbm",       "tx.elevation_ft", "rx.antenna_gain_db", "rx.line_loss_db",
    "rx.sensitivity_dbm", "rx.elevation_ft",
};
constexpr unsigned link_count = sizeof link_names / sizeof link_names[0];

int missing_count(const report_view& v) {
  unsigned bits = v.entered;
  int n = 0;
  for (unsigned i = 0; i < link_count; ++i)
    if ((bits & (1u << i)) == 0) ++n;
  return n;
}
// The name of the point-th link value not entered.
report_value missing_name(const report_view& v) {
  unsigned bits = v.entered;
  int k = v.point;
  for (unsigned i = 0; i < link_count; ++i) {
    if ((bits & (1u << i)) != 0) continue;
    if (k-- == 0) return text(link_names[i]);
  }
  return none();
}

}  // namespace

// The JSON object in its order. The link values are stored in single
// precision and given as such; what is derived from them is double. A CSV
// column keeps its number for good: a new one takes the next.
constexpr report_field report_fields[] = {
    figure("program", nullptr, 0, nullptr, [](const report_view&) { return text("mwpath"); }),
    figure("version", nullptr, 0, nullptr,
           [](const report_view&) { return text(MWPATH_VERSION); }),
    figure("file", "file", 1, nullptr, [](const report_view& v) { return text(v.file); }),
    entry("label", "label", 2, nullptr, [](const report_view& v) { return text(v.d.label); }, 0,
          key_page::label, "L"),
    // The link values never entered, by their names below, dotted.
    array("missing", missing_count),
    figure("", nullptr, 0, nullptr, missing_name),
    close(),

    object("link"),
    entry("frequency_ghz", "frequency_ghz", 3, "GHz",
          [](const report_view& v) { return single(v.d.frq); }, needs_frq, key_page::main, "F"),
    // The path is given in miles, its internal unit, and written as keys in
    // the unit it was typed in.
    path_entry("path_mi", "path_mi", 4, "mi", [](const report_view& v) { return single(v.d.path); },
               needs_path),
    figure("path_km", "path_km", 5, "km",
           [](const report_view& v) { return number(v.d.path * km_per_mile_shown); }, needs_path),
    object("tx"),
    entry("antenna_gain_db", "tx_antenna_gain_db", 6, "dB",
          [](const report_view& v) { return single(v.d.tx_ant); }, needs_tx_ant, key_page::main,
          "TA"),
    entry("line_loss_db", "tx_line_loss_db", 7, "dB",
          [](const report_view& v) { return single(v.d.tx_line); }, needs_tx_line,
          key_page::main, "TL"),
    entry("power_dbm", "tx_power_dbm", 8, "dBm",
          [](const report_view& v) { return single(v.d.tx_pwr); }, needs_tx_pwr, key_page::main,
          "TPD"),
    figure("power_w", "tx_power_w", 9, "W",
           [](const report_view& v) { return number(dbm_to_watts(v.d.tx_pwr)); }, needs_tx_pwr),
    entry("elevation_ft", "tx_elevation_ft", 10, "ft",
          [](const report_view& v) { return single(v.d.tx_elev); }, needs_tx_elev,
          key_page::main, "TEF"),
    figure("elevation_m", "tx_elevation_m", 11, "m",
           [](const report_view& v) { return number(v.d.tx_elev * m_per_ft_shown); }, needs_tx_elev),
    // Its ground, from the profile, and its height above it: null without a
    // point at the site. Where it points in the vertical, at K = 4/3.
    figure("ground_m", "tx_ground_m", 78, "m", antenna_fields::ground<false, true>),
    figure("ground_ft", "tx_ground_ft", 79, "ft", antenna_fields::ground<false, false>),
    figure("height_m", "tx_height_m", 80, "m", antenna_fields::height<false, true>,
           needs_tx_elev),
    figure("height_ft", "tx_height_ft", 81, "ft", antenna_fields::height<false, false>,
           needs_tx_elev),
    figure("vertical_angle_deg", "tx_vertical_angle_deg", 86, "deg",
           antenna_fields::vertical_angle<false>, angle_needs),
    close(),
    object("rx"),
    entry("antenna_gain_db", "rx_antenna_gain_db", 12, "dB",
          [](const report_view& v) { return single(v.d.rx_ant); }, needs_rx_ant, key_page::main,
          "RA"),
    entry("line_loss_db", "rx_line_loss_db", 13, "dB",
          [](const report_view& v) { return single(v.d.rx_line); }, needs_rx_line,
          key_page::main, "RL"),
    entry("sensitivity_dbm", "rx_sensitivity_dbm", 14, "dBm",
          [](const report_view& v) { return single(v.d.rx_sens); }, needs_rx_sens,
          key_page::main, "RSD"),
    figure("sensitivity_uv", "rx_sensitivity_uv", 15, "uV",
           [](const report_view& v) { return number(dbm_to_uv(v.d.rx_sens)); }, needs_rx_sens),
    entry("elevation_ft", "rx_elevation_ft", 16, "ft",
          [](const report_view& v) { return single(v.d.rx_elev); }, needs_rx_elev,
          key_page::main, "REF"),
    figure("elevation_m", "rx_elevation_m", 17, "m",
           [](const report_view& v) { return number(v.d.rx_elev * m_per_ft_shown); }, needs_rx_elev),
    // Its ground, from the profile, and its height above it: null without a
    // point at the site. Where it points in the vertical, at K = 4/3.
    figure("ground_m", "rx_ground_m", 82, "m", antenna_fields::ground<true, true>),
    figure("ground_ft", "rx_ground_ft", 83, "ft", antenna_fields::ground<true, false>),
    figure("height_m", "rx_height_m", 84, "m", antenna_fields::height<true, true>,
           needs_rx_elev),
    figure("height_ft", "rx_height_ft", 85, "ft", antenna_fields::height<true, false>,
           needs_rx_elev),
    figure("vertical_angle_deg", "rx_vertical_angle_deg", 87, "deg",
           antenna_fields::vertical_angle<true>, angle_needs),
    close(),
    // The analysis values: a choice is entered by the first letter of its name.
    entry("terrain", "terrain", 18, nullptr,
          [](const report_view& v) { return text(terrain_name(v.d.terrain)); }, 0,
          key_page::analysis, "T"),
    figure("terrain_factor", "terrain_factor", 19, nullptr,
           [](const report_view& v) { return number(terrain_factor(v.d.terrain)); }),
    entry("climate", "climate", 20, nullptr,
          [](const report_view& v) { return text(climate_name(v.d.climate)); }, 0,
          key_page::analysis, "C"),
    figure("climate_factor", "climate_factor", 21, nullptr,
           [](const report_view& v) { return number(climate_factor(v.d.climate)); }),
    entry("rain_rate_mm_h", "rain_rate_mm_h", 22, "mm/h",
          [](const report_view& v) { return single(v.d.rain_rate); }, 0, key_page::analysis,
          "R"),
    entry(
        "polarization", "polarization", 23, nullptr,
        [](const report_view& v) {
          return text(v.d.polarization == pol_kind::horizontal ? "H" : "V");
        },
        0, key_page::analysis, "P"),
    entry("objective_percent", "objective_percent", 43, "%",
          [](const report_view& v) { return number(v.d.objective); }, 0, key_page::analysis, "O"),
    // The methods: the water vapour the gases are taken at, the multipath
    // method with P.530-16's values (null with Vigants-Barnett), and the
    // diversity. W writes the method and the diversity with their questions.
    entry("water_vapour_g_m3", "water_vapour_g_m3", 88, "g/m3",
          [](const report_view& v) { return number(v.d.water_vapour); }, 0, key_page::analysis,
          "V"),
    figure("multipath_method", "multipath_method", 92, nullptr, method_fields::method),
    figure("p530_dn1", "p530_dn1", 93, "N/km", method_fields::dn1),
    figure("p530_sa_m", "p530_sa_m", 94, "m", method_fields::s_a),
    figure("latitude_deg", "latitude_deg", 95, "deg", method_fields::latitude),
    object("diversity"),
    figure("kind", "diversity_kind", 97, nullptr, method_fields::diversity_kind_word),
    figure("spacing_m", "diversity_spacing_m", 98, "m", method_fields::spacing),
    figure("antenna_gain_db", "diversity_antenna_gain_db", 99, "dB", method_fields::diversity_gain),
    figure("delta_f_ghz", "diversity_delta_f_ghz", 100, "GHz", method_fields::delta_f),
    close(),
    close(),

    object("results", [](const report_view& v) { return v.f.main.known; }),
    figure("path_loss_db", "path_loss_db", 24, "dB",
           [](const report_view& v) { return single(v.f.main.b.loss); }, freq_path),
    figure("fade_margin_db", "fade_margin_db", 25, "dB",
           [](const report_view& v) { return single(v.f.main.b.fmrg); }, fade),
    figure("received_dbm", "received_dbm", 26, "dBm",
           [](const report_view& v) { return single(v.f.main.b.rx_sig); }, received),
    figure("received_uv", "received_uv", 27, "uV",
           [](const report_view& v) { return number(v.f.main.b.rx_uv); }, received),
    // The one net budget, which judges the link: the free-space figures above
    // less the terrain's loss (Bullington at K = 4/3, 0 without a profile)
    // and the gases'.
    object("budget"),
    figure("free_space_loss_db", nullptr, 0, "dB",
           [](const report_view& v) { return single(v.f.main.b.loss); }, freq_path),
    figure("terrain_loss_db", nullptr, 0, "dB",
           [](const report_view& v) { return net(v, &net_budget::terrain_loss_db); }, freq_path),
    figure("gas_loss_db", nullptr, 0, "dB",
           [](const report_view& v) { return number(an(v).net.gas_loss_db); }, freq_path),
    figure("total_loss_db", nullptr, 0, "dB",
           [](const report_view& v) { return net(v, &net_budget::total_loss_db); }, freq_path),
    figure("received_dbm", "net_received_dbm", 71, "dBm",
           [](const report_view& v) { return net(v, &net_budget::received_dbm); }, received),
    figure("fade_margin_db", "net_fade_margin_db", 72, "dB",
           [](const report_view& v) { return net(v, &net_budget::fade_margin_db); }, fade),
    close(),
    figure("fresnel_06_mid_ft", "fresnel_06_mid_ft", 28, "ft",
           [](const report_view& v) { return single(v.f.main.b.fz); }, freq_path),
    figure("fresnel_06_mid_m", nullptr, 0, "m",
           [](const report_view& v) { return number(v.f.main.b.fz * m_per_ft_shown); }, freq_path),
    figure("eirp_dbm", "eirp_dbm", 29, "dBm",
           [](const report_view& v) { return number(an(v).eirp_dbm); }, eirp),
    figure("eirp_dbw", nullptr, 0, "dBW", [](const report_view& v) { return number(an(v).eirp_dbw); },
           eirp),
    // Where the governing clearance is lowest inside the path: the CSV's
    // summary of the profile.
    figure(nullptr, "lowest_clear_ft", 30, "ft",
           [](const report_view& v) { return single(an(v).k3[an(v).lowest].lowest); },
           clear_needs),
    figure(nullptr, "lowest_clear_percent", 31, "%",
           [](const report_view& v) { return number(10.0 * an(v).lowest); }, clear_needs),
    array("profile", [](const report_view&) { return profile_points; }),
    object(nullptr),
    figure("percent", nullptr, 0, "%", [](const report_view& v) { return number(10.0 * v.point); }),
    figure("distance_mi", nullptr, 0, "mi", [](const report_view& v) { return number(col(v).miles); },
           needs_path),
    figure("distance_km", nullptr, 0, "km",
           [](const report_view& v) { return number(col(v).miles * km_per_mile_shown); }, needs_path),
    figure("clear_k1_ft", nullptr, 0, "ft",
           [](const report_view& v) { return single(col(v).clr); }, clear_needs),
    figure("clear_k1_m", nullptr, 0, "m",
           [](const report_view& v) { return number(col(v).clr * m_per_ft_shown); }, clear_needs),
    figure("clear_k4_3_ft", nullptr, 0, "ft",
           [](const report_view& v) { return single(k3(v).k4_3); }, clear_needs),
    figure("clear_k2_3_ft", nullptr, 0, "ft",
           [](const report_view& v) { return single(k3(v).k2_3); }, clear_needs),
    figure("lowest_ft", nullptr, 0, "ft",
           [](const report_view& v) { return single(k3(v).lowest); }, clear_needs),
    figure("lowest_m", nullptr, 0, "m",
           [](const report_view& v) { return number(k3(v).lowest * m_per_ft_shown); }, clear_needs),
    close(),
    close(),
    // The gases' absorption by P.676-13, and the loss over the path that the
    // net fade margin has taken off.
    object("gas"),
    figure("oxygen_db_km", "gas_oxygen_db_km", 89, "dB/km", method_fields::oxygen, freq_path),
    figure("water_vapour_db_km", "gas_water_vapour_db_km", 90, "dB/km",
           method_fields::water_vapour, freq_path),
    figure("loss_db", "gas_loss_db", 91, "dB", method_fields::gas_loss, freq_path),
    close(),
    // The multipath by the design's method, without diversity.
    object("multipath"),
    figure("method", nullptr, 0, nullptr, method_fields::method),
    figure("fade_margin_db", nullptr, 0, "dB", [](const report_view& v) { return number(an(v).fade_db); },
           fade),
    figure("outage_percent", "multipath_outage_percent", 38, "%",
           [](const report_view& v) { return with_multipath(v, an(v).mp.outage_pct); }, fade),
    figure("outage_min_per_year", "multipath_outage_min_per_year", 32, "min/yr",
           [](const report_view& v) { return with_multipath(v, an(v).mp.outage_min); }, fade),
    // Multipath alone: the objective's margin, counting rain too, is the total's.
    figure("margin_for_99_99_db", "multipath_margin_for_99_99_db", 41, "dB",
           [](const report_view& v) { return with_multipath(v, an(v).mp.need_9999_db); },
           freq_path),
    figure("margin_for_99_999_db", "multipath_margin_for_99_999_db", 42, "dB",
           [](const report_view& v) { return with_multipath(v, an(v).mp.need_99999_db); },
           freq_path),
    // P.530-16's figures of the path: null with Vigants-Barnett.
    object("p530", method_fields::p530),
    figure("k", nullptr, 0, nullptr, method_fields::k),
    figure("eps_p_mrad", nullptr, 0, "mrad", method_fields::eps_p, freq_path),
    figure("h_l_m", nullptr, 0, "m", method_fields::h_l),
    figure("p0_percent", nullptr, 0, "%", method_fields::p0, freq_path),
    figure("worst_month_percent", "multipath_worst_month_percent", 96, "%",
           method_fields::worst_month, fade),
    figure("delta_g_db", nullptr, 0, "dB", method_fields::delta_g, freq_path),
    close(),
    close(),
    // The improvement of the design's diversity, and the multipath outage
    // it leaves, which the totals take.
    object("diversity"),
    figure("kind", nullptr, 0, nullptr, method_fields::diversity_kind_word),
    figure("improvement", "diversity_improvement", 101, nullptr, method_fields::improvement, fade),
    figure("multipath_outage_percent", "diversity_multipath_outage_percent", 102, "%",
           method_fields::diversity_outage, fade),
    close(),
    // Why there is no rain analysis: empty when there is one.
    figure(nullptr, "rain_note", 46, nullptr,
           [](const report_view& v) {
             switch (an(v).rn.state) {
               case rain_state::below_1_ghz:
                 return text("below_1_ghz");
               case rain_state::no_rate:
                 return text("no_rate");
               case rain_state::on:
                 break;
             }
             return none();
           }),
    object("rain", [](const report_view& v) { return an(v).rn.state == rain_state::on; }),
    figure("k", nullptr, 0, nullptr, [](const report_view& v) { return number(an(v).rn.k); },
           freq_path),
    figure("alpha", nullptr, 0, nullptr, [](const report_view& v) { return number(an(v).rn.alpha); },
           freq_path),
    figure("specific_loss_db_km", nullptr, 0, "dB/km",
           [](const report_view& v) { return number(an(v).rn.gamma_db_km); }, freq_path),
    figure("effective_path_km", nullptr, 0, "km",
           [](const report_view& v) { return number(an(v).rn.d_eff_km); }, freq_path),
    figure("fade_at_0_01_percent_db", "fade_at_0_01_percent_db", 36, "dB",
           [](const report_view& v) { return number(an(v).rn.a001_db); }, freq_path),
    figure("fade_at_0_001_percent_db", "fade_at_0_001_percent_db", 37, "dB",
           [](const report_view& v) { return number(an(v).rn.a0001_db); }, freq_path),
    figure("outage_percent", "rain_outage_percent", 39, "%",
           [](const report_view& v) { return number(an(v).rn.outage_pct); }, fade),
    figure("outage_min_per_year", "rain_outage_min_per_year", 33, "min/yr",
           [](const report_view& v) { return number(an(v).rn.outage_min); }, fade),
    // Where the outage is a bound: "below" p_min or "above" 1 %, null when exact.
    figure("outage_bound", "rain_outage_bound", 47, nullptr,
           [](const report_view& v) { return bound_word(rain_bound(an(v).rn)); }, fade),
    close(),
    object("total"),
    figure("outage_percent", "total_outage_percent", 40, "%",
           [](const report_view& v) { return with_multipath(v, an(v).tot.outage_pct); }, fade),
    figure("outage_min_per_year", "total_outage_min_per_year", 34, "min/yr",
           [](const report_view& v) { return with_multipath(v, an(v).tot.outage_min); }, fade),
    figure("availability_percent", "availability_percent", 35, "%",
           [](const report_view& v) { return with_multipath(v, an(v).tot.avail_pct); }, fade),
    figure("outage_bound", "total_outage_bound", 48, nullptr,
           [](const report_view& v) { return bound_word(an(v).tot.outage_bound); }, fade),
    // The margin the objective needs, multipath and rain together; null where
    // no margin up to 200 dB meets it.
    figure("needed_margin_db", "needed_margin_db", 44, "dB",
           [](const report_view& v) {
             return an(v).needed.reachable ? with_multipath(v, an(v).needed.db) : none();
           },
           fade),
    figure("verdict", "verdict", 45, nullptr,
           [](const report_view& v) {
             const char* w = verdict_word(an(v).vd);
             return w != nullptr ? text(w) : none();
           },
           fade),
    // With a profile that judges (frequency, path, both elevations), every
    // criterion that fails at a point between the sites, whatever else is
    // entered: each fails the verdict.
    array("clearance_fails", terrain_fields::failing_count, terrain_fields::judged),
    figure("", nullptr, 0, nullptr, terrain_fields::failing_name),
    close(),
    figure(nullptr, "profile_clearance_fails", 74, nullptr, terrain_fields::failing_all),
    figure("line_of_sight_blocked", "profile_los_blocked", 75, nullptr,
           terrain_fields::los_blocked),
    close(),
    object("dish"),
    object("tx", [](const report_view& v) { return !an(v).tx_dish.none; }),
    figure("diameter_ft", nullptr, 0, "ft",
           [](const report_view& v) { return number(an(v).tx_dish.diameter_ft); },
           needs_frq | needs_tx_ant),
    figure("diameter_m", nullptr, 0, "m",
           [](const report_view& v) { return number(an(v).tx_dish.diameter_m); },
           needs_frq | needs_tx_ant),
    figure("beamwidth_deg", nullptr, 0, "deg",
           [](const report_view& v) { return number(an(v).tx_dish.beam_deg); },
           needs_frq | needs_tx_ant),
    close(),
    object("rx", [](const report_view& v) { return !an(v).rx_dish.none; }),
    figure("diameter_ft", nullptr, 0, "ft",
           [](const report_view& v) { return number(an(v).rx_dish.diameter_ft); },
           needs_frq | needs_rx_ant),
    figure("diameter_m", nullptr, 0, "m",
           [](const report_view& v) { return number(an(v).rx_dish.diameter_m); },
           needs_frq | needs_rx_ant),
    figure("beamwidth_deg", nullptr, 0, "deg",
           [](const report_view& v) { return number(an(v).rx_dish.beam_deg); },
           needs_frq | needs_rx_ant),
    close(),
    close(),
    close(),

    // The sites' coordinates, typed on the terrain page, and the geodesic
    // between them: null without them. Their CSV columns begin with sites_.
    object("sites", site_fields::known),
    object("tx"),
    figure("lat_deg", "sites_tx_lat_deg", 63, "deg", site_fields::tx_lat),
    figure("lon_deg", "sites_tx_lon_deg", 64, "deg", site_fields::tx_lon),
    close(),
    object("rx"),
    figure("lat_deg", "sites_rx_lat_deg", 65, "deg", site_fields::rx_lat),
    figure("lon_deg", "sites_rx_lon_deg", 66, "deg", site_fields::rx_lon),
    close(),
    figure("distance_km", "sites_distance_km", 67, "km", site_fields::distance_km),
    figure("azimuth_tx_deg", "sites_azimuth_tx_deg", 68, "deg", site_fields::azimuth_tx),
    figure("azimuth_rx_deg", "sites_azimuth_rx_deg", 69, "deg", site_fields::azimuth_rx),
    figure("used", "sites_used", 70, nullptr, site_fields::used),
    close(),

    // The terrain page's figures: null without a profile. Its CSV columns
    // all begin with profile_.
    object("terrain", terrain_fields::has_profile),
    figure("points", "profile_points", 49, nullptr, terrain_fields::points),
    figure("source", nullptr, 0, nullptr, terrain_fields::source),
    figure("length_mi", nullptr, 0, "mi", terrain_fields::length_mi),
    figure("length_km", nullptr, 0, "km", terrain_fields::length_km),
    // False for a profile read, pasted or sampled for a path since changed
    // by more than 1 %: its figures judge nothing then.
    figure("matches_path", "profile_matches_path", 73, nullptr, terrain_fields::matches_path),
    // The points filled in voids of the elevation data, and what a user must
    // know besides the figures, as words of a closed list.
    figure("filled_points", "profile_filled_points", 76, nullptr, terrain_fields::filled_points),
    figure("filled_percent", nullptr, 0, "%", terrain_fields::filled_percent),
    array("warnings", terrain_fields::warning_count),
    figure("", nullptr, 0, nullptr, terrain_fields::warning_word),
    close(),
    figure(nullptr, "profile_warnings", 77, nullptr, terrain_fields::warning_words),
    object("criteria"),
    object("a"),
    figure("k", nullptr, 0, nullptr, terrain_fields::k_of<0>),
    figure("f1_fraction", nullptr, 0, nullptr, terrain_fields::fraction_of<0>),
    figure("pass", "profile_pass_a", 50, nullptr, terrain_fields::pass_of<0>),
    close(),
    object("b"),
    figure("k", nullptr, 0, nullptr, terrain_fields::k_of<1>),
    figure("f1_fraction", nullptr, 0, nullptr, terrain_fields::fraction_of<1>),
    figure("pass", "profile_pass_b", 51, nullptr, terrain_fields::pass_of<1>),
    close(),
    object("c"),
    figure("k", nullptr, 0, nullptr, terrain_fields::k_of<2>),
    figure("f1_fraction", nullptr, 0, nullptr, terrain_fields::fraction_of<2>),
    figure("pass", "profile_pass_c", 52, nullptr, terrain_fields::pass_of<2>),
    close(),
    close(),
    object("governing", terrain_fields::has_governing),
    figure("distance_mi", "profile_governing_mi", 53, "mi", terrain_fields::gov_mi),
    figure("distance_km", nullptr, 0, "km", terrain_fields::gov_km),
    figure("criterion", "profile_governing_criterion", 54, nullptr, terrain_fields::gov_criterion),
    figure("margin_ft", "profile_governing_margin_ft", 55, "ft", terrain_fields::gov_margin_ft),
    figure("margin_m", nullptr, 0, "m", terrain_fields::gov_margin_m),
    figure("f1_fraction", nullptr, 0, nullptr, terrain_fields::gov_fraction),
    close(),
    object("diffraction", terrain_fields::known),
    object("k4_3"),
    figure("knife_edge_db", nullptr, 0, "dB", terrain_fields::knife_db<0>),
    figure("p530_db", nullptr, 0, "dB", terrain_fields::p530_db<0>),
    figure("bullington_db", "profile_bullington_k4_3_db", 56, "dB",
           terrain_fields::bullington_db<0>),
    figure("bullington_uncorrected_db", nullptr, 0, "dB",
           terrain_fields::bullington_uncorrected_db<0>),
    figure("margin_left_db", nullptr, 0, "dB", terrain_fields::margin_left_db<0>, fade),
    close(),
    object("k1"),
    figure("knife_edge_db", nullptr, 0, "dB", terrain_fields::knife_db<1>),
    figure("p530_db", nullptr, 0, "dB", terrain_fields::p530_db<1>),
    figure("bullington_db", "profile_bullington_k1_db", 57, "dB", terrain_fields::bullington_db<1>),
    figure("bullington_uncorrected_db", nullptr, 0, "dB",
           terrain_fields::bullington_uncorrected_db<1>),
    figure("margin_left_db", nullptr, 0, "dB", terrain_fields::margin_left_db<1>, fade),
    close(),
    object("k2_3"),
    figure("knife_edge_db", nullptr, 0, "dB", terrain_fields::knife_db<2>),
    figure("p530_db", nullptr, 0, "dB", terrain_fields::p530_db<2>),
    figure("bullington_db", "profile_bullington_k2_3_db", 58, "dB",
           terrain_fields::bullington_db<2>),
    figure("bullington_uncorrected_db", nullptr, 0, "dB",
           terrain_fields::bullington_uncorrected_db<2>),
    figure("margin_left_db", nullptr, 0, "dB", terrain_fields::margin_left_db<2>, fade),
    close(),
    close(),
    // The free-space fade margin less the Bullington loss at K = 4/3: null
    // while the fade margin is, as every figure that takes it.
    figure("fade_margin_db", "profile_fade_margin_db", 59, "dB", terrain_fields::fade_margin_db,
           fade),
    object("antennas", terrain_fields::known),
    object("a"),
    figure("tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<0, &antenna_advice::tx_elev_ft>),
    figure("tx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<0, &antenna_advice::tx_elev_ft>),
    figure("rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<0, &antenna_advice::rx_elev_ft>),
    figure("rx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<0, &antenna_advice::rx_elev_ft>),
    figure("tx_height_ft", nullptr, 0, "ft",
           terrain_fields::height<0, &antenna_advice::tx_height_ft>),
    figure("tx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<0, &antenna_advice::tx_height_ft>),
    figure("rx_height_ft", nullptr, 0, "ft",
           terrain_fields::height<0, &antenna_advice::rx_height_ft>),
    figure("rx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<0, &antenna_advice::rx_height_ft>),
    figure("both_height_ft", nullptr, 0, "ft",
           terrain_fields::height<0, &antenna_advice::both_height_ft>),
    figure("both_height_m", nullptr, 0, "m",
           terrain_fields::height_m<0, &antenna_advice::both_height_ft>),
    figure("both_tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<0, &antenna_advice::both_tx_elev_ft>),
    figure("both_tx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<0, &antenna_advice::both_tx_elev_ft>),
    figure("both_rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<0, &antenna_advice::both_rx_elev_ft>),
    figure("both_rx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<0, &antenna_advice::both_rx_elev_ft>),
    // Both raised by the same amount from where they are.
    figure("both_raise_ft", nullptr, 0, "ft", antenna_fields::both_raise<0, false>),
    figure("both_raise_m", nullptr, 0, "m", antenna_fields::both_raise<0, true>),
    close(),
    object("b"),
    figure("tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<1, &antenna_advice::tx_elev_ft>),
    figure("tx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<1, &antenna_advice::tx_elev_ft>),
    figure("rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<1, &antenna_advice::rx_elev_ft>),
    figure("rx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<1, &antenna_advice::rx_elev_ft>),
    figure("tx_height_ft", nullptr, 0, "ft",
           terrain_fields::height<1, &antenna_advice::tx_height_ft>),
    figure("tx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<1, &antenna_advice::tx_height_ft>),
    figure("rx_height_ft", nullptr, 0, "ft",
           terrain_fields::height<1, &antenna_advice::rx_height_ft>),
    figure("rx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<1, &antenna_advice::rx_height_ft>),
    figure("both_height_ft", nullptr, 0, "ft",
           terrain_fields::height<1, &antenna_advice::both_height_ft>),
    figure("both_height_m", nullptr, 0, "m",
           terrain_fields::height_m<1, &antenna_advice::both_height_ft>),
    figure("both_tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<1, &antenna_advice::both_tx_elev_ft>),
    figure("both_tx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<1, &antenna_advice::both_tx_elev_ft>),
    figure("both_rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<1, &antenna_advice::both_rx_elev_ft>),
    figure("both_rx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<1, &antenna_advice::both_rx_elev_ft>),
    // Both raised by the same amount from where they are.
    figure("both_raise_ft", nullptr, 0, "ft", antenna_fields::both_raise<1, false>),
    figure("both_raise_m", nullptr, 0, "m", antenna_fields::both_raise<1, true>),
    close(),
    object("c"),
    figure("tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<2, &antenna_advice::tx_elev_ft>),
    figure("tx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<2, &antenna_advice::tx_elev_ft>),
    figure("rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<2, &antenna_advice::rx_elev_ft>),
    figure("rx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<2, &antenna_advice::rx_elev_ft>),
    figure("tx_height_ft", nullptr, 0, "ft",
           terrain_fields::height<2, &antenna_advice::tx_height_ft>),
    figure("tx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<2, &antenna_advice::tx_height_ft>),
    figure("rx_height_ft", nullptr, 0, "ft",
           terrain_fields::height<2, &antenna_advice::rx_height_ft>),
    figure("rx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<2, &antenna_advice::rx_height_ft>),
    figure("both_height_ft", nullptr, 0, "ft",
           terrain_fields::height<2, &antenna_advice::both_height_ft>),
    figure("both_height_m", nullptr, 0, "m",
           terrain_fields::height_m<2, &antenna_advice::both_height_ft>),
    figure("both_tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<2, &antenna_advice::both_tx_elev_ft>),
    figure("both_tx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<2, &antenna_advice::both_tx_elev_ft>),
    figure("both_rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<2, &antenna_advice::both_rx_elev_ft>),
    figure("both_rx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<2, &antenna_advice::both_rx_elev_ft>),
    // Both raised by the same amount from where they are.
    figure("both_raise_ft", nullptr, 0, "ft", antenna_fields::both_raise<2, false>),
    figure("both_raise_m", nullptr, 0, "m", antenna_fields::both_raise<2, true>),
    close(),
    object("all"),
    figure("tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<3, &antenna_advice::tx_elev_ft>),
    figure("tx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<3, &antenna_advice::tx_elev_ft>),
    figure("rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::elevation<3, &antenna_advice::rx_elev_ft>),
    figure("rx_elev_m", nullptr, 0, "m",
           terrain_fields::elevation_m<3, &antenna_advice::rx_elev_ft>),
    figure("tx_height_ft", "profile_tx_height_ft", 60, "ft",
           terrain_fields::height<3, &antenna_advice::tx_height_ft>),
    figure("tx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<3, &antenna_advice::tx_height_ft>),
    figure("rx_height_ft", "profile_rx_height_ft", 61, "ft",
           terrain_fields::height<3, &antenna_advice::rx_height_ft>),
    figure("rx_height_m", nullptr, 0, "m",
           terrain_fields::height_m<3, &antenna_advice::rx_height_ft>),
    figure("both_height_ft", "profile_both_height_ft", 62, "ft",
           terrain_fields::height<3, &antenna_advice::both_height_ft>),
    figure("both_height_m", nullptr, 0, "m",
           terrain_fields::height_m<3, &antenna_advice::both_height_ft>),
    figure("both_tx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<3, &antenna_advice::both_tx_elev_ft>),
    figure("both_tx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<3, &antenna_advice::both_tx_elev_ft>),
    figure("both_rx_elev_ft", nullptr, 0, "ft",
           terrain_fields::both_elevation<3, &antenna_advice::both_rx_elev_ft>),
    figure("both_rx_elev_m", nullptr, 0, "m",
           terrain_fields::both_elevation_m<3, &antenna_advice::both_rx_elev_ft>),
    // Both raised by the same amount from where they are.
    figure("both_raise_ft", nullptr, 0, "ft", antenna_fields::both_raise<3, false>),
    figure("both_raise_m", nullptr, 0, "m", antenna_fields::both_raise<3, true>),
    close(),
    close(),
    // The reflection over the reflecting stretch: null without one; at each
    // K null where no point is looked for (refusal says why).
    object("reflection", reflection_fields::set),
    figure("from_km", nullptr, 0, "km", reflection_fields::end_km<false>),
    figure("to_km", nullptr, 0, "km", reflection_fields::end_km<true>),
    figure("surface_m", nullptr, 0, "m", reflection_fields::surface_m),
    figure("refusal", nullptr, 0, nullptr, reflection_fields::refusal),
    object("k4_3", reflection_fields::present_at<0>),
    figure("distance_km", nullptr, 0, "km",
           reflection_fields::figure<0, &reflection_at_k::distance_km>),
    figure("distance_mi", nullptr, 0, "mi",
           reflection_fields::figure<0, &reflection_at_k::distance_mi>),
    figure("in_stretch", nullptr, 0, nullptr,
           reflection_fields::truth<0, &reflection_at_k::in_stretch>),
    figure("seen_from_both", nullptr, 0, nullptr,
           reflection_fields::truth<0, &reflection_at_k::seen_from_both>),
    figure("grazing_mrad", nullptr, 0, "mrad",
           reflection_fields::figure<0, &reflection_at_k::grazing_mrad>),
    figure("path_difference_m", nullptr, 0, "m",
           reflection_fields::figure<0, &reflection_at_k::path_difference_m>),
    figure("path_difference_wavelengths", nullptr, 0, nullptr,
           reflection_fields::figure<0, &reflection_at_k::path_difference_wavelengths>),
    figure("sd_spacing_m", nullptr, 0, "m",
           reflection_fields::figure<0, &reflection_at_k::sd_spacing_m>),
    figure("sd_spacing_ft", nullptr, 0, "ft",
           reflection_fields::figure<0, &reflection_at_k::sd_spacing_ft>),
    close(),
    object("k1", reflection_fields::present_at<1>),
    figure("distance_km", nullptr, 0, "km",
           reflection_fields::figure<1, &reflection_at_k::distance_km>),
    figure("distance_mi", nullptr, 0, "mi",
           reflection_fields::figure<1, &reflection_at_k::distance_mi>),
    figure("in_stretch", nullptr, 0, nullptr,
           reflection_fields::truth<1, &reflection_at_k::in_stretch>),
    figure("seen_from_both", nullptr, 0, nullptr,
           reflection_fields::truth<1, &reflection_at_k::seen_from_both>),
    figure("grazing_mrad", nullptr, 0, "mrad",
           reflection_fields::figure<1, &reflection_at_k::grazing_mrad>),
    figure("path_difference_m", nullptr, 0, "m",
           reflection_fields::figure<1, &reflection_at_k::path_difference_m>),
    figure("path_difference_wavelengths", nullptr, 0, nullptr,
           reflection_fields::figure<1, &reflection_at_k::path_difference_wavelengths>),
    figure("sd_spacing_m", nullptr, 0, "m",
           reflection_fields::figure<1, &reflection_at_k::sd_spacing_m>),
    figure("sd_spacing_ft", nullptr, 0, "ft",
           reflection_fields::figure<1, &reflection_at_k::sd_spacing_ft>),
    close(),
    object("k2_3", reflection_fields::present_at<2>),
    figure("distance_km", nullptr, 0, "km",
           reflection_fields::figure<2, &reflection_at_k::distance_km>),
    figure("distance_mi", nullptr, 0, "mi",
           reflection_fields::figure<2, &reflection_at_k::distance_mi>),
    figure("in_stretch", nullptr, 0, nullptr,
           reflection_fields::truth<2, &reflection_at_k::in_stretch>),
    figure("seen_from_both", nullptr, 0, nullptr,
           reflection_fields::truth<2, &reflection_at_k::seen_from_both>),
    figure("grazing_mrad", nullptr, 0, "mrad",
           reflection_fields::figure<2, &reflection_at_k::grazing_mrad>),
    figure("path_difference_m", nullptr, 0, "m",
           reflection_fields::figure<2, &reflection_at_k::path_difference_m>),
    figure("path_difference_wavelengths", nullptr, 0, nullptr,
           reflection_fields::figure<2, &reflection_at_k::path_difference_wavelengths>),
    figure("sd_spacing_m", nullptr, 0, "m",
           reflection_fields::figure<2, &reflection_at_k::sd_spacing_m>),
    figure("sd_spacing_ft", nullptr, 0, "ft",
           reflection_fields::figure<2, &reflection_at_k::sd_spacing_ft>),
    close(),
    close(),
    array("profile", terrain_fields::point_count),
    object(nullptr),
    figure("distance_mi", nullptr, 0, "mi", terrain_fields::point_mi),
    figure("ground_ft", nullptr, 0, "ft", terrain_fields::point_ground_ft),
    figure("obstacle_ft", nullptr, 0, "ft", terrain_fields::point_obstacle_ft),
    figure("filled", nullptr, 0, nullptr, terrain_fields::point_filled),
    figure("clearance_a_ft", nullptr, 0, "ft", terrain_fields::point_clearance_ft<0>),
    figure("verdict_a", nullptr, 0, nullptr, terrain_fields::point_verdict<0>),
    figure("clearance_b_ft", nullptr, 0, "ft", terrain_fields::point_clearance_ft<1>),
    figure("verdict_b", nullptr, 0, nullptr, terrain_fields::point_verdict<1>),
    figure("clearance_c_ft", nullptr, 0, "ft", terrain_fields::point_clearance_ft<2>),
    figure("verdict_c", nullptr, 0, nullptr, terrain_fields::point_verdict<2>),
    close(),
    close(),
    close(),
    // The reflection point at K = 4/3, for a table of links: null without one.
    figure(nullptr, "reflection_distance_km", 103, "km", reflection_fields::csv_distance_km),
    figure(nullptr, "reflection_path_difference_wavelengths", 104, nullptr,
           reflection_fields::csv_wavelengths),
};

constexpr int report_field_count = sizeof report_fields / sizeof report_fields[0];

namespace {

// The row that closes the object or array opened at row i.
constexpr int find_close(int i) {
  int depth = 0;
  for (int r = i; r < report_field_count; ++r) {
    row_kind k = report_fields[r].kind;
    if (k == row_kind::object || k == row_kind::array) ++depth;
    if (k == row_kind::close && --depth == 0) return r;
  }
  return -1;
}

// The object or array around row i, -1 at the top.
constexpr int find_parent(int i) {
  int depth = 0;
  for (int r = i - 1; r >= 0; --r) {
    row_kind k = report_fields[r].kind;
    if (k == row_kind::close) ++depth;
    if ((k == row_kind::object || k == row_kind::array) && depth-- == 0) return r;
  }
  return -1;
}

constexpr int count_columns() {
  int n = 0;
  for (const report_field& r : report_fields)
    if (r.csv != nullptr) ++n;
  return n;
}

}  // namespace

constexpr int csv_columns = count_columns();

namespace {

// Each column 1 to csv_columns stands on exactly one row, and no column is
// inside an array, which a CSV row cannot hold.
constexpr bool columns_in_order() {
  for (int c = 1; c <= csv_columns; ++c) {
    int found = 0;
    for (int r = 0; r < report_field_count; ++r) {
      if (report_fields[r].csv == nullptr || report_fields[r].csv_col != c) continue;
      ++found;
      for (int p = find_parent(r); p >= 0; p = find_parent(p))
        if (report_fields[p].kind == row_kind::array) return false;
    }
    if (found != 1) return false;
  }
  return true;
}
static_assert(columns_in_order(), "CSV columns must be numbered 1 to n, once each, outside arrays");

constexpr bool opens_closed() {
  int depth = 0;
  for (const report_field& r : report_fields) {
    if (r.kind == row_kind::object || r.kind == row_kind::array) ++depth;
    if (r.kind == row_kind::close && --depth < 0) return false;
  }
  return depth == 0;
}
static_assert(opens_closed(), "every object and array of the table is closed once");

// Each row's enclosing object or array and, for one that opens, its close.
struct structure {
  int parent[report_field_count];
  int close[report_field_count];
  int column_row[csv_columns];
};

constexpr structure find_structure() {
  structure s{};
  for (int r = 0; r < report_field_count; ++r) {
    s.parent[r] = find_parent(r);
    s.close[r] = find_close(r);
    if (report_fields[r].csv != nullptr) s.column_row[report_fields[r].csv_col - 1] = r;
  }
  return s;
}
constexpr structure table_structure = find_structure();

}  // namespace

unsigned entered_bits(const design& d) {
  const entered_marks& e = d.entered;
  const bool marks[] = {e.frq,     e.path,   e.tx_ant,  e.tx_line, e.tx_pwr,
                        e.tx_elev, e.rx_ant, e.rx_line, e.rx_sens, e.rx_elev};
  unsigned bits = 0;
  for (unsigned i = 0; i < sizeof marks; ++i)
    if (marks[i]) bits |= 1u << i;
  return bits;
}

int closing_row(int i) {
  return table_structure.close[i];
}

int csv_row(int column) {
  return table_structure.column_row[column - 1];
}

bool fade_margin_known(const design& d) {
  return (entered_bits(d) & fade) == fade;
}

report_value read_field(const report_field& r, const report_view& v) {
  if ((r.needs & v.entered) != r.needs) return none();
  return r.read(v);
}

bool enclosed_present(int i, const report_view& v) {
  for (int p = table_structure.parent[i]; p >= 0; p = table_structure.parent[p])
    if (report_fields[p].present != nullptr && !report_fields[p].present(v)) return false;
  return true;
}

namespace {

// A figure whose path is not in the table stops the build here, at the
// figure the compiler names: a report never shows an empty cell for a typo.
constexpr int figure_row(fig_name n, int at) {
  if (static_cast<int>(n.id) != at) throw "fig_names is not in the order of fig";
  const int row = path_row(report_fields, n.path);
  if (row < 0 || report_fields[row].kind != row_kind::value)
    throw "no value row of the report table has this figure's path";
  return row;
}

struct figure_rows {
  int row[static_cast<int>(fig::count)];
};

// Each figure's row, worked out one figure at a time: an error names the
// figure (checked_row<fig::...>).
template <fig F>
constexpr int checked_row = figure_row(fig_names[static_cast<int>(F)], static_cast<int>(F));

template <int... I>
constexpr figure_rows resolve_figures(std::integer_sequence<int, I...>) {
  return {{checked_row<static_cast<fig>(I)>...}};
}
constexpr figure_rows figure_table =
    resolve_figures(std::make_integer_sequence<int, static_cast<int>(fig::count)>{});

}  // namespace

int field_row(fig f) {
  return figure_table.row[static_cast<int>(f)];
}
