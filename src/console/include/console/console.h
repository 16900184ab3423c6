// The console services the program is written against: a PC-style text
// screen of 80x25 cells with teletype output, keyboard reads, the bell and
// the calendar. Columns run 1 to 80 and rows 1 to 25, (1, 1) at the top left.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/backend.h"
#include "console/cells.h"

namespace con {

// Keys, time and the view come from this backend from now on.
void use_backend(backend& b);
// The backend in use, to go back to after another has been used a while.
backend& backend_in_use();

// Blank screen, cursor at the top left, cursor shown, nothing scrolled.
void reset();

// While on, no one will see the screen (a report of key files): output
// stores nothing in the cells, and cprintf does not even format; the cursor
// still moves as the text would move it. Off at start.
void discard_output(bool on);
bool output_discarded();

void clrscr();
void gotoxy(int x, int y);  // ignored outside the screen
void clreol();
int wherex();
int wherey();

// Teletype output: 7 rings the bell, 8 steps left without erasing, 10 goes to
// column 1 of the next row, 13 to column 1 of this row; any other code is
// shown as its glyph. Past column 80 the cursor goes to column 1 of the next
// row; past row 25 the screen scrolls.
void putch(int c);
void cputs(const char* s);
// printf-style output through con::format (number_format.h): the text
// printf gives, cut at 255 characters.
[[gnu::format(printf, 1, 2)]] void cprintf(const char* fmt, ...);
// Puts format(fmt, v) at column x of row y, as gotoxy and then cputs would
// put the text: fmt converts the one double v, and the text is cut at 15
// characters. The text is kept for the place, so a number put there again
// with the same fmt and the very same value (bit for bit: -0.0 and 0.0
// print apart) is not formatted again; a table of many numbers that an
// entry mostly leaves as they were costs little more than placing its texts.
void cput_number_at(int x, int y, const char* fmt, double v);
// Shows code c as its glyph, control codes included, and advances.
void put_glyph(int c);
// put_glyph for each byte of text in turn, a row's run of them at once.
void put_glyphs(std::string_view text);

// Save and restore the cells of a rectangle, columns left to right and rows
// top to bottom, into and from buf: character then attribute for each cell,
// row by row. The cursor does not move. Returns 0, doing nothing, when the
// rectangle is not on the screen.
int gettext(int left, int top, int right, int bottom, saved_screen* buf);
int puttext(int left, int top, int right, int bottom, const saved_screen* buf);
// The text window. The program only ever uses the whole screen, and output
// honours no other: any other rectangle is a fault of the caller.
void window(int left, int top, int right, int bottom);

// Hide and show the cursor. The calls do not nest: one curon after any number
// of curoff shows it again.
void curoff();
void curon();

int getch();   // next key code, not echoed
int getche();  // next key code, echoed at the cursor
int kbhit();   // non-zero when a code is waiting; consumes nothing
// True when no key can ever come again: a script has run out.
bool input_ended();

// Reads one line with echo into buf (at least line_max + 1 bytes), without
// its line end; the cursor then stands at column 1 of the next row.
// Backspace takes back the last character and Ctrl-U the whole line; any
// other control code, and characters past line_max, are refused with the
// bell; keys without a character are dropped. Esc gives the line up: buf is
// then empty, the cursor stays after what was typed, and the result is
// nullptr.
inline constexpr int line_max = 129;
char* gets(char* buf);

void getdate(date* d);

// Asks the backend in use whether a long job should stop (backend::stop_asked).
bool stop_asked();
// What a long job that stopped there says of it.
inline constexpr char stopped_by_esc[] = "stopped by Esc";

// A real-time pause that a key ends at once; keys typed during it wait in
// order.
void pause_ms(int ms);

}  // namespace con
