// The command loop: dispatch, the prompt redraw and its bell, clear and quit.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "model/design.h"
#include "screens/fields.h"
#include "screens/template.h"
#include "session.h"

namespace {

using std::string_literals::operator""s;

const std::string prompt =
    "STL DATA = <F>req. <P>ath <T>x <R>x <C>lear-data <L>abel <H>elp <Q>uit: ";

TEST(command_loop, any_other_key_redraws_the_prompt_with_a_bell) {
  for (const char* keys : {"x", "9", " ", "\x1b", "\x7f"}) {
    mwtest::outcome o = mwtest::run(keys);
    EXPECT_EQ(o.bells, 2) << keys;  // start-up, then the redraw
    EXPECT_EQ(o.row(23), prompt + std::string(8, ' ')) << keys;
    EXPECT_EQ(o.screen.cx, 73);
    EXPECT_FALSE(o.quit);
  }
}

TEST(command_loop, every_key_ends_with_one_prompt_bell) {
  mwtest::outcome o = mwtest::run("abxyz");
  EXPECT_EQ(o.bells, 6);
}

TEST(command_loop, q_clears_the_screen_and_ends_with_status_0) {
  for (const std::string& keys : {"Q"s, "q"s, "\0Q"s, "x\0Q"s}) {
    mwtest::outcome o = mwtest::run(keys);
    EXPECT_TRUE(o.quit) << keys;
    EXPECT_EQ(o.status, 0);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(o.row(r), std::string(80, ' ')) << r;
  }
}

TEST(command_loop, keys_after_q_are_never_read) {
  mwtest::outcome o = mwtest::run("QF");
  EXPECT_TRUE(o.quit);
}

TEST(command_loop, a_key_without_a_character_redraws_then_dispatches_its_scan_code) {
  // Left (75, "K") is no command: two redraws, one for each code.
  mwtest::outcome o = mwtest::run("\0K"s);
  EXPECT_EQ(o.bells, 3);
  EXPECT_EQ(o.row(23), prompt + std::string(8, ' '));
}

TEST(command_loop, v_shows_the_version_on_the_error_line) {
  std::string line = mwtest::error_line_during("V");
  EXPECT_EQ(line.substr(0, 50), "DATA ERROR: MWPATH.C01  last updated/edit: 8/9/91 ");
  mwtest::outcome o = mwtest::run("v");
  EXPECT_EQ(o.pauses, 1);
  EXPECT_EQ(o.paused_ms, 1500);  // long enough to read
  EXPECT_EQ(o.bells, 3);         // start-up, error sound, prompt
  EXPECT_EQ(o.row(23), prompt + std::string(8, ' '));
}

// C after a whole link: the screen is the fresh one, row by row, and the
// data is forgotten too, so a frequency alone then fills no result field.
TEST(command_loop, c_redraws_the_template_and_forgets_the_link_data) {
  const std::string link =
      "F2\nPK30\nTA20\nTL2\nTPW5\nTEM100\nRA25\nRL1.5\nRSD85\nREF500\nLStudio\n";
  mwtest::outcome fresh = mwtest::run("");
  mwtest::outcome o = mwtest::run(link + "C");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(o.row(r), fresh.row(r)) << r;
  EXPECT_EQ(o.screen.cx, 73);
  EXPECT_EQ(o.screen.cy, 23);
  EXPECT_TRUE(o.screen.cursor_on);

  mwtest::outcome f = mwtest::run(link + "cF2\n");
  EXPECT_EQ(f.at(frq_field.x, frq_field.y, 6), " 2.000");
  for (int r = 1; r <= 22; ++r) {
    if (r == frq_field.y) continue;
    EXPECT_EQ(f.row(r), fresh.row(r)) << r;
  }
  EXPECT_EQ(f.d.frq, 2.0f);
  EXPECT_EQ(f.d.path, 0);
  EXPECT_EQ(f.d.tx_pwr, 0);
  EXPECT_TRUE(mwtest::run(link + "C").d == design{});
}

TEST(command_loop, the_link_data_starts_at_zero) {
  mwtest::outcome o = mwtest::run("");
  EXPECT_EQ(o.d.frq, 0);
  EXPECT_EQ(o.d.rx_sens, 0);
  EXPECT_TRUE(o.d == design{});
}

// The template leaves the cursor where the command row's constants say.
TEST(command_loop, the_template_ends_at_the_command_row) {
  con::reset();
  for (const text_line& line : scrn) con::cputs(line.s);
  EXPECT_EQ(con::wherex(), x);
  EXPECT_EQ(con::wherey(), y);
}

}  // namespace
