#include "report/link_report.h"

#include "model/analysis.h"
#include "model/link.h"
#include "model/units.h"

namespace {

report_number stored(bool entered, float v) {
  return entered ? single_number(v) : null_number();
}
report_number derived(bool entered, double v) {
  return entered ? double_number(v) : null_number();
}

}  // namespace

link_report link_now() {
  const entered_marks& e = entered;
  link_report r{};
  r.frequency_ghz = stored(e.frq, frq);
  r.path_mi = stored(e.path, path);
  r.path_km = derived(e.path, path * km_per_mile_shown);
  r.tx_antenna_gain_db = stored(e.tx_ant, tx_ant);
  r.tx_line_loss_db = stored(e.tx_line, tx_line);
  r.tx_power_dbm = stored(e.tx_pwr, tx_pwr);
  r.tx_power_w = derived(e.tx_pwr, dbm_to_watts(tx_pwr));
  r.tx_elevation_ft = stored(e.tx_elev, tx_elev);
  r.tx_elevation_m = derived(e.tx_elev, tx_elev * m_per_ft_shown);
  r.rx_antenna_gain_db = stored(e.rx_ant, rx_ant);
  r.rx_line_loss_db = stored(e.rx_line, rx_line);
  r.rx_sensitivity_dbm = stored(e.rx_sens, rx_sens);
  r.rx_sensitivity_uv = derived(e.rx_sens, dbm_to_uv(rx_sens));
  r.rx_elevation_ft = stored(e.rx_elev, rx_elev);
  r.rx_elevation_m = derived(e.rx_elev, rx_elev * m_per_ft_shown);
  return r;
}

const char* pol_letter() {
  return polarization == pol_kind::horizontal ? "H" : "V";
}
