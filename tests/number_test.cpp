// The number reader: the decimal grammar of an entry line and nothing more.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/units.h"
#include "screens/number.h"

namespace {

struct number_case {
  std::string text;
  double value;
};

// Each line reads as its longest decimal prefix, or 0.
const number_case prefixes[] = {
    {"", 0},
    {"   12.5", 12.5},
    {"\t -3", -3},
    {"+7", 7},
    {"-.5", -0.5},
    {"5.", 5},
    {".", 0},
    {"-", 0},
    {"+", 0},
    {"-.", 0},
    {"1e", 1},
    {"1e+", 1},
    {"1e-", 1},
    {"2.5e2", 250},
    {"2.5E-2", 0.025},
    {"1e+3", 1000},
    {"1e3x", 1000},
    {".5e1", 5},
    {"e5", 0},
    {"12abc", 12},
    {"1.2.3", 1.2},
    {"1,5", 1},
    {" 1 2", 1},
    {"- 5", 0},
    {"--5", 0},
    {"inf", 0},
    {"-inf", 0},
    {"INF", 0},
    {"infinity", 0},
    {"nan", 0},
    {"NAN(1)", 0},
    {"0x10", 0},
    {"0x1p4", 0},
    {"-0x1p4", 0},
    {"0e999", 0},
    {"1e-999", 0},
    {"1e-50", 1e-50},
    {"0." + std::string(50, '0') + "1e51", 1},
    {std::string(125, '0') + "12.5", 12.5},  // 129 characters
    {"0." + std::string(126, '0') + "5", 5e-127},
};

TEST(read_number, takes_the_longest_decimal_prefix) {
  for (const number_case& c : prefixes) {
    typed_number n = read_number(c.text.c_str());
    EXPECT_DOUBLE_EQ(n.value, c.value) << '"' << c.text << '"';
    EXPECT_TRUE(n.fits) << '"' << c.text << '"';
  }
}

TEST(read_number, a_negative_zero_keeps_its_sign_as_a_decimal_conversion_does) {
  EXPECT_TRUE(std::signbit(read_number("-0").value));
  EXPECT_FALSE(std::signbit(read_number("-").value));
}

TEST(read_number, values_beyond_single_precision_do_not_fit) {
  for (const std::string& text :
       std::initializer_list<std::string>{"1e39", "-1e39", "1e999", "-1e999", "3.4028236e38",
                                          "1" + std::string(128, '0'),  // 129 digits
                                          "1" + std::string(400, '0') + "e-5"}) {
    typed_number n = read_number(text.c_str());
    EXPECT_FALSE(n.fits) << text;
    EXPECT_FALSE(std::isnan(n.value)) << text;
  }
  // The largest float and what rounds to it still fit.
  for (const char* text : {"3.4028234e38", "3.4028235e38", "-3.4028235e38", "3e38"}) {
    EXPECT_TRUE(read_number(text).fits) << text;
  }
}

TEST(read_number, a_tiny_value_fits_as_zero) {
  std::string text = "0." + std::string(400, '0') + "1e5";
  typed_number n = read_number(text.c_str());
  EXPECT_TRUE(n.fits);
  EXPECT_EQ(n.value, 0);
}

TEST(to_single, rounds_and_saturates_to_infinity) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(to_single(0.1), 0.1f);
  EXPECT_EQ(to_single(1e39), inf);
  EXPECT_EQ(to_single(-1e39), -inf);
  EXPECT_EQ(to_single(3.4028235e38), std::numeric_limits<float>::max());
  EXPECT_TRUE(std::isnan(to_single(std::nan(""))));
}

}  // namespace
