// mwpath: design calculator for point-to-point microwave links.
//
// On a terminal it runs full screen. With standard input from a file or a
// pipe it reads the keys from there and prints the final screen as text.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "console/console.h"
#include "console/script.h"
#include "console/terminal.h"
#include "shell/loop.h"

namespace {

// Keys from standard input; the screen goes to standard output at the end.
int run_script() {
  static con::script keys;
  con::use_backend(keys);
  try {
    return command_loop();
  } catch (const con::input_closed&) {
    con::print_screen(stdout);
    return 0;
  }
}

int run_terminal() {
  const char* why = "";
  con::backend* term = con::terminal_open(&why);
  if (term == nullptr) {
    std::fprintf(stderr, "mwpath: %s\n", why);
    return 1;
  }
  con::use_backend(*term);
  int status = 1;
  try {
    status = command_loop();
  } catch (const con::input_closed&) {
    // The terminal went away: nothing more can be typed.
    status = 1;
  } catch (...) {
    con::terminal_close();
    throw;
  }
  con::terminal_close();
  return status;
}

}  // namespace

int main() {
  if (!isatty(0)) return run_script();
  return run_terminal();
}
