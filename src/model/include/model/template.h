// The screen template and the command row.
#pragma once

inline constexpr int scrn_lines = 25;
inline constexpr int prompt = 22;  // index of the prompt line in scrn

struct text_line {
  char s[81];
};
extern const text_line scrn[scrn_lines];

// The cursor position after the template is drawn: column 73 of row 23, the
// command row on which every prompt, entry and message is written.
extern int x;
extern int y;
