#include "calc/link_budget.h"

#include <cmath>

#include "calc/path_geometry.h"
#include "model/units.h"

bool results_known(const design& d) {
  return d.frq > 0 && d.path > 0;
}

// Free-space loss for GHz and miles: 20 log f + free_space_db_ghz_mi + 20 log d, each
// logarithm as ln x / ln 10. Every stored result is rounded to single
// precision at the step where it is stored.
budget link_budget(const design& d) {
  const double ln10 = std::log(10.0);
  budget b{};
  // The link values are floats: widened first, so that the logarithms are
  // the double ones, not the float overloads.
  b.loss = static_cast<float>(20 * std::log(double{d.frq}) / ln10 + free_space_db_ghz_mi +
                              20 * std::log(double{d.path}) / ln10);
  b.rx_sig = static_cast<float>((double{d.tx_ant} + d.rx_ant + d.tx_pwr) +
                                (double{d.tx_line} + d.rx_line - b.loss));
  b.fmrg = static_cast<float>(double{b.rx_sig} - d.rx_sens);
  b.rx_uv = dbm_to_uv(b.rx_sig);
  double half = d.path / 2.0;
  b.fz = static_cast<float>(fresnel_06_ft(half, half, d.frq, d.path));
  return b;
}
