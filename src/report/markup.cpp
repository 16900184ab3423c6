#include "report/markup.h"

#include <array>

#include "console/number_format.h"

namespace {

constexpr std::string_view replacement = "\xef\xbf\xbd";  // U+FFFD

// The length of the valid UTF-8 sequence that starts text, 0 when it is not
// one (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF).
std::size_t utf8_length(std::string_view text) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = b(0);
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xbf;  // the second byte's range
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3;
    if (c == 0xe0) lo = 0xa0;
    if (c == 0xed) hi = 0x9f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4;
    if (c == 0xf0) lo = 0x90;
    if (c == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  if (text.size() < n || b(1) < lo || b(1) > hi) return 0;
  for (std::size_t i = 2; i < n; ++i)
    if (b(i) < 0x80 || b(i) > 0xbf) return 0;
  return n;
}

// Whether each byte stands for itself, in the text and in an attribute
// alike: looked up, since a page's text is mostly such bytes.
constexpr auto plain = [] {
  std::array<bool, 256> t{};
  for (int c = 0x20; c < 0x7f; ++c) t[c] = true;
  for (unsigned char c : {'&', '<', '>', '"', '\''}) t[c] = false;
  t['\n'] = true;
  t['\t'] = true;
  return t;
}();

}  // namespace

void append_escaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    // Most of a page's text is plain: it goes in a run, not a byte at a time.
    std::size_t end = i;
    while (end < text.size() && plain[static_cast<unsigned char>(text[end])]) ++end;
    if (end != i) {
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      std::size_t n = utf8_length(text.substr(i));
      if (n == 0) {
        out += replacement;
        ++i;
      } else {
        out.append(text.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\n':
      case '\t':
        out += c;
        break;
      default:
        if (u < 0x20 || u == 0x7f) {
          out += replacement;
        } else {
          out += c;
        }
    }
    ++i;
  }
}

void append_fixed(std::string& out, double v, int decimals) {
  char text[64];
  // printf's text at a fraction of snprintf's cost: a drawing is mostly numbers.
  int n = con::format_fixed(text, sizeof text, v, 0, decimals);
  if (n <= 0 || n >= static_cast<int>(sizeof text)) return;
  const char* start = text;
  if (text[0] == '-') {
    bool zero = true;
    for (const char* p = text + 1; *p != '\0'; ++p)
      if (*p != '0' && *p != '.') zero = false;
    if (zero) ++start;
  }
  out.append(start, static_cast<std::size_t>(text + n - start));
}
