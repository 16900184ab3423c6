// Start-up, the command prompt and the command loop.
#pragma once

#include "screens/session.h"

void cmd_line();
void do_day();
// Clears the screen, draws the template and the date, and leaves the cursor
// after the prompt.
void start_up();
// Runs commands on the session's design until Q; returns the exit status, 0.
// C starts the design afresh.
int command_loop(session& s);
