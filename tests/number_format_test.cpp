// The console's number formatter against the C library's snprintf, whose
// text it must give character for character: worked cases, then sweeps of
// every format the screens use over random values, exact ties, near ties
// and the values at the edges of the double, then the whole texts of the
// screens, snprintf's cut, and the formats it leaves to the C library.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "console/number_format.h"

namespace {

// ===== Helpers =====

// Both texts for any format, checked by neither compiler nor formatter, so
// that formats outside the subset can be handed to both.
std::string c_text(const char* fmt, ...) {
  char buf[4096];
  std::va_list args;
  va_start(args, fmt);
  int n = std::vsnprintf(buf, sizeof buf, fmt, args);
  va_end(args);
  return n < 0 ? "<error>" : std::string(buf);
}

std::string our_text(const char* fmt, ...) {
  char buf[4096];
  std::va_list args;
  va_start(args, fmt);
  int n = con::vformat(buf, sizeof buf, fmt, args);
  va_end(args);
  return n < 0 ? "<error>" : std::string(buf);
}

std::string describe(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a (%.17g)", v, v);
  return text;
}

// Compares many conversions, keeping the first few differences to show.
class compare {
 public:
  ~compare() {
    EXPECT_EQ(wrong_, 0u) << wrong_ << " of " << checked_ << " texts differ from printf's:\n"
                          << shown_;
  }
  compare() = default;
  compare(const compare&) = delete;
  compare& operator=(const compare&) = delete;

  // One double through con::format.
  void fixed(const char* fmt, double v) {
    char want[512];
    char got[512];
    int wn = std::snprintf(want, sizeof want, fmt, v);
    int gn = con::format(got, sizeof got, fmt, v);
    check(wn == gn && std::strcmp(want, got) == 0, fmt, describe(v), want, got);
  }
  // One double through con::format with the precision as an argument.
  void fixed_star(const char* fmt, int precision, double v) {
    char want[512];
    char got[512];
    int wn = std::snprintf(want, sizeof want, fmt, precision, v);
    int gn = con::format(got, sizeof got, fmt, precision, v);
    check(wn == gn && std::strcmp(want, got) == 0, fmt,
          describe(v) + " at " + std::to_string(precision), want, got);
  }
  void integer(const char* fmt, int v) {
    char want[64];
    char got[64];
    int wn = std::snprintf(want, sizeof want, fmt, v);
    int gn = con::format(got, sizeof got, fmt, v);
    check(wn == gn && std::strcmp(want, got) == 0, fmt, std::to_string(v), want, got);
  }
  void check(bool same, const std::string& fmt, const std::string& what, const std::string& want,
             const std::string& got) {
    ++checked_;
    if (same) return;
    if (++wrong_ <= 20)
      shown_ += "  \"" + fmt + "\" of " + what + ": \"" + want + "\" and \"" + got + "\"\n";
  }

