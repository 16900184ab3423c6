// Placeholder until the curses backend lands.
#include "console/terminal.h"

namespace con {

backend* terminal_open(const char** why) {
  *why = "no terminal support in this build";
  return nullptr;
}

void terminal_close() {}

}  // namespace con
