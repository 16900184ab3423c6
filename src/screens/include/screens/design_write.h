// W: the design on screen written to a key file.
#pragma once

#include <string>

#include "screens/session.h"

// A file's name as a message shows it: a long one as its last 40
// characters after "...".
std::string shown(const char* name);

// One line on the command row for the usual moment, as the error line shows
// its messages, with the error sound when failed, else one bell. Every byte
// shows as its glyph; a long one runs on to the next row, never onto row 25,
// and that row is cleared after.
void tell_line(bool failed, const std::string& text);

// Asks for a file name on the command row and writes the session's design
// there as keys, through its file store and as far as its policy allows,
// then says how it went.
void write_design(session& s);
