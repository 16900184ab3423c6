// The screen template, drawn line by line from the top left. A line of 80
// characters fills its row and leaves the cursor at the start of the next;
// a lone newline leaves its row blank; the prompt line leaves the cursor on
// the command row; the last two lines are empty, so rows 24 and 25 are
// never drawn.
#include "screens/template.h"

#include "model/version.h"

namespace {

// Pads text with blanks to exactly 80 characters.
constexpr text_line row80(const char* text) {
  text_line l{};
  int i = 0;
  for (; text[i] != '\0'; ++i) l.s[i] = text[i];
  for (; i < 80; ++i) l.s[i] = ' ';
  l.s[80] = '\0';
  return l;
}

constexpr text_line plain(const char* text) {
  text_line l{};
  for (int i = 0; text[i] != '\0'; ++i) l.s[i] = text[i];
  return l;
}

// A row of the clearance table: its unit, then eleven empty cells.
constexpr text_line table_row(const char* unit) {
  text_line l{};
  l.s[0] = unit[0];
  l.s[1] = unit[1];
  l.s[2] = '|';
  for (int i = 3; i < 80; ++i) l.s[i] = (i - 2) % 7 == 0 ? '|' : ' ';
  return l;
}

constexpr text_line rule(char c) {
  text_line l = row80("   ");
  for (int i = 3; i < 79; ++i) l.s[i] = c;
  return l;
}

}  // namespace

const text_line scrn[scrn_lines] = {
    row80("MWPATH.C01 +++ Computer Aided Design For STL/Microwave Systems +++  "
          "mwpath " MWPATH_VERSION),
    plain("\n"),
    row80("  STL System:"),
    plain("\n"),
    row80("  -- TX -->                  Freq.  GHz:                 --> RX --"),
    row80("  Ant.  dB:                  Path km/mi:                 Ant.  dB:"),
    row80("  Line  dB:                  LOSS    dB:                 Line  dB:"),
    row80("  Tx dBm/W:                  Fade M. dB:                 Rx dB/uv:"),
    row80("  El. m/ft:                  Rcv dBm/uv:                 El. m/ft:"),
    plain("\n"),
    row80("  TX Elev. ---> (.6 fresnel =                 CLEAR K=1 Elevation) ---> RX Elev."),
    rule('-'),
    table_row("m "),
    table_row("ft"),
    rule('='),
    table_row("km"),
    table_row("mi"),
    rule('-'),
    row80("% |   0% |  10% |  20% |  30% |  40% |  50% |  60% |  70% |  80% |  90% | 100% |"),
    rule('-'),
    row80("   TX site -----> -----> -----> DISTANCE (km/mi/%) -----> -----> -----> RX site"),
    plain("\n"),
    plain("STL DATA = <F>req. <P>ath <T>x <R>x <C>lear-data <L>abel <H>elp <Q>uit: "),
    plain(""),
    plain(""),
};
