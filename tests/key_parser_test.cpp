// The terminal's bytes as PC key codes: each case feeds a byte stream to a
// fresh parser and compares the codes that come out, a key without a
// character written as 0 and its scan code.
#include "console/key_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Feeds every byte; then, when asked, tells the parser the input paused.
std::string parse(con::key_parser& p, const std::string& bytes, bool pause) {
  std::string codes;
  con::key out[con::key_parser::max_keys];
  auto take = [&](int n) {
    for (int i = 0; i < n; ++i) {
      codes += static_cast<char>(out[i].code);
      if (out[i].code == 0) codes += static_cast<char>(out[i].scan);
    }
  };
  for (char c : bytes) take(p.feed(static_cast<std::uint8_t>(c), out));
  if (pause) take(p.timeout(out));
  return codes;
}

std::string parse(const std::string& bytes, bool pause = false) {
  con::key_parser p;
  return parse(p, bytes, pause);
}

struct key_case {
  const char* what;
  std::string bytes;
  std::string codes;
};

template <std::size_t n>
void check_all(const key_case (&cases)[n], bool pause) {
  for (const key_case& k : cases) EXPECT_EQ(parse(k.bytes, pause), k.codes) << k.what;
}

TEST(key_parser, keys_without_a_character_in_each_terminal_dialect) {
  const key_case cases[] = {
      {"xterm Up", "\x1b[A", "\0H"s},
      {"application-mode Up", "\x1bOA", "\0H"s},
      {"Ctrl-Up", "\x1b[1;5A", "\0H"s},
      {"rxvt Shift-Up", "\x1b[a", "\0H"s},
      {"rxvt Ctrl-Up", "\x1bOa", "\0H"s},
      {"Down", "\x1b[B", "\0P"s},
      {"Right", "\x1b[C", "\0M"s},
      {"Left", "\x1bOD", "\0K"s},
      {"xterm Home", "\x1b[H", "\0G"s},
      {"application-mode Home", "\x1bOH", "\0G"s},
      {"VT220 Home", "\x1b[1~", "\0G"s},
      {"rxvt Home", "\x1b[7~", "\0G"s},
      {"xterm End", "\x1b[F", "\0O"s},
      {"VT220 End", "\x1b[4~", "\0O"s},
      {"rxvt End", "\x1b[8~", "\0O"s},
      {"Ins", "\x1b[2~", "\0R"s},
      {"Del", "\x1b[3~", "\0S"s},
      {"Shift-Del", "\x1b[3;2~", "\0S"s},
      {"PgUp", "\x1b[5~", "\0I"s},
      {"PgDn", "\x1b[6~", "\0Q"s},
      {"Ctrl-PgDn", "\x1b[6;5~", "\0Q"s},
      {"xterm F1", "\x1bOP", "\0;"s},
      {"xterm F4", "\x1bOS", "\0>"s},
      {"Shift-F1", "\x1b[1;2P", "\0;"s},
      {"rxvt F1", "\x1b[11~", "\0;"s},
      {"F5", "\x1b[15~", "\0?"s},
      {"F6", "\x1b[17~", "\0@"s},
      {"F10", "\x1b[21~", "\0D"s},
      {"Linux console F1", "\x1b[[A", "\0;"s},
      {"Linux console F5", "\x1b[[E", "\0?"s},
      {"Shift-Tab", "\x1b[Z", "\0\x0f"s},
  };
  check_all(cases, false);
}

TEST(key_parser, character_keys_and_line_ends) {
  const key_case cases[] = {
      {"letters and digits", "Fq 0.95", "Fq 0.95"},
      {"CR is Enter", "\r", "\r"},
      {"LF is Enter", "\n", "\r"},
      {"DEL is Backspace", "\x7f", "\b"},
      {"BS is Backspace", "\b", "\b"},
      {"Tab stays", "\t", "\t"},
      {"NUL is dropped, since 0 starts a two-code key", "a\0b"s, "ab"},
      {"keypad in application mode", "\x1bOq\x1bOn\x1bOM", "1.\r"},
  };
  check_all(cases, false);
}

