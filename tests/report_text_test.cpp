// Numbers and texts as the reports write them: the shortest decimal of a
// number, null for one without a decimal form, a text escaped as JSON
// needs it, whatever a key file's name or a label holds, and the drawing's
// fixed decimals.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "report/json.h"
#include "report/markup.h"
#include "report/number_text.h"
#include "session.h"

namespace {

// The texts are Python's repr of the same values (numpy's for the float),
// which is also the shortest that reads back.
TEST(report_numbers, shortest_decimals_and_null) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    report_number n;
    const char* text;
  } cases[] = {
      {null_number(), "null"},
      {single_number(0.95f), "0.95"},  // not 0.949999988
      {double_number(0.1 + 0.2), "0.30000000000000004"},
      {double_number(-2.5), "-2.5"},
      {truth_number(true), "true"},
      {truth_number(false), "false"},
      // No decimal form: null, never "inf" or "nan", which no JSON reader takes.
      {double_number(inf), "null"},
      {double_number(-inf), "null"},
      {double_number(nan), "null"},
      {single_number(std::numeric_limits<float>::infinity()), "null"},
  };
  for (const auto& c : cases) {
    std::string out = "=";
    append_number(out, c.n, "null");
    EXPECT_EQ(out, std::string("=") + c.text) << c.text;
  }
  std::string csv;
  append_number(csv, double_number(inf), "");
  EXPECT_EQ(csv, "");
}

// The drawing's and the page's numbers are printf's "%.*f" (the texts are
// Python's '%.*f' % (d, v), which rounds the exact binary value half to
// even as glibc does), save that nothing that rounds to zero has a sign.
TEST(markup_numbers, fixed_decimals_as_printf_without_a_minus_zero) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    int decimals;
    const char* text;
  } cases[] = {
      {0.125, 2, "0.12"},   // exactly half: to even
      {0.375, 2, "0.38"},   // exactly half: to even
      {2.675, 2, "2.67"},   // below half in binary
      {9.995, 2, "9.99"},   // below half in binary
      {-0.004, 2, "0.00"},  // printf's "-0.00"
      {-0.005, 2, "-0.01"},
      {-0.0, 2, "0.00"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-0.4, 0, "0"},  // printf's "-0"
      {1e20, 2, "100000000000000000000.00"},
      {-123456.785, 2, "-123456.79"},
      {3.14159, 6, "3.141590"},
      {inf, 2, "inf"},
      {-inf, 2, "-inf"},
  };
  for (const auto& c : cases) {
    std::string out = "=";
    append_fixed(out, c.v, c.decimals);
    EXPECT_EQ(out, std::string("=") + c.text) << c.v;
  }
}

// A quote and a backslash go after a backslash; a control code and DEL as
// \u00XX: RFC 8259 asks it of the codes below 0x20, and DEL is escaped too,
// so that a terminal showing the line acts on none of them. A label keeps
// DEL as typed; a key file's name may hold anything.
TEST(json_report, texts_are_escaped) {
  const struct {
    const char* label;
    const char* file;
    const char* json;
  } cases[] = {
      {"Studio", "plain.keys", R"("file":"plain.keys","label":"Studio")"},
      {R"(a"b\c)", R"(q"b\.keys)", R"("file":"q\"b\\.keys","label":"a\"b\\c")"},
      {"x", "a\rb\x01\x1f.keys", R"("file":"a\u000db\u0001\u001f.keys","label":"x")"},
      {"~\x7f", "del\x7f.keys", R"("file":"del\u007f.keys","label":"~\u007f")"},
      {"x", "caf\xc3\xa9.keys", "\"file\":\"caf\xc3\xa9.keys\",\"label\":\"x\""},  // UTF-8 as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const design d = mwtest::run(std::string("L") + c.label + "\n").d;
    std::string out;
    append_json(out, d, c.file);
    EXPECT_NE(out.find(c.json), std::string::npos) << out.substr(0, 120);
  }
}

}  // namespace
