// mwpath: design calculator for point-to-point microwave links.
//
// On a terminal it runs full screen. With standard input from a file or a
// pipe it reads the keys from there and prints the final screen as text.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "console/script.h"
#include "console/terminal.h"
#include "model/version.h"
#include "shell/loop.h"

namespace {

// The exit status once standard output is written: 0 when all of it got
// there, else 1 with one line on stderr that says why not.
int written(bool ok) {
  if (ok && std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  std::fprintf(stderr, "mwpath: cannot write standard output: %s\n", std::strerror(errno));
  return 1;
}

// Keys from standard input; the screen goes to standard output at the end.
// A read that fails is not the end of the design: nothing is printed then.
int run_script() {
  static con::script keys;
  con::use_backend(keys);
  try {
    return command_loop();
  } catch (const con::input_closed&) {
    if (keys.read_error() != 0) {
      std::fprintf(stderr, "mwpath: cannot read standard input: %s\n",
                   std::strerror(keys.read_error()));
      return 1;
    }
    return written(con::print_screen(stdout));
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
    // The loop cleared the screen as it ended; a terminal without an
    // alternate screen keeps what it last showed, so the clear must be sent.
    term->present();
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

void usage(std::FILE* out) {
  std::fputs(
      "usage: mwpath [--help | --version]\n"
      "\n"
      "Design calculator for point-to-point microwave links (studio-to-transmitter\n"
      "links): type the frequency, the path and each site's data on one 80x25\n"
      "screen; path loss, fade margin, received signal and the clearance profile\n"
      "are recalculated after every entry.\n"
      "\n"
      "Keys at the prompt: F frequency, P path, T transmit site, R receive site,\n"
      "C clear, L label, H help, V version, Q quit.\n"
      "\n"
      "Script mode: when standard input is not a terminal, mwpath reads its keys\n"
      "from it (a line end is Enter) and prints the final screen as text:\n"
      "  mwpath < design.keys > design.txt\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
      usage(stdout);
      return written(true);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
      std::puts("mwpath " MWPATH_VERSION);
      return written(true);
    }
    std::fprintf(stderr, "mwpath: unknown argument '%s'\n\n", argv[1]);
    usage(stderr);
    return 2;
  }
  if (!isatty(0)) return run_script();
  return run_terminal();
}
