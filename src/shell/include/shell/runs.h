// The ways the program runs: full screen on a terminal, or over key files
// (or standard input) printing each design's screen, JSON or CSV row.
#pragma once

#include "model/design.h"
#include "shell/args.h"

// Full screen on the terminal, designing d, from the design file open_name
// when one is given; the exit status.
int run_terminal(design& d, const char* open_name = nullptr);

// Runs each of files[0..n) on d from a fresh start ("-" is standard input; no
// files at all: standard input alone, unnamed) and prints each design in
// form. A file that cannot be read is said on stderr and the others still
// run. Returns the exit status: 0, or 1 after a file that could not be read
// or output that could not be written.
int run_key_files(design& d, out_form form, char* const* files, int n);

// One line on stderr for a key file that could not be read: its name (or
// standard input, when it was not named) and error's text.
void say_unreadable(const char* name, bool named, int error);

// Standard output flushed: status when everything written got there, else 1
// with one line on stderr that says why not.
int output_status(int status);
