// The system label: the fixed-width editor behind L and the label field on
// row 3.
#include <gtest/gtest.h>

#include <string>

#include "file_recorder.h"
#include "model/design.h"
#include "session.h"

namespace {

using std::string_literals::operator""s;

const std::string blank50(50, ' ');
// Fifty characters that fill the editor's buffer.
const std::string full = "The quick brown fox jumps over the lazy dog 123456";

std::string label_after(const std::string& keys) {
  return mwtest::run(keys).at(15, 3, 50);
}

std::string padded(const std::string& s, std::size_t n) {
  return s + std::string(n - s.size(), ' ');
}

TEST(label, short_label_blanks_the_rest_of_a_longer_one) {
  auto out = mwtest::run("LA very long name for the old link\nLabc\n");
  EXPECT_EQ(out.at(15, 3, 50), "abc" + std::string(47, ' '));
  // Only the label field changes: the caption and the date stay.
  auto before = mwtest::run("");
  EXPECT_EQ(out.at(1, 3, 14), before.at(1, 3, 14));
  EXPECT_EQ(out.at(65, 3, 16), before.at(65, 3, 16));
  // The command loop has redrawn the prompt.
  EXPECT_EQ(out.at(1, 23, 80), before.at(1, 23, 80));
  EXPECT_EQ(out.screen.cx, 73);
  EXPECT_EQ(out.screen.cy, 23);
}

TEST(label, enter_alone_blanks_the_field) {
  EXPECT_EQ(label_after("Lold label\nL\n"), blank50);
  EXPECT_EQ(label_after("L\n"), blank50);
}

TEST(label, lower_case_command_also_opens_the_editor) {
  EXPECT_EQ(label_after("lmw\n"), padded("mw", 50));
}

// What is stored for a run of keys typed into the editor.
TEST(label, keys_typed_into_the_editor) {
  struct row {
    std::string typed;
    std::string label;
  };
  const row cases[] = {
      {"Studio to Mt. Wilson", "Studio to Mt. Wilson"},
      {"\b\bab", "ab"},            // Backspace with nothing typed does nothing
      {"abc\b\bxy", "axy"},        // Backspace takes back the last characters
      {"a\0Hb"s, "ab"},            // Up: both of its codes dropped
      {"a\0Pb\0Kc"s, "abc"},       // Down and Left, whose scan codes are letters
      {"a\0;\0Db"s, "ab"},         // F1 and F10
      {"a\x80\xe9\xffz", "az"},    // codes 128 to 255
      {"a\t\001\025\037b", "ab"},  // other control codes, Ctrl-U among them in a key file
      {"~\x7f", "~\x7f"},          // 126 and 127 are characters
      {full, full},
      {full + "XYZ", full},  // the buffer holds 50 and no more
      {full + "\bZ", full.substr(0, 49) + "Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(label_after("L" + c.typed + "\n"), padded(c.label, 50)) << c.typed;
    // kept as typed, unpadded
    EXPECT_EQ(std::string(mwtest::run("L" + c.typed + "\n").d.label), c.label) << c.typed;
  }
}

// Esc gives the editor up: the label stays as it was, on screen too, and
// the keys after it are commands again.
TEST(label, esc_keeps_the_label_as_it_was) {
  mwtest::outcome o = mwtest::run(
      "Lold\nLnew\x1b"
      "F1\n");
  EXPECT_EQ(std::string(o.d.label), "old");
  EXPECT_EQ(o.at(15, 3, 50), padded("old", 50));
  EXPECT_EQ(o.d.frq, 1.0f);
}

// On a terminal the editor starts from the label as it is, the cursor after
// it, so a slip is mended with Backspace; Ctrl-U clears the line, and Esc
// gives back the label as it was. A key file types the label afresh.
TEST(label, on_a_terminal_the_editor_starts_from_the_label) {
  mwtest::file_recorder files;
  mwtest::writes_to terminal{files, write_policy::full, true};
  mwtest::outcome shown = mwtest::run("LStudio\nL", terminal);
  EXPECT_EQ(shown.at(1, 23, 20), "STL System: Studio  ");
  EXPECT_EQ(shown.screen.cx, 19);
  EXPECT_EQ(std::string(mwtest::run("LStudia\nL\bo to Hill\n", terminal).d.label),
            "Studio to Hill");
  EXPECT_EQ(std::string(mwtest::run("LStudio\nL\x15Relay\n", terminal).d.label), "Relay");
  EXPECT_EQ(std::string(mwtest::run("LStudio\nL\bx\x1b", terminal).d.label), "Studio");
  EXPECT_EQ(std::string(mwtest::run("LStudio\nL\n", terminal).d.label), "Studio");
  EXPECT_EQ(std::string(mwtest::run("LStudio\nL\bx\n").d.label), "x");
}

// The label is data: kept as typed (blanks typed at its end too), replaced
// by the next, and forgotten on C.
TEST(label, is_kept_with_the_link_data) {
  EXPECT_EQ(std::string(mwtest::run("LKXYZ to Mt. Wilson  \n").d.label), "KXYZ to Mt. Wilson  ");
  EXPECT_EQ(std::string(mwtest::run("Lfirst\nLsecond\n").d.label), "second");
  EXPECT_EQ(std::string(mwtest::run("Lgone\nC").d.label), "");
  EXPECT_EQ(std::string(mwtest::run("Lgone\nL\n").d.label), "");
}

// The keys echo on the command row from column 13, after "STL System: ".
TEST(label, echo_on_the_command_row) {
  struct row {
    std::string typed;
    std::string shown;
    int cx;
  };
  const row cases[] = {
      {"", "", 13},
      {"\b", "", 13},
      {"abc", "abc", 16},
      {"abc\b", "ab", 15},
      {"a\0Hb\x90"s, "ab", 15},
      {full, full, 63},
      {full + "X\0H"s, full, 63},
      {full + "\b", full.substr(0, 49), 62},
  };
  for (const auto& c : cases) {
    auto out = mwtest::run("L" + c.typed);  // the keys run out inside the editor
    EXPECT_EQ(out.row(23), padded("STL System: " + c.shown, 80)) << c.typed;
    EXPECT_EQ(out.screen.cx, c.cx) << c.typed;
    EXPECT_EQ(out.screen.cy, 23) << c.typed;
  }
}

// Once the buffer is full every code but Backspace and Enter rings the bell,
// so a key without a character rings twice; while there is room nothing does.
TEST(label, bells_on_a_full_buffer) {
  struct row {
    std::string extra;
    int bells;
  };
  const row cases[] = {
      {"", 0},     {"Z", 1},    {"ZZZ", 3}, {"\0H"s, 2}, {"\0;"s, 2},
      {"\x80", 1}, {"\x01", 1}, {"\b", 0},  {"\bZ", 0},  {"\bZZ", 1},
  };
  const int base = mwtest::run("L" + full + "\n").bells;
  for (const auto& c : cases) {
    EXPECT_EQ(mwtest::run("L" + full + c.extra + "\n").bells - base, c.bells) << c.extra;
  }
  // With room to spare, the same keys ring nothing.
  EXPECT_EQ(mwtest::run("Lab\0H\0;\x80\x01\n"s).bells, mwtest::run("Lab\n").bells);
}

}  // namespace
