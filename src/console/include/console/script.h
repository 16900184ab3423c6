// Script mode: keys from a key file or from standard input when it is not a
// terminal, the screen written to standard output as text at the end of them.
#pragma once

#include <cstdio>

#include "console/headless.h"

namespace con {

class script : public headless {
 public:
  // Keys from file descriptor fd, standard input unless told.
  explicit script(int fd = 0) : fd_(fd) {}

  void bell() override {}
  void pause(int) override {}
  date today() override;

  // The errno of a read that failed, which ended the keys as the end of
  // input would; 0 when the keys ended at the end of input.
  int read_error() const { return read_error_; }

 protected:
  std::size_t refill(char* buf, std::size_t size) override;

 private:
  int fd_;
  int read_error_ = 0;
};

// Writes the screen as 25 lines of UTF-8 text, trailing blanks trimmed.
// False when the text could not all be written.
bool print_screen(std::FILE* out);

}  // namespace con
