// Script mode: keys from standard input when it is not a terminal, the
// screen written to standard output as text at the end of input.
#pragma once

#include <cstdio>

#include "console/headless.h"

namespace con {

class script : public headless {
 public:
  void bell() override {}
  void pause(int) override {}
  date today() override;

 protected:
  std::size_t refill(char* buf, std::size_t size) override;
};

// Writes the screen as 25 lines of UTF-8 text, trailing blanks trimmed.
void print_screen(std::FILE* out);

}  // namespace con