 private:
  std::size_t checked_ = 0;
  std::size_t wrong_ = 0;
  std::string shown_;
};

double from_bits(std::uint64_t b) {
  return std::bit_cast<double>(b);
}

// The edges of the double, both signs: zero, subnormals, the powers of two
// where the formatter changes its method, the largest values, inf and nan.
std::vector<double> edge_values() {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> v = {0.0,
                           std::numeric_limits<double>::denorm_min(),
                           3 * std::numeric_limits<double>::denorm_min(),
                           from_bits(0x000fffffffffffffULL),  // the largest subnormal
                           DBL_MIN,
                           DBL_EPSILON,
                           0x1p-60,
                           0x1p-64,
                           0x1p-65,
                           0x1p-118,
                           0x1p52,
                           0x1p53,
                           0x1p53 + 2,
                           0x1p63,
                           0x1p64 - 2048,  // the largest below 2^64
                           0x1p64,
                           0x1p64 + 4096,
                           1e19,
                           1e20,
                           1e22,
                           1e23,
                           0x1p100,
                           1e300,
                           DBL_MAX,
                           inf,
                           nan,
                           from_bits(0x7ff0000000000001ULL)};  // a signalling payload
  for (std::size_t i = 0, n = v.size(); i < n; ++i) v.push_back(-v[i]);
  return v;
}

// ===== Worked cases =====

struct worked {
  const char* fmt;
  double v;
  const char* text;
};

// The exact binary value rounded half to even, worked in Python's exact
// decimals by tests/reference/number_format.py (not by any printf).
const worked worked_cases[] = {
    {"%.1f", 11515.25, "11515.2"},
    {"%.1f", 11515.35, "11515.4"},
    {"%.2f", 0.125, "0.12"},
    {"%.2f", 0.375, "0.38"},
    {"%.2f", 2.675, "2.67"},
    {"%.0f", 0.5, "0"},
    {"%.0f", 1.5, "2"},
    {"%.0f", 2.5, "2"},
    {"%6.1f", 0.05, "   0.1"},
    {"%6.1f", 0.35, "   0.3"},
    {"%6.1f", -0.0, "  -0.0"},
    {"%6.1f", -0.04, "  -0.0"},
    {"%6.1f", -84.83, " -84.8"},
    {"%6.1f", 1234567.0, "1234567.0"},
    {"%6.3f", 0.9500000000000001, " 0.950"},
    {"%9.6f", 5e-7, " 0.000000"},
    {"%10.6f", 99.9999995, "100.000000"},
    {"%8.1f", 525959.95, "525959.9"},
    {"%6.0f", -0.5, "    -0"},
    {"%.2f", 0x1p70, "1180591620717411303424.00"},
    {"%.0f", 1e23, "99999999999999991611392"},
    {"%.3f", 5e-324, "0.000"},
    {"%.19f", 0.1, "0.1000000000000000056"},
    {"%.25f", 0.1, "0.1000000000000000055511151"},
};

// Infinities and NaNs as the C library spells them: padded with blanks even
// under '0', the sign of a NaN shown like any other.
const worked not_finite_cases[] = {
    {"%6.1f", HUGE_VAL, "   inf"},  {"%6.1f", -HUGE_VAL, "  -inf"}, {"%-6.1f", -HUGE_VAL, "-inf  "},
    {"%06.1f", HUGE_VAL, "   inf"}, {"%+6.1f", HUGE_VAL, "  +inf"}, {"%6.1f", NAN, "   nan"},
    {"%6.1f", -NAN, "  -nan"},      {"% .3f", NAN, " nan"},         {"%2f", NAN, "nan"},
};

TEST(number_format, worked_cases_and_printf_agree) {
  for (const worked& w : worked_cases) {
    EXPECT_EQ(our_text(w.fmt, w.v), w.text) << w.fmt << " of " << describe(w.v);
    EXPECT_EQ(c_text(w.fmt, w.v), w.text) << w.fmt << " of " << describe(w.v);
  }
  for (const worked& w : not_finite_cases) {
    EXPECT_EQ(our_text(w.fmt, w.v), w.text) << w.fmt << " of " << describe(w.v);
    EXPECT_EQ(c_text(w.fmt, w.v), w.text) << w.fmt << " of " << describe(w.v);
  }
}

// ===== The screens' formats, swept =====

struct screen_format {
  const char* fmt;
  int precision;  // its decimals
  double range;   // the size of the values the screens print with it
};

// Every format of one double the program prints with, at the size of its
// values on the screens.
const screen_format screen_formats[] = {
    {"%6.1f", 1, 1000},
    {"|%6.1f", 1, 10000},
    {"%6.3f", 3, 30},
    {"%9.6f", 6, 100},
    {" %9.6f", 6, 100},
    {"<%9.6f", 6, 100},
    {"%10.6f", 6, 100},
    {"%8.1f", 1, 525960},
    {" %8.1f", 1, 525960},
    {"<%8.1f", 1, 525960},
    {">%8.1f", 1, 525960},
    {"%7.3f", 3, 100},
    {"%6.2f", 2, 1000},
    {"%5.1f", 1, 1000},
    {" %5.1f", 1, 1000},
    {"%4.2f", 2, 10},
    {"%5.3f", 3, 10},
    {"%6.0f", 0, 1e6},
    {"a = %4.2f", 2, 10},
    {"b = %5.3f", 3, 10},
    {"%5.1f mm/h", 1, 200},
    {"Specific loss:  %7.3f dB/km", 3, 100},
    {"Effective path:  %6.2f km", 2, 100},
    {"A0.01 dB: %6.1f", 1, 500},
};

// An exact tie at p decimals: an integer and an odd number of 2^-(p+1),
// whose decimal expansion ends in a 5 at decimal p + 1.
double exact_tie(std::mt19937_64& rng, int p, double range) {
  int bits = p + 1;
  double whole = std::floor(std::uniform_real_distribution<double>(0, range)(rng));
  // Below 2^53 the sum is exact: the integer leaves room for the bits.
  while (whole >= std::ldexp(1.0, 52 - bits)) whole = std::floor(whole / 2);
  std::uint64_t odd = (rng() % (1ULL << p)) * 2 + 1;
  return whole + std::ldexp(static_cast<double>(odd), -bits);
}

// The double nearest a decimal tie at p decimals, as a typed number is held.
double decimal_tie(std::mt19937_64& rng, int p, double range) {
  char text[64];
  double whole = std::floor(std::uniform_real_distribution<double>(0, range)(rng));
  std::uint64_t frac = rng() % static_cast<std::uint64_t>(std::pow(10.0, p));
  std::snprintf(text, sizeof text, "%.0f.%0*llu5", whole, p, static_cast<unsigned long long>(frac));
  return std::strtod(text, nullptr);
}

// v, and its neighbours on both sides, with both signs.
template <class F>
void around(double v, F each) {
  for (double u : {v, std::nextafter(v, -HUGE_VAL), std::nextafter(v, HUGE_VAL)}) {
    each(u);
    each(-u);
  }
}

// The same values for the formats with the precision as an argument.
template <class F>
void sweep_values(std::mt19937_64& rng, int p, double range, F each) {
  // Random values over the field's range and far beyond it, as doubles and
  // as the single-precision values the link data hold.
  for (double r : {range, range * 10, range * 1e4, 1.0, 1e-3, 1e9, 1e15, 1e19, 1e25}) {
    std::uniform_real_distribution<double> d(-r, r);
    for (int i = 0; i < 1500; ++i) each(d(rng));
    for (int i = 0; i < 500; ++i) each(static_cast<double>(static_cast<float>(d(rng))));
  }
  for (int i = 0; i < 1500; ++i) around(exact_tie(rng, p, range), each);
  for (int i = 0; i < 300; ++i) around(exact_tie(rng, p, 0x1p52), each);
  for (int i = 0; i < 1500; ++i) around(decimal_tie(rng, p, range), each);
  // Any bit pattern: every exponent, subnormals, the largest, NaN payloads.
  for (int i = 0; i < 300; ++i) each(from_bits(rng()));
  for (double v : edge_values()) around(v, each);
}

TEST(number_format, the_screens_formats_print_as_printf) {
  std::mt19937_64 rng(20240521);
  compare c;
  for (const screen_format& f : screen_formats) {
    ASSERT_TRUE(con::format_is_exact(f.fmt)) << f.fmt;
    sweep_values(rng, f.precision, f.range, [&](double v) { c.fixed(f.fmt, v); });
  }
}

// "%6.*f" with the decimals the screens ask for, 0 to 4, and those around.
TEST(number_format, precision_as_an_argument_prints_as_printf) {
  std::mt19937_64 rng(7);
  compare c;
  ASSERT_TRUE(con::format_is_exact("%6.*f"));
  for (int p : {0, 1, 2, 3, 4, 5, -1, -7}) {  // a negative one counts as none: 6
    int ties = p < 0 ? 6 : p;
    sweep_values(rng, ties, 1e4, [&](double v) { c.fixed_star("%6.*f", p, v); });
  }
}

// ===== Flags, widths and precisions =====

struct flag_set {
  const char* text;
  con::num_flags flags;
};

const flag_set flag_sets[] = {
    {"", {}},
    {"-", {.left = true}},
    {"0", {.zero = true}},
    {"+", {.plus = true}},
    {" ", {.space = true}},
    {"-0", {.left = true, .zero = true}},
    {"+0", {.zero = true, .plus = true}},
    {" 0", {.zero = true, .space = true}},
    {"-+", {.left = true, .plus = true}},
    {"+ ", {.plus = true, .space = true}},
    {"- 0", {.left = true, .zero = true, .space = true}},
};

// Every flag, width and precision through both calls, format and
// format_fixed, over fewer values: each precision's ties and random values
// of every size, the long precisions that go the slow way included.
TEST(number_format, flags_widths_and_precisions_print_as_printf) {
  std::mt19937_64 rng(99);
  compare c;
  for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 15, 17, 18, 19, 20, 21, 30, 60}) {
    std::vector<double> values;
    for (int i = 0; i < 25; ++i)
      around(exact_tie(rng, p < 52 ? p : 51, 1e6), [&](double v) { values.push_back(v); });
    for (int i = 0; i < 25; ++i)
      around(decimal_tie(rng, p < 15 ? p : 15, 1e4), [&](double v) { values.push_back(v); });
    for (double r : {1e-6, 1.0, 1e3, 1e12, 1e19, 1e30}) {
      std::uniform_real_distribution<double> d(-r, r);
      for (int i = 0; i < 20; ++i) values.push_back(d(rng));
    }
    for (int i = 0; i < 20; ++i) values.push_back(from_bits(rng()));
    for (double v : edge_values()) values.push_back(v);
    for (const flag_set& fs : flag_sets) {
      for (int width : {0, 1, 6, 12, 40, 70}) {
        char fmt[32];
        char star[32];  // the width as an argument, negative for '-'
        std::snprintf(fmt, sizeof fmt, "%%%s%d.%df", fs.text, width, p);
        std::snprintf(star, sizeof star, "%%%s*.%df", fs.text, p);
        for (double v : values) {
          c.fixed(fmt, v);
          char want[512];
          char got[512];
          std::snprintf(want, sizeof want, fmt, v);
          con::format_fixed(got, sizeof got, v, width, p, fs.flags);
          c.check(std::strcmp(want, got) == 0, std::string("format_fixed ") + fmt, describe(v),
                  want, got);
          std::snprintf(want, sizeof want, star, -width, v);
          con::format_fixed(got, sizeof got, v, -width, p, fs.flags);
          c.check(std::strcmp(want, got) == 0, std::string("format_fixed, width -") + fmt,
                  describe(v), want, got);
        }
      }
    }
  }
  // No precision is 6; a precision of 0 drops the point.
  for (double v : edge_values()) {
    c.fixed("%f", v);
    c.fixed("%lf", v);
    c.fixed("%.f", v);
    c.fixed("%12f", v);
  }
}

