// The link values as the reports give them: each in the units its name
// says, null when it has not been entered since the start or the last C,
// and so are the values derived from it.
#pragma once

#include "report/number_text.h"

struct link_report {
  report_number frequency_ghz, path_mi, path_km;
  report_number tx_antenna_gain_db, tx_line_loss_db, tx_power_dbm, tx_power_w;
  report_number tx_elevation_ft, tx_elevation_m;
  report_number rx_antenna_gain_db, rx_line_loss_db, rx_sensitivity_dbm, rx_sensitivity_uv;
  report_number rx_elevation_ft, rx_elevation_m;
};

link_report link_now();

// "H" or "V".
const char* pol_letter();
