#include "console/script.h"

#include <unistd.h>

#include <cerrno>

#include "console/clock.h"
#include "console/cp437.h"

namespace con {

std::size_t script::refill(char* buf, std::size_t size) {
  for (;;) {
    ssize_t n = ::read(fd_, buf, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) {
      read_error_ = errno;
      return 0;
    }
  }
}

date script::today() {
  return local_today();
}

namespace {

void put_utf8(char32_t u, std::FILE* out) {
  if (u < 0x80) {
    std::fputc(static_cast<int>(u), out);
  } else if (u < 0x800) {
    std::fputc(0xc0 | static_cast<int>(u >> 6), out);
    std::fputc(0x80 | static_cast<int>(u & 0x3f), out);
  } else {
    std::fputc(0xe0 | static_cast<int>(u >> 12), out);
    std::fputc(0x80 | static_cast<int>((u >> 6) & 0x3f), out);
    std::fputc(0x80 | static_cast<int>(u & 0x3f), out);
  }
}

}  // namespace

bool print_screen(std::FILE* out) {
  const screen_state& s = screen();
  for (const auto& row : s.cells) {
    int end = cols;
    while (end > 0 && cp437_to_unicode(row[end - 1].ch) == U' ') --end;
    for (int c = 0; c < end; ++c) put_utf8(cp437_to_unicode(row[c].ch), out);
    std::fputc('\n', out);
  }
  return std::fflush(out) == 0 && std::ferror(out) == 0;
}

}  // namespace con