// Precisions past every decimal a double has, where only zeros follow.
TEST(number_format, very_long_precisions_print_as_printf) {
  std::mt19937_64 rng(5);
  std::vector<double> values = edge_values();
  for (int i = 0; i < 40; ++i) values.push_back(from_bits(rng()));
  for (int p : {100, 767, 1073, 1074, 1075, 1100, 1500}) {
    char fmt[32];
    std::snprintf(fmt, sizeof fmt, "%%.%df", p);
    for (double v : values)
      EXPECT_EQ(our_text(fmt, v), c_text(fmt, v)) << fmt << " " << describe(v);
  }
}

TEST(number_format, integers_print_as_printf) {
  std::mt19937_64 rng(3);
  std::vector<int> values = {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1};
  for (int v = -1200; v <= 1200; ++v) values.push_back(v);
  for (int i = 0; i < 3000; ++i)
    values.push_back(static_cast<int>(static_cast<std::uint32_t>(rng())));
  compare c;
  ASSERT_TRUE(con::format_is_exact("%02d"));
  for (const char* fmt :
       {"%02d", "%d",    "%i",     "%5d",    "%-5d", "%+d",   "% d",   "%05d",  "%+05d", "%-05d",
        "%.3d", "%8.3d", "%-8.3d", "%08.3d", "%.0d", "%+.0d", "%5.0d", "%.12d", "%012d", "%1d"}) {
    for (int v : values) c.integer(fmt, v);
  }
  for (const flag_set& fs : flag_sets) {
    for (int width : {0, 2, 5, 13}) {
      for (int p : {-1, 0, 1, 3, 11}) {
        char fmt[32];
        if (p < 0) {
          std::snprintf(fmt, sizeof fmt, "%%%s%dd", fs.text, width);
        } else {
          std::snprintf(fmt, sizeof fmt, "%%%s%d.%dd", fs.text, width, p);
        }
        for (int i = 0; i < 200; ++i) {
          int v = values[rng() % values.size()];
          char want[64];
          char got[64];
          std::snprintf(want, sizeof want, fmt, v);
          con::format_int(got, sizeof got, v, width, fs.flags, p);
          c.check(std::strcmp(want, got) == 0, std::string("format_int ") + fmt, std::to_string(v),
                  want, got);
        }
      }
    }
  }
}

