// The error line: each message as shown, its sounds and its pause.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/headless.h"
#include "screens/error_line.h"
#include "screens/template.h"

namespace {

std::string row_text(int r) {
  std::string s;
  for (const con::cell& c : con::screen().cells[r - 1]) s += static_cast<char>(c.ch);
  return s;
}

class error_line : public ::testing::Test {
 protected:
  void SetUp() override {
    con::reset();
    con::use_backend(keys_);
    keys_.on_pause = [this] {
      shown_ = row_text(23);
      cursor_hidden_ = !con::screen().cursor_on;
    };
  }
  con::headless keys_;
  std::string shown_;
  bool cursor_hidden_ = false;
};

TEST_F(error_line, every_message_is_shown_after_its_prefix) {
  for (int er = 0; er < err::count; ++er) {
    con::gotoxy(1, 23);
    con::cputs("leftover text of the prompt");
    data_err(er);
    std::string expect = "DATA ERROR: " + std::string(err_msg[er]);
    EXPECT_EQ(shown_.substr(0, std::min<size_t>(expect.size(), 80)), expect.substr(0, 80)) << er;
    if (expect.size() < 80) {
      EXPECT_EQ(shown_.substr(expect.size()), std::string(80 - expect.size(), ' ')) << er;
    }
    EXPECT_TRUE(cursor_hidden_) << er;
    EXPECT_TRUE(con::screen().cursor_on) << er;
  }
  EXPECT_EQ(keys_.bells(), err::count);
  EXPECT_EQ(keys_.pauses(), err::count);
  EXPECT_EQ(keys_.paused_ms(), 1500LL * err::count);  // each up for a second and a half
}

TEST_F(error_line, messages_3_and_9_fill_the_row_exactly) {
  for (int er : {err::path_range, err::tx_elev_unit}) {
    EXPECT_EQ(12 + std::string(err_msg[er]).size(), 80u) << er;
    con::clrscr();
    data_err(er);
    EXPECT_EQ(shown_.back(), '.');
    EXPECT_EQ(row_text(24), std::string(80, ' ')) << er;
  }
}

TEST_F(error_line, message_16_wraps_its_full_stop_to_row_24_and_it_stays) {
  data_err(err::rx_elev_unit);
  EXPECT_EQ(row_text(24), "." + std::string(79, ' '));
  EXPECT_EQ(con::screen().scrolls, 0);
}

TEST_F(error_line, messages_are_as_tabled) {
  EXPECT_STREQ(err_msg[err::freq_range], "ENTER a FREQuency between 0.45 gHz and 23 gHz.");
  EXPECT_STREQ(err_msg[err::tx_pwr_range],
               "ENTER a TX POWER between -10 and +50 dBm or .0001 and 100 watts.");
  EXPECT_STREQ(err_msg[err::rx_sens_range],
               "ENTER a RX SENS. between -167 and 0 dBm or .001 and 224000 uv.");
  EXPECT_STREQ(err_msg[err::rx_elev_range],
               "ENTER a RX Ant. ELEVATION between 0 and 2000 m., or 0 and 6562 ft.");
  for (int er = 0; er < err::count; ++er) EXPECT_LE(std::string(err_msg[er]).size(), 79u) << er;
}

}  // namespace
