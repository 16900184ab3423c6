// The code page as shown on a terminal and as typed back.
#include "console/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(cp437, glyphs_of_control_codes_and_the_blanks) {
  struct {
    int code;
    char32_t glyph;
  } const cases[] = {
      {0, U' '},   {1, U'☺'},   {7, U'•'},   {8, U'◘'},   {10, U'◙'},  {13, U'♪'},  {24, U'↑'},
      {25, U'↓'},  {26, U'→'},  {27, U'←'},  {31, U'▼'},  {127, U'⌂'}, {255, U' '}, {32, U' '},
      {65, U'A'},  {126, U'~'}, {130, U'é'}, {156, U'£'}, {179, U'│'}, {196, U'─'}, {218, U'┌'},
      {219, U'█'}, {225, U'ß'}, {230, U'µ'}, {248, U'°'}, {254, U'■'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(con::cp437_to_unicode(static_cast<std::uint8_t>(c.code)), c.glyph) << c.code;
}

TEST(cp437, every_printable_code_comes_back_from_its_glyph) {
  for (int c = 32; c < 255; ++c) {
    if (c == 127) continue;
    EXPECT_EQ(con::unicode_to_cp437(con::cp437_to_unicode(static_cast<std::uint8_t>(c))), c) << c;
  }
}

TEST(cp437, typed_glyphs_of_control_codes_give_nothing) {
  for (int c = 1; c < 32; ++c)
    EXPECT_EQ(con::unicode_to_cp437(con::cp437_to_unicode(static_cast<std::uint8_t>(c))), 0) << c;
  EXPECT_EQ(con::unicode_to_cp437(U'⌂'), 0);
  EXPECT_EQ(con::unicode_to_cp437(U'\n'), 0);
  EXPECT_EQ(con::unicode_to_cp437(U'€'), 0);
}

// A coordinate's primes, which the code page lacks, come as the apostrophe
// and the quote that stand for them, rather than not at all.
TEST(cp437, typed_primes_are_the_apostrophe_and_the_quote) {
  EXPECT_EQ(con::unicode_to_cp437(U'′'), '\'');
  EXPECT_EQ(con::unicode_to_cp437(U'″'), '"');
  EXPECT_EQ(con::unicode_to_cp437(U'°'), 0xF8);
}

TEST(cp437, ascii_look_alikes) {
  struct {
    int code;
    char ascii;
  } const cases[] = {
      {0, ' '},   {7, '.'},   {24, '^'},  {25, 'v'},  {26, '>'},  {27, '<'},  {65, 'A'},
      {130, 'e'}, {154, 'U'}, {156, 'L'}, {179, '|'}, {186, '|'}, {196, '-'}, {205, '='},
      {197, '+'}, {218, '+'}, {219, '#'}, {241, '+'}, {248, 'o'}, {255, ' '},
  };
  for (const auto& c : cases)
    EXPECT_EQ(con::cp437_to_ascii(static_cast<std::uint8_t>(c.code)), c.ascii) << c.code;
  for (int c = 0; c < 256; ++c) {
    char a = con::cp437_to_ascii(static_cast<std::uint8_t>(c));
    EXPECT_TRUE(a >= 32 && a < 127) << c;
  }
}

}  // namespace