// ===== The screens' whole texts =====

TEST(number_format, the_screens_texts_print_as_printf) {
  std::mt19937_64 rng(11);
  auto any = [&](double r) { return std::uniform_real_distribution<double>(-r, r)(rng); };
  auto tie = [&](int p, double r) {
    double v = exact_tie(rng, p, r);
    return rng() % 2 != 0 ? v : -v;
  };
  const std::string labels[] = {"", "Studio to transmitter", std::string(50, 'x'),
                                std::string(60, 'y') + "z", "\xb0\xb1\xb2 high codes"};
  const char* ends[] = {"TX", "RX", "", "a long end name"};
  for (int i = 0; i < 20000; ++i) {
    double a = i % 3 == 0 ? tie(1, 1e3) : any(1e3);
    double b = i % 5 == 0 ? tie(6, 100) : any(100);
    double m = i % 7 == 0 ? tie(1, 525960) : any(600000);
    int p = static_cast<int>(rng() % 5);
    const std::string& label = labels[rng() % std::size(labels)];
    const char* end = ends[rng() % std::size(ends)];
    auto same = [&](const std::string& ours, const std::string& theirs) {
      ASSERT_EQ(ours, theirs) << "values " << describe(a) << " " << describe(b) << " "
                              << describe(m);
    };
    same(our_text("EIRP%6.1f dBm%6.1f dBW Total %9.6f %% %8.1f min/yr  Avail.%10.6f %%", a, a - 30,
                  b, m, 100 - b),
         c_text("EIRP%6.1f dBm%6.1f dBW Total %9.6f %% %8.1f min/yr  Avail.%10.6f %%", a, a - 30, b,
                m, 100 - b));
    same(our_text("%6.1f/%6.*f", a, p, b), c_text("%6.1f/%6.*f", a, p, b));
    same(our_text("%6.1fm/%6.1fft", a * 0.3048, a), c_text("%6.1fm/%6.1fft", a * 0.3048, a));
    same(our_text(" %5.1f/%5.1f", a * 1.609344, a), c_text(" %5.1f/%5.1f", a * 1.609344, a));
    same(our_text("%9.6f %% %8.1f min/yr", b, m), c_text("%9.6f %% %8.1f min/yr", b, m));
    same(our_text("A0.01 dB: %6.1f   A0.001 dB: %6.1f", a, b),
         c_text("A0.01 dB: %6.1f   A0.001 dB: %6.1f", a, b));
    same(our_text("%s %5.1f ft %4.2f m beam %5.1f deg", end, a, b, m),
         c_text("%s %5.1f ft %4.2f m beam %5.1f deg", end, a, b, m));
    same(our_text("%-*s", 42, label.c_str()), c_text("%-*s", 42, label.c_str()));
    same(our_text("%-50.50s", label.c_str()), c_text("%-50.50s", label.c_str()));
    same(our_text("%50.50s", label.c_str()), c_text("%50.50s", label.c_str()));
    int d = static_cast<int>(rng() % 40);
    same(our_text("%02d/%02d/%02d", d % 13, d, 1990 + d),
         c_text("%02d/%02d/%02d", d % 13, d, 1990 + d));
  }
  for (const char* fmt :
       {"EIRP%6.1f dBm%6.1f dBW Total %9.6f %% %8.1f min/yr  Avail.%10.6f %%", "%6.1f/%6.*f",
        "%6.1fm/%6.1fft", " %5.1f/%5.1f", "%9.6f %% %8.1f min/yr",
        "A0.01 dB: %6.1f   A0.001 dB: %6.1f", "%s %5.1f ft %4.2f m beam %5.1f deg", "%-*s",
        "%-50.50s", "%50.50s", "%02d/%02d/%02d", "%10s", "%-11s", "%-10s", "%s",
        "Outage %s %% %s min/yr", "%s no dish: no antenna gain   "})
    EXPECT_TRUE(con::format_is_exact(fmt)) << fmt;
}

