#include "model/link.h"

#include "model/analysis.h"

float frq, path, tx_ant, tx_line, tx_pwr, tx_elev, rx_ant, rx_line, rx_sens, rx_elev, rx_sig;
char label[label_max + 1];
entered_marks entered;

void clear_link_data() {
  frq = path = 0;
  tx_ant = tx_line = tx_pwr = tx_elev = 0;
  rx_ant = rx_line = rx_sens = rx_elev = 0;
  rx_sig = 0;
  label[0] = '\0';
  entered = entered_marks{};
  reset_analysis();
}
