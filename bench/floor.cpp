// The floor of the bytes on the wire: for each step of a session (usually
// one key), the cells that really changed on the screen between one showing
// of it and the next, as a terminal backend that sends only changes would
// see them. Runs the whole program headless with today's date, like the
// real one.
//
// Input, on standard input: one step a line, its keys as hex in key-file
// form ("0a" is Enter). Output: one JSON object a line, the first for the
// start-up, then one for each step: changed cells, their runs (stretches of
// changed cells on one row), their UTF-8 bytes, bells, and the screen after
// the step as 25 lines of text with the cursor.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/cp437.h"
#include "console/files.h"
#include "console/headless.h"
#include "model/design.h"
#include "screens/session.h"
#include "shell/loop.h"

namespace {

struct tally {
  int cells = 0;
  int runs = 0;
  int bytes = 0;  // UTF-8 bytes of the changed cells' glyphs
  int presents = 0;
  int bells = 0;
};

int utf8_len(char32_t u) {
  return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

void put_utf8(char32_t u, std::string& out) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xc0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3f));
  } else {
    out += static_cast<char>(0xe0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (u & 0x3f));
  }
}

std::string json_text(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::vector<std::string> read_steps() {
  std::vector<std::string> steps;
  char line[8192];
  while (std::fgets(line, sizeof line, stdin)) {
    std::string keys;
    for (char* p = line; p[0] && p[1] && p[0] != '\n'; p += 2) {
      unsigned v = 0;
      std::sscanf(p, "%2x", &v);
      keys += static_cast<char>(v);
    }
    steps.push_back(keys);
  }
  return steps;
}

class floor_keys : public con::headless {
 public:
  explicit floor_keys(std::vector<std::string> steps) : steps_(std::move(steps)) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    set_date({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    shown_ = con::screen_state{};  // the terminal starts blank
  }

  // Every showing of the screen is a point where a terminal would send what
  // changed since the last one.
  void present() override {
    const con::screen_state& s = con::screen();
    ++now_.presents;
    for (int r = 0; r < con::rows; ++r) {
      bool in_run = false;
      for (int c = 0; c < con::cols; ++c) {
        bool changed = s.cells[r][c].ch != shown_.cells[r][c].ch;
        if (changed) {
          ++now_.cells;
          now_.bytes += utf8_len(con::cp437_to_unicode(s.cells[r][c].ch));
          if (!in_run) ++now_.runs;
        }
        in_run = changed;
      }
    }
    shown_ = s;
  }

  // The label editor waits with kbhit; a terminal shows the screen there.
  int poll_key(std::uint8_t codes[2]) override {
    present();
    return con::headless::poll_key(codes);
  }

  // Where the program asks for the next step, the current one is complete.
  void finish_step() {
    now_.bells = bells() - bells_before_;
    bells_before_ = bells();
    const con::screen_state& s = con::screen();
    std::string rows = "[";
    for (int r = 0; r < con::rows; ++r) {
      std::string text;
      int end = con::cols;
      while (end > 0 && con::cp437_to_unicode(s.cells[r][end - 1].ch) == U' ') --end;
      for (int c = 0; c < end; ++c) put_utf8(con::cp437_to_unicode(s.cells[r][c].ch), text);
      rows += (r ? ", " : "") + json_text(text);
    }
    rows += "]";
    std::printf(
        "{\"step\": %d, \"cells\": %d, \"runs\": %d, \"bytes\": %d, \"bells\": %d, "
        "\"presents\": %d, \"cx\": %d, \"cy\": %d, \"cursor_on\": %s, \"screen\": %s}\n",
        step_, now_.cells, now_.runs, now_.bytes, now_.bells, now_.presents, s.cx, s.cy,
        s.cursor_on ? "true" : "false", rows.c_str());
    now_ = tally{};
    ++step_;
  }

 protected:
  std::size_t refill(char* buf, std::size_t size) override {
    finish_step();
    if (next_ == steps_.size()) return 0;
    const std::string& k = steps_[next_++];
    std::size_t n = k.size() < size ? k.size() : size;
    k.copy(buf, n);
    return n;
  }

 private:
  std::vector<std::string> steps_;
  std::size_t next_ = 0;
  con::screen_state shown_;
  tally now_;
  int step_ = 0;
  int bells_before_ = 0;
};

}  // namespace

int main() {
  floor_keys keys(read_steps());
  con::reset();
  con::use_backend(keys);
  design d{};
  session s{d, con::no_files(), write_policy::full};
  s.interactive = true;  // as on the terminal: C and Q ask, the label editor starts from the label
  try {
    if (command_loop(s) != keys_ended) {
      // Q: the cleared screen is what the terminal would show last.
      keys.present();
      keys.finish_step();
    }
  } catch (const con::input_closed&) {
  }
  return 0;
}