TEST(number_format, strings_characters_and_percent_print_as_printf) {
  const std::string long_text(70, 'q');
  const char* texts[] = {"", "a", "> 1", "Rolling", "Dry", "Horizontal", long_text.c_str()};
  for (const char* t : texts) {
    for (const char* fmt :
         {"%s", "%10s", "%-11s", "%-10s", "%.0s", "%.3s", "%-6.2s", "%3s|", "[%s][%s]", "%%%s%%"}) {
      EXPECT_EQ(our_text(fmt, t, t), c_text(fmt, t, t)) << fmt << " of \"" << t << "\"";
    }
    for (int w : {-20, -1, 0, 5, 42}) {
      EXPECT_EQ(our_text("%-*s|", w, t), c_text("%-*s|", w, t)) << w;
      EXPECT_EQ(our_text("%*s|", w, t), c_text("%*s|", w, t)) << w;
      EXPECT_EQ(our_text("%.*s|", w, t), c_text("%.*s|", w, t)) << w;
    }
  }
  for (int ch : {65, 32, 0xb0, 0x1ff, -1}) {
    for (const char* fmt : {"%c", "%3c", "%-3c|", "x%cy"})
      EXPECT_EQ(our_text(fmt, ch), c_text(fmt, ch)) << fmt << " of " << ch;
  }
  EXPECT_EQ(our_text("100%% sure %5.1f%%", 99.95), c_text("100%% sure %5.1f%%", 99.95));
  EXPECT_EQ(our_text(""), "");
}

