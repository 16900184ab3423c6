#include "report/csv.h"

#include <initializer_list>

#include "calc/figures.h"
#include "model/analysis.h"
#include "model/link.h"
#include "report/link_report.h"
#include "report/number_text.h"

namespace {

constexpr const char* header =
    "file,label,frequency_ghz,path_mi,path_km,tx_antenna_gain_db,tx_line_loss_db,"
    "tx_power_dbm,tx_power_w,tx_elevation_ft,tx_elevation_m,rx_antenna_gain_db,"
    "rx_line_loss_db,rx_sensitivity_dbm,rx_sensitivity_uv,rx_elevation_ft,rx_elevation_m,"
    "terrain,terrain_factor,climate,climate_factor,rain_rate_mm_h,polarization,"
    "path_loss_db,fade_margin_db,received_dbm,received_uv,fresnel_06_mid_ft,eirp_dbm,"
    "lowest_clear_ft,lowest_clear_percent,multipath_outage_min_per_year,"
    "rain_outage_min_per_year,total_outage_min_per_year,availability_percent\n";

// A text field, quoted when it holds a comma, a quote or a line end, with
// its quotes doubled.
void text(std::string& out, const char* s) {
  bool quote = false;
  for (const char* c = s; *c != '\0'; ++c)
    if (*c == ',' || *c == '"' || *c == '\n' || *c == '\r') quote = true;
  if (!quote) {
    out += s;
    return;
  }
  out += '"';
  for (const char* c = s; *c != '\0'; ++c) {
    if (*c == '"') out += '"';
    out += *c;
  }
  out += '"';
}

void numbers(std::string& out, std::initializer_list<report_number> values) {
  for (report_number n : values) {
    out += ',';
    append_number(out, n, "");
  }
}

}  // namespace

void append_csv_header(std::string& out) {
  out += header;
}

void append_csv_row(std::string& out, const char* file) {
  link_report l = link_now();
  text(out, file);
  out += ',';
  text(out, label);
  numbers(out, {l.frequency_ghz, l.path_mi, l.path_km, l.tx_antenna_gain_db, l.tx_line_loss_db,
                l.tx_power_dbm, l.tx_power_w, l.tx_elevation_ft, l.tx_elevation_m,
                l.rx_antenna_gain_db, l.rx_line_loss_db, l.rx_sensitivity_dbm, l.rx_sensitivity_uv,
                l.rx_elevation_ft, l.rx_elevation_m});
  out += ',';
  out += terrain_name(terrain);
  numbers(out, {double_number(terrain_factor(terrain))});
  out += ',';
  out += climate_name(climate);
  numbers(out, {double_number(climate_factor(climate)), single_number(rain_rate)});
  out += ',';
  out += pol_letter();

  figures f = figures_now();
  if (!f.known) {
    out += ",,,,,,,,,,,,\n";  // the twelve results
    return;
  }
  int low = lowest_point(f);
  report_number rain_min =
      f.rn.state == rain_state::on ? double_number(f.rn.outage_min) : null_number();
  numbers(out, {single_number(f.b.loss), single_number(f.b.fmrg), single_number(f.b.rx_sig),
                double_number(f.b.rx_uv), single_number(f.b.fz), double_number(f.eirp_dbm),
                single_number(f.k3[low].lowest), double_number(10.0 * low),
                double_number(f.mp.outage_min), rain_min, double_number(f.tot.outage_min),
                double_number(f.tot.avail_pct)});
  out += '\n';
}
