// The decimal grammar is checked here by hand so that no library rule
// (locale, hexadecimal, inf and nan spellings) can widen it; only the text
// already known to be decimal is handed to std::from_chars.
#include "screens/number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/units.h"

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_blank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

const char* skip_digits(const char* p) {
  while (is_digit(*p)) ++p;
  return p;
}

// The decimal exponent of the first non-zero digit of the mantissa [p, end),
// before the exponent part is added; used only to tell an overflow from an
// underflow, so the mantissa is known to hold a non-zero digit.
long lead_exponent(const char* p, const char* point, const char* end) {
  for (const char* q = p; q < end; ++q) {
    if (*q == '.' || *q == '0') continue;
    return q < point ? static_cast<long>(point - q) - 1 : -static_cast<long>(q - point);
  }
  return 0;
}

// The exponent digits, held to a bound far beyond any double so that a
// very long exponent cannot overflow the count.
long exponent_value(const char* p, const char* end) {
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long e = 0;
  for (; p < end; ++p) {
    if (e < 100000) e = e * 10 + (*p - '0');
  }
  return negative ? -e : e;
}

}  // namespace

typed_number read_number(const char* s) {
  const char* p = s;
  while (is_blank(*p)) ++p;
  const char* start = p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';

  const char* mantissa = p;
  const char* point = skip_digits(p);
  const char* end = point;
  long digits = point - mantissa;
  if (*end == '.') {
    end = skip_digits(end + 1);
    digits += end - point - 1;
  }
  if (digits == 0) return {0.0, true, *start == '\0', false};

  const char* mantissa_end = end;
  const char* exponent = nullptr;
  if (*end == 'e' || *end == 'E') {
    const char* q = end + 1;
    if (*q == '+' || *q == '-') ++q;
    if (is_digit(*q)) {
      exponent = end + 1;
      end = skip_digits(q);
    }
  }

  double v = 0.0;
  auto [ptr, ec] = std::from_chars(mantissa, end, v, std::chars_format::general);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    long magnitude = lead_exponent(mantissa, point, mantissa_end);
    if (exponent) magnitude += exponent_value(exponent, end);
    if (magnitude > 0) {
      v = std::numeric_limits<double>::infinity();
    } else {
      v = 0.0;
    }
  }
  if (negative) v = -v;
  const char* rest = end;
  while (is_blank(*rest)) ++rest;
  return {v, fits_single(v), false, *rest == '\0'};
}
