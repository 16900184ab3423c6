#include "model/coordinates.h"

#include <charconv>
#include <cstddef>

namespace {

// The pieces of a typed coordinate, in the order typed.
struct token {
  enum kind_t { number, letter, sign } kind;
  std::string_view text;  // the number's digits and point, the letter, the sign
};

constexpr int max_tokens = 72;  // more than an entry line can hold

// The length of a separator at the start of s, or 0. The degree sign comes
// as code page 437's 0xF8 from the keyboard, and as UTF-8 from a key file,
// where the primes U+2032 and U+2033 come too.
std::size_t separator(std::string_view s) {
  static constexpr std::string_view multi[] = {"\xC2\xB0", "\xE2\x80\xB2", "\xE2\x80\xB3"};
  switch (static_cast<unsigned char>(s[0])) {
    case ' ':
    case '\t':
    case '\'':
    case '"':
    case ':':
    case 0xF8:
      return 1;
    default:
      break;
  }
  for (std::string_view m : multi)
    if (s.substr(0, m.size()) == m) return m.size();
  return 0;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_hemisphere(char c) {
  c = upper(c);
  return c == 'N' || c == 'S' || c == 'E' || c == 'W';
}

// Splits typed into tokens; an error, or nullptr.
const char* split(std::string_view typed, token* out, int& count) {
  count = 0;
  std::size_t i = 0;
  while (i < typed.size()) {
    std::string_view rest = typed.substr(i);
    if (std::size_t sep = separator(rest)) {
      i += sep;
      continue;
    }
    if (count == max_tokens) return "more than three numbers";
    char c = rest[0];
    if (is_digit(c) || c == '.') {
      std::size_t n = 0, points = 0, digits = 0;
      while (n < rest.size() && (is_digit(rest[n]) || rest[n] == '.')) {
        if (rest[n] == '.')
          ++points;
        else
          ++digits;
        ++n;
      }
      if (points > 1) return "a number with two decimal points";
      if (digits == 0) return "a decimal point without digits";
      out[count++] = {token::number, rest.substr(0, n)};
      i += n;
    } else if (is_hemisphere(c)) {
      out[count++] = {token::letter, rest.substr(0, 1)};
      ++i;
    } else if (c == '+' || c == '-') {
      out[count++] = {token::sign, rest.substr(0, 1)};
      ++i;
    } else {
      return "stray character in the coordinate";
    }
  }
  return nullptr;
}

double value_of(std::string_view digits) {
  double v = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::fixed);
  return v;
}

const char* wrong_letter(char letter) {
  switch (letter) {
    case 'E':
      return "hemisphere E is not one of NS";
    case 'W':
      return "hemisphere W is not one of NS";
    case 'N':
      return "hemisphere N is not one of EW";
    default:
      return "hemisphere S is not one of EW";
  }
}

}  // namespace

coord_read read_coordinate(std::string_view typed, coord_axis axis) {
  token tokens[max_tokens];
  int count = 0;
  if (const char* e = split(typed, tokens, count)) return {0, e};

  // Where the letter and the sign stand among the numbers.
  int numbers = 0, letters = 0, signs = 0;
  char letter = 0;
  char sign = 0;
  std::string_view num[3];
  for (int t = 0; t < count; ++t) {
    const token& k = tokens[t];
    switch (k.kind) {
      case token::number:
        if (numbers < 3) num[numbers] = k.text;
        ++numbers;
        break;
      case token::letter:
        if (++letters > 1) return {0, "more than one hemisphere letter"};
        if (numbers > 0 && t != count - 1) return {0, "hemisphere letter between numbers"};
        letter = upper(k.text[0]);
        break;
      case token::sign:
        if (++signs > 1 || numbers > 0) return {0, "a sign goes before the first number"};
        sign = k.text[0];
        break;
    }
  }
  if (numbers == 0) return {0, "no degrees typed"};
  if (numbers > 3) return {0, "more than three numbers"};
  for (int n = 0; n + 1 < numbers; ++n)
    if (num[n].find('.') != std::string_view::npos)
      return {0, "only the last number may have decimals"};

  double deg = value_of(num[0]);
  double min = numbers > 1 ? value_of(num[1]) : 0;
  double sec = numbers > 2 ? value_of(num[2]) : 0;
  if (min >= 60) return {0, "minutes must be below 60"};
  if (sec >= 60) return {0, "seconds must be below 60"};
  if (sign != 0 && letter != 0) return {0, "sign and hemisphere letter together"};
  bool lat = axis == coord_axis::lat;
  if (letter != 0 && (lat != (letter == 'N' || letter == 'S'))) return {0, wrong_letter(letter)};

  double v = deg + min / 60 + sec / 3600;
  if (lat && v > 90) return {0, "beyond 90 degrees"};
  if (!lat && v > 180) return {0, "beyond 180 degrees"};
  bool negative = sign == '-' || letter == 'S' || letter == 'W';
  if (negative && v != 0) v = -v;  // never -0
  if (v == -180) v = 180;
  return {v, nullptr};
}