TEST(key_parser, utf8_becomes_code_page_437_or_is_dropped) {
  const key_case cases[] = {
      {"e acute", "é", "\x82"},
      {"pound", "£", "\x9c"},
      {"u umlaut", "ü", "\x81"},
      {"box drawing", "─┼", "\xc4\xc5"},
      {"Greek mu in either spelling", "µμ", "\xe6\xe6"},
      {"degree and plus-minus", "°±", "\xf8\xf1"},
      {"euro sign: not in the code page", "a€b", "ab"},
      {"CJK", "中", ""},
      {"emoji", "x😀y", "xy"},
      {"a PC control glyph does not become a control code", "☺↑", ""},
      {"overlong slash", "\xc0\xaf", ""},
      {"stray continuation byte", "\x80z", "z"},
      {"character cut short by a letter", "\xc3z", "z"},
      {"surrogate", "\xed\xa0\x80", ""},
      {"C1 control", "\xc2\x9b", ""},
      {"8-bit CSI byte",
       "\x9b"
       "2J",
       "2J"},
  };
  check_all(cases, false);
}

// The Esc that begins a CSI or SS3 sequence which is no key is not the Esc
// key, which would cancel a question, but a key without a character; an Esc
// before any other byte is the Esc key, a fast typist's Esc and next key.
// The bytes after it are plain codes.
TEST(key_parser, pasted_control_sequences_come_out_as_plain_codes) {
  const key_case cases[] = {
      {"clear screen", "\x1b[2J", "\0\x01[2J"s},
      {"window title", "\x1b]0;title\x07", "\x1b]0;title\x07"},
      {"cursor up 2 is not the Up key", "\x1b[2A", "\0\x01[2A"s},
      {"cursor position", "\x1b[1;1H", "\0\x01[1;1H"s},
      {"hide cursor", "\x1b[?25l", "\0\x01[?25l"s},
      {"colour", "\x1b[31mred", "\0\x01[31mred"s},
      {"Esc, then x", "\x1bx", "\x1bx"},
      {"Esc then a UTF-8 character", "\x1b\xc3\xa9", "\x1b\x82"},
      {"sequence cut by Enter", "\x1b[1\r", "\0\x01[1\r"s},
      {"unknown Linux console key", "\x1b[[Z", "\0\x01[[Z"s},
      {"unknown tilde key", "\x1b[99~", "\0\x01[99~"s},
      {"a key, then text", "\x1b[Ax", "\0Hx"s},
  };
  check_all(cases, false);
}

TEST(key_parser, an_overlong_sequence_keeps_every_byte_in_order) {
  std::string digits(60, '7');
  std::string in = "\x1b[" + digits + "~";
  EXPECT_EQ(parse(in), "\0\x01["s + digits + "~");
}

TEST(key_parser, a_pause_ends_what_is_held) {
  const key_case cases[] = {
      {"lone Esc", "\x1b", "\x1b"},
      {"two Escs", "\x1b\x1b", "\x1b\x1b"},
      {"text then Esc", "ab\x1b", "ab\x1b"},
      {"CSI opened", "\x1b[", "\0\x01["s},
      {"CSI with a parameter", "\x1b[1", "\0\x01[1"s},
      {"SS3 opened", "\x1bO", "\0\x01O"s},
      {"cut UTF-8 character", "\xe2\x94", ""},
      {"nothing held", "q", "q"},
  };
  check_all(cases, true);
}

TEST(key_parser, a_sequence_split_across_reads_arrives_whole) {
  con::key_parser p;
  EXPECT_EQ(parse(p, "\x1b", false), "");
  EXPECT_TRUE(p.pending());
  EXPECT_TRUE(p.lone_esc());
  EXPECT_EQ(parse(p, "[", false), "");
  EXPECT_FALSE(p.lone_esc());
  EXPECT_EQ(parse(p, "6", false), "");
  EXPECT_EQ(parse(p, "~", false), "\0Q"s);
  EXPECT_FALSE(p.pending());

  EXPECT_EQ(parse(p, "\xc3", false), "");
  EXPECT_TRUE(p.pending());
  EXPECT_EQ(parse(p, "\xa9", false), "\x82");
  EXPECT_FALSE(p.pending());
}

TEST(key_parser, after_a_timed_out_esc_the_next_sequence_parses) {
  con::key_parser p;
  EXPECT_EQ(parse(p, "\x1b[", true), "\0\x01["s);
  EXPECT_EQ(parse(p, "\x1b[B", false), "\0P"s);
}

}  // namespace
