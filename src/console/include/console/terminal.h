// The real terminal as a console backend. Only terminal.cpp knows curses.
#pragma once

#include "console/backend.h"

namespace con {

// Takes over the terminal on standard input (drawing on the controlling
// terminal when standard output is not one). Returns nullptr and sets *why
// to a one-line reason when that is not possible.
backend* terminal_open(const char** why);
// Gives the terminal back as it was found. Safe to call more than once.
void terminal_close();

}  // namespace con
