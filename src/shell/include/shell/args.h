// The command line:
//   mwpath [--json | --csv] [--dem DIR] [FILE...]
//   mwpath --open FILE [--dem DIR]
//   mwpath --help
//   mwpath --version
#pragma once

// What the program prints for each design.
enum class out_form { screen, json, csv };

struct command {
  enum action_t { run, open, help, version, usage_error } action;
  out_form form;
  int first_file;         // the key files are argv[first_file] on, but for options
  int files;              // how many
  const char* open_file;  // for open: the design to work on
  const char* dem;        // --dem: the elevation tiles folder; nullptr for none
  char error[160];        // for usage_error: the line that says what is wrong
};

// Reads argv. Options may stand anywhere before "--"; "-" is standard input.
// --dem DIR goes with any run but --help and --version, and is taken out
// of argv first.
// The files are gathered to the end of argv, in order, options left out.
command parse_args(int argc, char** argv);

// The usage lines, ending in a line end.
extern const char usage_text[];