// ===== snprintf's contract =====

// Any size, 0 included, writes the text cut to size - 1 and its '\0', never
// a byte more, and returns the whole length.
TEST(number_format, cuts_like_snprintf_and_always_terminates) {
  struct call {
    const char* what;
    std::string text;
    int (*write)(char*, std::size_t);
  };
  const call calls[] = {
      {"format", "EIRP  43.0 dBm  13.0 dBW Total  0.000123 %      0.6 min/yr  Avail. 99.999877 %",
       [](char* b, std::size_t n) {
         return con::format(b, n,
                            "EIRP%6.1f dBm%6.1f dBW Total %9.6f %% %8.1f min/yr  Avail.%10.6f %%",
                            43.0, 13.0, 0.000123, 0.6, 99.999877);
       }},
      {"format, long", std::string(300, ' ') + "-1.50",
       [](char* b, std::size_t n) { return con::format(b, n, "%305.2f", -1.5); }},
      {"format, large", "1180591620717411303424.0",
       [](char* b, std::size_t n) { return con::format(b, n, "%.1f", 0x1p70); }},
      {"format, fallback", "1.5e+03",
       [](char* b, std::size_t n) { return con::format(b, n, "%.1e", 1500.0); }},
      {"format_fixed", "   -0.0",
       [](char* b, std::size_t n) { return con::format_fixed(b, n, -0.0, 7, 1); }},
      {"format_fixed, inf", "inf   ",
       [](char* b, std::size_t n) {
         return con::format_fixed(b, n, HUGE_VAL, 6, 1, {.left = true});
       }},
      {"format_int", "-0042",
       [](char* b, std::size_t n) { return con::format_int(b, n, -42, 5, {.zero = true}); }},
  };
  for (const call& c : calls) {
    const auto len = c.text.size();
    EXPECT_EQ(c.write(nullptr, 0), static_cast<int>(len)) << c.what;
    for (std::size_t size = 0; size <= len + 2; ++size) {
      std::string buf(len + 8, '#');
      ASSERT_EQ(c.write(buf.data(), size), static_cast<int>(len)) << c.what << " size " << size;
      if (size == 0) {
        EXPECT_EQ(buf, std::string(len + 8, '#')) << c.what;
        continue;
      }
      std::size_t kept = size - 1 < len ? size - 1 : len;
      EXPECT_EQ(buf.substr(0, kept), c.text.substr(0, kept)) << c.what << " size " << size;
      EXPECT_EQ(buf[kept], '\0') << c.what << " size " << size;
      EXPECT_EQ(buf.substr(kept + 1), std::string(len + 8 - kept - 1, '#'))
          << c.what << " size " << size;
    }
  }
  // A text longer than an int can count is snprintf's error, -1. (Not
  // compared with the C library, which would write it all out first.)
  char buf[8];
  EXPECT_EQ(con::format_fixed(buf, sizeof buf, 1.0, INT_MAX, INT_MAX), -1);
  EXPECT_EQ(con::format_int(buf, sizeof buf, -1, 0, {}, INT_MAX),
            -1);  // the sign and INT_MAX digits
}

