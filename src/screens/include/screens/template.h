// The screen template and the command row.
#pragma once

inline constexpr int scrn_lines = 25;
inline constexpr int prompt = 22;  // index of the prompt line in scrn

struct text_line {
  char s[81];
};
extern const text_line scrn[scrn_lines];

// Where the cursor stands once the template is drawn: column 73 of row 23,
// right after the prompt. Row 23 is the command row, on which every prompt,
// entry and message is written. The template puts the cursor there, so
// these are constants (a test holds the two to each other).
inline constexpr int x = 73;
inline constexpr int y = 23;
