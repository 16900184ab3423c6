// The first half of the recalculation: path loss, fade margin, received
// signal and the mid-path Fresnel radius, in their fields.
#include "calc/link_budget.h"
#include "console/console.h"
#include "model/fields.h"
#include "model/link.h"
#include "model/units.h"
#include "screens/results.h"

void stl() {
  if (!results_known()) return;
  budget b = link_budget();
  rx_sig = b.rx_sig;

  con::gotoxy(loss_field.x, loss_field.y);
  con::cprintf("%6.1f", b.loss);
  con::gotoxy(fmrg_field.x, fmrg_field.y);
  con::cprintf("%6.1f", b.fmrg);
  con::gotoxy(rx_sig_field.x, rx_sig_field.y);
  con::cprintf("%6.1f/%6.1f", b.rx_sig, b.rx_uv);
  con::gotoxy(fz_field.x, fz_field.y);
  con::cprintf("%6.1fm/%6.1fft", b.fz * m_per_ft_shown, b.fz);
}
