// The screen half of the console: 80x25 cells with teletype output.
#include <cassert>
#include <cstdarg>
#include <cstring>

#include "console/console.h"
#include "console/number_format.h"
#include "console_state.h"

namespace con {

namespace {

screen_state scr;
row_marks marks = all_rows;  // nothing is shown yet

constexpr row_marks row_bit(int r) {
  return row_marks{1} << (r - 1);
}

void blank_row(int r) {
  for (cell& c : scr.cells[r - 1]) c = cell{};
  marks |= row_bit(r);
}

// One row up: the top row is lost. The program never writes column 80 of
// row 25, so this only happens when something is wrong; it is counted.
void scroll_up() {
  std::memmove(&scr.cells[0], &scr.cells[1], sizeof scr.cells[0] * (rows - 1));
  blank_row(rows);
  marks = all_rows;
  ++scr.scrolls;
}

void new_line() {
  scr.cx = 1;
  if (scr.cy == rows) {
    scroll_up();
  } else {
    ++scr.cy;
  }
}

}  // namespace

const screen_state& screen() {
  return scr;
}

row_marks marked_rows() {
  return marks;
}
void clear_row_marks() {
  marks = 0;
}
void mark_all_rows() {
  marks = all_rows;
}

void reset() {
  scr = screen_state{};
  marks = all_rows;
}

void clrscr() {
  for (int r = 1; r <= rows; ++r) blank_row(r);
  scr.cx = 1;
  scr.cy = 1;
}

void gotoxy(int x, int y) {
  if (x < 1 || x > cols || y < 1 || y > rows) return;
  scr.cx = x;
  scr.cy = y;
}

void clreol() {
  for (int c = scr.cx; c <= cols; ++c) scr.cells[scr.cy - 1][c - 1] = cell{};
  marks |= row_bit(scr.cy);
}

int wherex() {
  return scr.cx;
}
int wherey() {
  return scr.cy;
}

void put_glyph(int c) {
  scr.cells[scr.cy - 1][scr.cx - 1] = cell{static_cast<std::uint8_t>(c), normal_attr};
  marks |= row_bit(scr.cy);
  if (scr.cx == cols) {
    new_line();
  } else {
    ++scr.cx;
  }
}

void putch(int c) {
  switch (c & 0xff) {
    case 7:
      ring_bell();
      break;
    case 8:
      if (scr.cx > 1) --scr.cx;
      break;
    case 10:
      new_line();
      break;
    case 13:
      scr.cx = 1;
      break;
    default:
      put_glyph(c & 0xff);
  }
}

// The same as putch for each character, but with the cursor kept in locals
// across a run of glyphs: stores into the cells may alias it, which would
// otherwise be reloaded for every character. A run marks its row once, at
// its end, if it stored anything.
void cputs(const char* s) {
  int cx = scr.cx;
  int cy = scr.cy;
  int run_from = cx;  // where the run of plain glyphs began
  for (; *s != '\0'; ++s) {
    auto c = static_cast<std::uint8_t>(*s);
    if (c == 7 || c == 8 || c == 10 || c == 13 || cx == cols) {
      if (cx != run_from) marks |= row_bit(cy);
      scr.cx = cx;
      scr.cy = cy;
      putch(c);
      cx = scr.cx;
      cy = scr.cy;
      run_from = cx;
      continue;
    }
    scr.cells[cy - 1][cx - 1] = cell{c, normal_attr};
    ++cx;
  }
  if (cx != run_from) marks |= row_bit(cy);
  scr.cx = cx;
  scr.cy = cy;
}

void cprintf(const char* fmt, ...) {
  // Wide enough for any field of the screen; a longer text is cut.
  char text[256];
  va_list args;
  va_start(args, fmt);
  vformat(text, sizeof text, fmt, args);
  va_end(args);
  cputs(text);
}

namespace {

bool on_screen(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= cols && bottom <= rows && left <= right && top <= bottom;
}

}  // namespace

int gettext(int left, int top, int right, int bottom, saved_screen* buf) {
  if (!on_screen(left, top, right, bottom)) return 0;
  std::uint8_t* b = buf->bytes;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      *b++ = scr.cells[r - 1][c - 1].ch;
      *b++ = scr.cells[r - 1][c - 1].attr;
    }
  }
  return 1;
}

int puttext(int left, int top, int right, int bottom, const saved_screen* buf) {
  if (!on_screen(left, top, right, bottom)) return 0;
  const std::uint8_t* b = buf->bytes;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      scr.cells[r - 1][c - 1].ch = *b++;
      scr.cells[r - 1][c - 1].attr = *b++;
    }
    marks |= row_bit(r);
  }
  return 1;
}

void window(int left, int top, int right, int bottom) {
  assert(left == 1 && top == 1 && right == cols && bottom == rows);
  (void)left, (void)top, (void)right, (void)bottom;
}

void curoff() {
  scr.cursor_on = false;
}
void curon() {
  scr.cursor_on = true;
}

}  // namespace con
