// The 80x25 text screen as plain data: what the console core keeps and every
// backend shows. No terminal code here.
#pragma once

#include <cstdint>

namespace con {

inline constexpr int cols = 80;
inline constexpr int rows = 25;
inline constexpr int saved_screen_bytes = cols * rows * 2;  // character, then attribute

inline constexpr std::uint8_t normal_attr = 7;  // light grey on black, the only one used

struct cell {
  std::uint8_t ch = ' ';  // code page 437
  std::uint8_t attr = normal_attr;
  friend bool operator==(const cell&, const cell&) = default;
};

struct screen_state {
  cell cells[rows][cols];  // [row - 1][column - 1]
  int cx = 1;              // cursor column, 1 to 80
  int cy = 1;              // cursor row, 1 to 25
  bool cursor_on = true;   // curon / curoff
  int scrolls = 0;         // rows pushed off the top; the program never should
};

// Room for the whole screen as gettext saves it: the cells of the rectangle
// row by row, character then attribute. Any rectangle fits.
struct saved_screen {
  std::uint8_t bytes[saved_screen_bytes];
};

// The one screen of the program.
const screen_state& screen();

// The rows written since a backend last showed them, bit r - 1 for row r:
// every store into a row's cells marks it, changed or not. A backend that
// shows the screen visits only these rows and then clears the marks.
using row_marks = std::uint32_t;
inline constexpr row_marks all_rows = (row_marks{1} << rows) - 1;

row_marks marked_rows();
void clear_row_marks();  // every row is shown as it is now
void mark_all_rows();    // the view was lost: show every row again

}  // namespace con
