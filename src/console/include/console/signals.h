// Signals reach the program through a self-pipe: a handler does nothing but
// write the signal's number into the pipe, and the key wait reads it back
// and acts on it in the ordinary flow of the program.
#pragma once

namespace con {

// Makes the pipe. False when it cannot be made.
bool signals_open();
// Puts the handlers in for the fatal signals (interrupt, terminate, hang-up,
// quit) and for resize, stop and continue. A signal that whoever started the
// program ignores (nohup, a background job) stays ignored.
void signals_catch();
// Puts our handlers back on top of any that were put in since.
void signals_reassert();
// The old handlers back, and the pipe closed. Safe to call more than once.
void signals_close();

// The pipe's read end, to wait on; -1 while it is closed.
int signal_fd();
// Records sig exactly as its handler does.
void record_signal(int sig);
// Takes the recorded signals, oldest first, into out (room for max);
// returns how many.
int take_signals(int* out, int max);
// Interrupt, terminate, hang-up or quit: the program ends of it.
bool is_fatal(int sig);

}  // namespace con
