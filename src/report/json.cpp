#include "report/json.h"

#include <cstdio>

#include "calc/figures.h"
#include "model/analysis.h"
#include "model/link.h"
#include "model/units.h"
#include "model/version.h"
#include "report/link_report.h"
#include "report/number_text.h"

namespace {

// Writes members and elements with their commas; objects and arrays nest.
class json_out {
 public:
  explicit json_out(std::string& s) : s_(s) {}

  void open(const char* key) { begin(key, '{'); }
  void open_array(const char* key) { begin(key, '['); }
  void close() { end('}'); }
  void close_array() { end(']'); }

  void num(const char* key, report_number n) {
    name(key);
    append_number(s_, n, "null");
  }
  void str(const char* key, const char* text) {
    name(key);
    quoted(text);
  }
  void null(const char* key) {
    name(key);
    s_ += "null";
  }

 private:
  void begin(const char* key, char bracket) {
    name(key);
    s_ += bracket;
    first_ = true;
  }
  void end(char bracket) {
    s_ += bracket;
    first_ = false;
  }
  // The comma before all but the first member, then the member's name.
  void name(const char* key) {
    if (!first_) s_ += ',';
    first_ = false;
    if (key == nullptr) return;  // an array element
    quoted(key);
    s_ += ':';
  }
  // Quotes, backslashes and control codes escaped as JSON requires.
  void quoted(const char* text) {
    s_ += '"';
    for (const char* c = text; *c != '\0'; ++c) {
      auto u = static_cast<unsigned char>(*c);
      if (u == '"' || u == '\\') {
        s_ += '\\';
        s_ += *c;
      } else if (u < 0x20 || u == 0x7f) {
        char esc[8];
        std::snprintf(esc, sizeof esc, "\\u%04x", u);
        s_ += esc;
      } else {
        s_ += *c;
      }
    }
    s_ += '"';
  }

  std::string& s_;
  bool first_ = true;
};

void link_block(json_out& j) {
  link_report l = link_now();
  j.open("link");
  j.num("frequency_ghz", l.frequency_ghz);
  j.num("path_mi", l.path_mi);
  j.num("path_km", l.path_km);
  j.open("tx");
  j.num("antenna_gain_db", l.tx_antenna_gain_db);
  j.num("line_loss_db", l.tx_line_loss_db);
  j.num("power_dbm", l.tx_power_dbm);
  j.num("power_w", l.tx_power_w);
  j.num("elevation_ft", l.tx_elevation_ft);
  j.num("elevation_m", l.tx_elevation_m);
  j.close();
  j.open("rx");
  j.num("antenna_gain_db", l.rx_antenna_gain_db);
  j.num("line_loss_db", l.rx_line_loss_db);
  j.num("sensitivity_dbm", l.rx_sensitivity_dbm);
  j.num("sensitivity_uv", l.rx_sensitivity_uv);
  j.num("elevation_ft", l.rx_elevation_ft);
  j.num("elevation_m", l.rx_elevation_m);
  j.close();
  j.str("terrain", terrain_name(terrain));
  j.num("terrain_factor", double_number(terrain_factor(terrain)));
  j.str("climate", climate_name(climate));
  j.num("climate_factor", double_number(climate_factor(climate)));
  j.num("rain_rate_mm_h", single_number(rain_rate));
  j.str("polarization", pol_letter());
  j.close();
}

void profile(json_out& j, const figures& f) {
  j.open_array("profile");
  for (int i = 0; i < profile_points; ++i) {
    const clearance& c = f.col[i];
    const clear3& k = f.k3[i];
    double miles = double{path} * c.k;  // as the main screen's table reckons it
    j.open(nullptr);
    j.num("percent", double_number(10.0 * i));
    j.num("distance_mi", double_number(miles));
    j.num("distance_km", double_number(miles * km_per_mile_shown));
    j.num("clear_k1_ft", single_number(c.clr));
    j.num("clear_k1_m", double_number(c.clr * m_per_ft_shown));
    j.num("clear_k4_3_ft", single_number(k.k4_3));
    j.num("clear_k2_3_ft", single_number(k.k2_3));
    j.num("lowest_ft", single_number(k.lowest));
    j.num("lowest_m", double_number(k.lowest * m_per_ft_shown));
    j.close();
  }
  j.close_array();
}

void rain_block(json_out& j, const rain& r) {
  if (r.state != rain_state::on) {
    j.null("rain");
    return;
  }
  j.open("rain");
  j.num("k", double_number(r.k));
  j.num("alpha", double_number(r.alpha));
  j.num("specific_loss_db_km", double_number(r.gamma_db_km));
  j.num("effective_path_km", double_number(r.d_eff_km));
  j.num("fade_at_0_01_percent_db", double_number(r.a001_db));
  j.num("fade_at_0_001_percent_db", double_number(r.a0001_db));
  j.num("outage_percent", double_number(r.outage_pct));
  j.num("outage_min_per_year", double_number(r.outage_min));
  if (r.end == rain_end::inside) {
    j.null("outage_beyond");
  } else {
    j.str("outage_beyond", r.end == rain_end::below ? "below" : "above");
  }
  j.close();
}

void dish_block(json_out& j, const char* key, const dish& d) {
  if (d.none) {
    j.null(key);
    return;
  }
  j.open(key);
  j.num("diameter_ft", double_number(d.diameter_ft));
  j.num("diameter_m", double_number(d.diameter_m));
  j.num("beamwidth_deg", double_number(d.beam_deg));
  j.close();
}

void results(json_out& j) {
  figures f = figures_now();
  if (!f.known) {
    j.null("results");
    return;
  }
  j.open("results");
  j.num("path_loss_db", single_number(f.b.loss));
  j.num("fade_margin_db", single_number(f.b.fmrg));
  j.num("received_dbm", single_number(f.b.rx_sig));
  j.num("received_uv", double_number(f.b.rx_uv));
  j.num("fresnel_06_mid_ft", single_number(f.b.fz));
  j.num("fresnel_06_mid_m", double_number(f.b.fz * m_per_ft_shown));
  j.num("eirp_dbm", double_number(f.eirp_dbm));
  j.num("eirp_dbw", double_number(f.eirp_dbw));
  profile(j, f);
  j.open("multipath");
  j.num("outage_percent", double_number(f.mp.outage_pct));
  j.num("outage_min_per_year", double_number(f.mp.outage_min));
  j.num("margin_for_99_99_db", double_number(f.mp.need_9999_db));
  j.num("margin_for_99_999_db", double_number(f.mp.need_99999_db));
  j.close();
  rain_block(j, f.rn);
  j.open("total");
  j.num("outage_percent", double_number(f.tot.outage_pct));
  j.num("outage_min_per_year", double_number(f.tot.outage_min));
  j.num("availability_percent", double_number(f.tot.avail_pct));
  j.close();
  j.open("dish");
  dish_block(j, "tx", f.tx_dish);
  dish_block(j, "rx", f.rx_dish);
  j.close();
  j.close();
}

}  // namespace

void append_json(std::string& out) {
  json_out j(out);
  j.open(nullptr);
  j.str("program", "mwpath");
  j.str("version", MWPATH_VERSION);
  j.str("label", label);
  link_block(j);
  results(j);
  j.close();
  out += '\n';
}
