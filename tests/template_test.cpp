// The screen as drawn at start-up, row by row; '|' marks column 80.
#include <gtest/gtest.h>

#include "session.h"

namespace {

const char* const start_screen[25] = {
    "MWPATH.C01 +++ Computer Aided Design For STL/Microwave Systems +++  mwpath 1.0  |",
    "                                                                                |",
    "  STL System:                                                        08/09/1991 |",
    "                                                                                |",
    "  -- TX -->                  Freq.  GHz:                 --> RX --              |",
    "  Ant.  dB:                  Path km/mi:                 Ant.  dB:              |",
    "  Line  dB:                  LOSS    dB:                 Line  dB:              |",
    "  Tx dBm/W:                  Fade M. dB:                 Rx dB/uv:              |",
    "  El. m/ft:                  Rcv dBm/uv:                 El. m/ft:              |",
    "                                                                                |",
    "  TX Elev. ---> (.6 fresnel =                 CLEAR K=1 Elevation) ---> RX Elev.|",
    "   ---------------------------------------------------------------------------- |",
    "m |      |      |      |      |      |      |      |      |      |      |      ||",
    "ft|      |      |      |      |      |      |      |      |      |      |      ||",
    "   ============================================================================ |",
    "km|      |      |      |      |      |      |      |      |      |      |      ||",
    "mi|      |      |      |      |      |      |      |      |      |      |      ||",
    "   ---------------------------------------------------------------------------- |",
    "% |   0% |  10% |  20% |  30% |  40% |  50% |  60% |  70% |  80% |  90% | 100% ||",
    "   ---------------------------------------------------------------------------- |",
    "   TX site -----> -----> -----> DISTANCE (km/mi/%) -----> -----> -----> RX site |",
    "                                                                                |",
    "STL DATA = <F>req. <P>ath <T>x <R>x <C>lear-data <L>abel <H>elp <Q>uit:         |",
    "                                                                                |",
    "                                                                                |",
};

TEST(template_screen, every_row_as_drawn_at_start_up) {
  mwtest::outcome o = mwtest::run("");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(o.row(r) + "|", start_screen[r - 1]) << "row " << r;
  EXPECT_EQ(o.screen.scrolls, 0);
}

TEST(template_screen, cursor_waits_after_the_prompt_and_is_shown) {
  mwtest::outcome o = mwtest::run("");
  EXPECT_EQ(o.screen.cx, 73);
  EXPECT_EQ(o.screen.cy, 23);
  EXPECT_TRUE(o.screen.cursor_on);
  EXPECT_EQ(o.bells, 1);  // the start-up bell
}

}  // namespace