// ===== What is left to the C library =====

// Whatever the formatter does not do itself gives printf's text all the
// same, through the C library: other conversions, length modifiers, '#',
// grouping, positional arguments, a null string, '0' on a string.
TEST(number_format, other_formats_are_left_to_printf) {
  for (const char* fmt : {"%g", "%e", "%.3e", "%F", "%a", "%#.0f", "%'.1f", "%Lf", "%1$f"}) {
    EXPECT_FALSE(con::format_is_exact(fmt)) << fmt;
    if (std::strcmp(fmt, "%Lf") == 0) {
      EXPECT_EQ(our_text(fmt, 1234.5L), c_text(fmt, 1234.5L));
      continue;
    }
    for (double v : {1234.5, -0.0, 1e300, HUGE_VAL})
      EXPECT_EQ(our_text(fmt, v), c_text(fmt, v)) << fmt << " of " << describe(v);
  }
  for (const char* fmt : {"%x", "%u", "%o", "%ld", "%hd", "%zu", "%'d", "%*1$d", "%1$d"}) {
    EXPECT_FALSE(con::format_is_exact(fmt)) << fmt;
    EXPECT_EQ(our_text(fmt, 123456L), c_text(fmt, 123456L)) << fmt;
  }
  const char* none = nullptr;
  EXPECT_EQ(our_text("[%s]", none), c_text("[%s]", none));
  EXPECT_EQ(our_text("[%05s]", "ab"), c_text("[%05s]", "ab"));
  // A width past INT_MAX is an error there, as it is in printf.
  EXPECT_EQ(our_text("%99999999999d", 1), c_text("%99999999999d", 1));
  // What went before the conversion it cannot do is written again, not twice.
  EXPECT_EQ(our_text("%6.1f and %g", 2.25, 1e-5), c_text("%6.1f and %g", 2.25, 1e-5));
}

}  // namespace
