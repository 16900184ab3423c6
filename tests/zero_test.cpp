// A value kept that equals 0 is +0, however it came: typed as -0, a
// sensitivity's "minus its size" of 0, or a tiny negative number that
// rounds to 0 in single precision. A -0 shows as "-0.0", and W leaves out a
// rain rate of -0, which then comes back as none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/analysis.h"
#include "model/design.h"
#include "session.h"

namespace {

// Each entry beside one that stores +0 for certain (a typed 0, or 224000 uV,
// whose 20 log10(224000 / 224000) is +0): the value has no sign bit, and the
// whole screen is the same.
TEST(zero, every_value_equal_to_0_is_plus_0_and_shows_as_a_typed_0) {
  const struct {
    const char* keys;
    const char* plain;
    float design::*value;
  } cases[] = {
      {"TA-0\n", "TA0\n", &design::tx_ant},        {"TA-1e-50\n", "TA0\n", &design::tx_ant},
      {"TL-0\n", "TL0\n", &design::tx_line},       {"TPD-0\n", "TPD0\n", &design::tx_pwr},
      {"TEF-0\n", "TEF0\n", &design::tx_elev},     {"TEM-0\n", "TEM0\n", &design::tx_elev},
      {"RA-0\n", "RA0\n", &design::rx_ant},        {"RL-0\n", "RL0\n", &design::rx_line},
      {"RSD0\n", "RSU224000\n", &design::rx_sens}, {"RSD-0\n", "RSU224000\n", &design::rx_sens},
      {"REF-0\n", "REF0\n", &design::rx_elev},     {"REM-0\n", "REM0\n", &design::rx_elev},
      {"AR-0\n", "AR0\n", &design::rain_rate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    mwtest::outcome plain = mwtest::run(c.plain);
    ASSERT_EQ(plain.d.*c.value, 0.0f);
    ASSERT_FALSE(std::signbit(plain.d.*c.value));
    mwtest::outcome o = mwtest::run(c.keys);
    EXPECT_EQ(o.pauses, 0);  // accepted
    EXPECT_EQ(o.d.*c.value, 0.0f);
    EXPECT_FALSE(std::signbit(o.d.*c.value));
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(o.row(r), plain.row(r)) << r;
  }
}

}  // namespace
