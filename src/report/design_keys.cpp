#include "report/design_keys.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/analysis.h"
#include "model/link.h"

namespace {

// The shortest decimal of v, if it comes back as v through the entries'
// own reading (to double, then rounded to single precision); else all the
// digits of v, which always do.
void number(std::string& out, float v) {
  char text[48];
  char* end = std::to_chars(text, text + sizeof text, v).ptr;
  double back = 0;
  std::from_chars(text, end, back);
  if (static_cast<float>(back) != v || std::signbit(static_cast<float>(back)) != std::signbit(v)) {
    end = text + std::snprintf(text, sizeof text, "%.17g", double{v});
  }
  out.append(text, end);
}

void entry(std::string& out, bool entered, const char* keys, float v) {
  if (!entered) return;
  out += keys;
  number(out, v);
  out += '\n';
}

}  // namespace

void append_design_keys(std::string& out) {
  const entered_marks& e = entered;
  entry(out, e.frq, "F", frq);
  entry(out, e.path, "PM", path);  // miles, the internal unit
  entry(out, e.tx_ant, "TA", tx_ant);
  entry(out, e.tx_line, "TL", tx_line);
  entry(out, e.tx_pwr, "TPD", tx_pwr);
  entry(out, e.tx_elev, "TEF", tx_elev);
  entry(out, e.rx_ant, "RA", rx_ant);
  entry(out, e.rx_line, "RL", rx_line);
  // A sensitivity in dBm is taken as minus its size, so 0 comes back as
  // -0, which shows as "-0.0"; the 0 dBm of 224000 uV is +0.
  if (e.rx_sens && rx_sens == 0 && !std::signbit(rx_sens)) {
    out += "RSU224000\n";
  } else {
    entry(out, e.rx_sens, "RSD", rx_sens);
  }
  entry(out, e.rx_elev, "REF", rx_elev);
  if (label[0] != '\0') {
    out += 'L';
    out += label;
    out += '\n';
  }
  bool t = terrain != terrain_kind::average;
  bool c = climate != climate_kind::temperate;
  bool r = rain_rate != 0;
  bool p = polarization != pol_kind::vertical;
  if (!t && !c && !r && !p) return;
  out += "A\n";
  if (t) out += terrain == terrain_kind::smooth ? "TS\n" : "TM\n";
  if (c) out += climate == climate_kind::humid ? "CH\n" : "CD\n";
  if (r) {
    out += 'R';
    number(out, rain_rate);
    out += '\n';
  }
  if (p) out += "PH\n";
  out += "\x1b\n";
}
