// The screen half of the console: 80x25 cells with teletype output.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "console/console.h"
#include "console/number_format.h"
#include "console_state.h"

namespace con {

namespace {

// A number's text put at a place by cput_number, and what it was made of.
struct kept_number {
  const char* fmt;  // nullptr: none kept
  double value;
  char text[16];
};

// The screen's state: its cells and cursor, the rows stored into since a
// backend last showed them, whether anyone will see it at all, and the text
// of the number put last at each place.
struct screen_store {
  screen_state scr;
  row_marks marks = all_rows;  // nothing is shown yet
  bool discarding = false;     // no one will see the screen: nothing is stored in it
  kept_number numbers[rows][cols] = {};
};
screen_store st;

constexpr row_marks row_bit(int r) {
  return row_marks{1} << (r - 1);
}

// The characters that end a run of plain glyphs: the text's end, a bell,
// Backspace, a line end and a carriage return.
constexpr auto run_stops = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {'\0', '\a', '\b', '\n', '\r'}) t[c] = true;
  return t;
}();

// A row of blank cells, to copy from.
struct blank_cells {
  cell row[cols];
};

// The cells and a saved screen are laid out alike, character then attribute
// row by row, so the whole screen goes to and from one in a single copy.
static_assert(sizeof(cell) == 2 && sizeof(screen_state::cells) == saved_screen_bytes);

void blank_row(int r) {
  if (st.discarding) return;
  for (cell& c : st.scr.cells[r - 1]) c = cell{};
  st.marks |= row_bit(r);
}

// One row up: the top row is lost. The program never writes column 80 of
// row 25, so this only happens when something is wrong; it is counted.
void scroll_up() {
  if (st.discarding) {
    ++st.scr.scrolls;
    return;
  }
  std::memmove(&st.scr.cells[0], &st.scr.cells[1], sizeof st.scr.cells[0] * (rows - 1));
  blank_row(rows);
  st.marks = all_rows;
  ++st.scr.scrolls;
}

// The text of a number made afresh, kept and put: apart from cput_number_at,
// whose common path, a number as it was, then stays a few instructions long.
[[gnu::noinline]] void put_new_number(kept_number& k, const char* fmt, double v) {
  format(k.text, sizeof k.text, fmt, v);
  k.fmt = fmt;
  k.value = v;
  cputs(k.text);
}

void new_line() {
  st.scr.cx = 1;
  if (st.scr.cy == rows) {
    scroll_up();
  } else {
    ++st.scr.cy;
  }
}

}  // namespace

const screen_state& screen() {
  return st.scr;
}

void discard_output(bool on) {
  st.discarding = on;
}
bool output_discarded() {
  return st.discarding;
}

row_marks marked_rows() {
  return st.marks;
}
void clear_row_marks() {
  st.marks = 0;
}
void mark_all_rows() {
  st.marks = all_rows;
}

void reset() {
  if (st.discarding) {  // the cells are no one's: only the cursor starts afresh
    st.scr.cx = st.scr.cy = 1;
    st.scr.cursor_on = true;
    st.scr.scrolls = 0;
    return;
  }
  st.scr = screen_state{};
  st.marks = all_rows;
}

void clrscr() {
  for (int r = 1; r <= rows; ++r) blank_row(r);
  st.scr.cx = 1;
  st.scr.cy = 1;
}

void gotoxy(int x, int y) {
  if (x < 1 || x > cols || y < 1 || y > rows) return;
  st.scr.cx = x;
  st.scr.cy = y;
}

void clreol() {
  if (st.discarding) return;
  static constexpr blank_cells blanks{};
  std::memcpy(&st.scr.cells[st.scr.cy - 1][st.scr.cx - 1], blanks.row,
              sizeof(cell) * static_cast<std::size_t>(cols - st.scr.cx + 1));
  st.marks |= row_bit(st.scr.cy);
}

int wherex() {
  return st.scr.cx;
}
int wherey() {
  return st.scr.cy;
}

void put_glyph(int c) {
  if (!st.discarding) {
    st.scr.cells[st.scr.cy - 1][st.scr.cx - 1] = cell{static_cast<std::uint8_t>(c), normal_attr};
    st.marks |= row_bit(st.scr.cy);
  }
  if (st.scr.cx == cols) {
    new_line();
  } else {
    ++st.scr.cx;
  }
}

void put_glyphs(std::string_view text) {
  while (!text.empty()) {
    const int left = cols - st.scr.cx + 1;  // the cursor's column counts
    const auto room = static_cast<std::size_t>(left);
    const std::size_t n = std::min(room, text.size());
    if (!st.discarding) {
      cell* row = st.scr.cells[st.scr.cy - 1] + (st.scr.cx - 1);
      for (std::size_t i = 0; i < n; ++i)
        row[i] = cell{static_cast<std::uint8_t>(text[i]), normal_attr};
      st.marks |= row_bit(st.scr.cy);
    }
    // Past column 80 the cursor goes on to the next row, as put_glyph's does.
    if (n == room) {
      new_line();
    } else {
      st.scr.cx += static_cast<int>(n);
    }
    text.remove_prefix(n);
  }
}

