// Start-up, the command prompt and the command loop.
#pragma once

void cmd_line();
void do_day();
// Clears the screen, draws the template and the date, and leaves the cursor
// after the prompt.
void start_up();
// Runs commands until Q; returns the exit status, 0.
int command_loop();
