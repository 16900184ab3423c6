// The link data: every value the engineer has entered, in one internal unit
// each, single precision, 0 until entered.
#pragma once

extern float frq;      // frequency, GHz
extern float path;     // path length, miles
extern float tx_ant;   // TX antenna gain, dB
extern float tx_line;  // TX line loss, dB, never positive
extern float tx_pwr;   // TX power, dBm
extern float tx_elev;  // TX antenna elevation, feet
extern float rx_ant;   // RX antenna gain, dB
extern float rx_line;  // RX line loss, dB, never positive
extern float rx_sens;  // RX sensitivity, dBm
extern float rx_elev;  // RX antenna elevation, feet
extern float rx_sig;   // received signal, dBm, computed

// Which values have been entered since the start or the last C: an entered
// 0 is told from one never typed. The reports give those never typed as
// null, and a design written as keys leaves them out.
struct entered_marks {
  bool frq, path;
  bool tx_ant, tx_line, tx_pwr, tx_elev;
  bool rx_ant, rx_line, rx_sens, rx_elev;
};
extern entered_marks entered;

// The system's label as typed, without the blanks that pad it on the
// screen; empty until one is typed.
inline constexpr int label_max = 50;
extern char label[label_max + 1];

// Back to the start-up state: every value 0, no label, the analysis values
// at their defaults.
void clear_link_data();