void putch(int c) {
  switch (c & 0xff) {
    case 7:
      ring_bell();
      break;
    case 8:
      if (st.scr.cx > 1) --st.scr.cx;
      break;
    case 10:
      new_line();
      break;
    case 13:
      st.scr.cx = 1;
      break;
    default:
      put_glyph(c & 0xff);
  }
}

// The same as putch for each character, but a run of plain glyphs is stored
// in one loop with the cursor in a local (stores into the cells may alias
// it, which would otherwise be reloaded for every character), and marks its
// row once.
void cputs(const char* s) {
  if (st.discarding) {
    // The cursor still goes where the text would take it: at once for plain
    // text that ends on its row, the commonest, else character by character.
    std::size_t n = std::strcspn(s, "\a\b\n\r");
    if (s[n] == '\0' && st.scr.cx - 1 + static_cast<int>(n) < cols) {
      st.scr.cx += static_cast<int>(n);
      return;
    }
    for (; *s != '\0'; ++s) putch(static_cast<std::uint8_t>(*s));
    return;
  }
  while (*s != '\0') {
    // The run of plain glyphs that stays on this row before column 80, which
    // putch takes because it moves the cursor on to the next row: stored in a
    // loop of its own, the cursor kept in a local.
    const int cx = st.scr.cx;
    cell* row = st.scr.cells[st.scr.cy - 1] + (cx - 1);
    const int room = cols - cx;
    int n = 0;
    for (; n < room; ++n) {
      auto c = static_cast<std::uint8_t>(s[n]);
      if (run_stops[c]) break;
      row[n] = cell{c, normal_attr};
    }
    if (n > 0) {
      st.marks |= row_bit(st.scr.cy);
      st.scr.cx = cx + n;
      s += n;
    }
    if (*s != '\0') putch(static_cast<std::uint8_t>(*s++));
  }
}

void cprintf(const char* fmt, ...) {
  // A field no one will see is not even formatted; every field is placed
  // with gotoxy before it is printed, so where the cursor stays is no matter.
  if (st.discarding) return;
  // Wide enough for any field of the screen; a longer text is cut.
  char text[256];
  va_list args;
  va_start(args, fmt);
  vformat(text, sizeof text, fmt, args);
  va_end(args);
  cputs(text);
}

void cput_number_at(int x, int y, const char* fmt, double v) {
  gotoxy(x, y);
  kept_number& k = st.numbers[st.scr.cy - 1][st.scr.cx - 1];
  if (k.fmt != fmt || std::bit_cast<std::uint64_t>(k.value) != std::bit_cast<std::uint64_t>(v)) {
    put_new_number(k, fmt, v);
    return;
  }
  cputs(k.text);
}

namespace {

bool on_screen(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= cols && bottom <= rows && left <= right && top <= bottom;
}

}  // namespace

int gettext(int left, int top, int right, int bottom, saved_screen* buf) {
  if (!on_screen(left, top, right, bottom)) return 0;
  if (st.discarding) return 1;
  if (left == 1 && top == 1 && right == cols && bottom == rows) {
    std::memcpy(buf->bytes, st.scr.cells, saved_screen_bytes);
    return 1;
  }
  std::uint8_t* b = buf->bytes;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      *b++ = st.scr.cells[r - 1][c - 1].ch;
      *b++ = st.scr.cells[r - 1][c - 1].attr;
    }
  }
  return 1;
}

int puttext(int left, int top, int right, int bottom, const saved_screen* buf) {
  if (!on_screen(left, top, right, bottom)) return 0;
  if (st.discarding) return 1;
  if (left == 1 && top == 1 && right == cols && bottom == rows) {
    std::memcpy(st.scr.cells, buf->bytes, saved_screen_bytes);
    st.marks = all_rows;
    return 1;
  }
  const std::uint8_t* b = buf->bytes;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      st.scr.cells[r - 1][c - 1].ch = *b++;
      st.scr.cells[r - 1][c - 1].attr = *b++;
    }
    st.marks |= row_bit(r);
  }
  return 1;
}

void window(int left, int top, int right, int bottom) {
  assert(left == 1 && top == 1 && right == cols && bottom == rows);
  (void)left, (void)top, (void)right, (void)bottom;
}

void curoff() {
  st.scr.cursor_on = false;
}
void curon() {
  st.scr.cursor_on = true;
}

}  // namespace con
