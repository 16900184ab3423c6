// Reporting rejected input: the error codes, their messages and the error line.
#pragma once

inline constexpr int err_count = 18;
extern const char err_msg[err_count][80];

void beep();
void bloop();
// A real-time pause growing with n squared: wait(250) is about 1.5 s.
void wait(int n);
// Sounds the error bell and shows message er on the command row for a while.
void data_err(int er);
