// The real terminal. ncursesw draws the cells and does nothing else: keys are
// read straight from the terminal with read(2) and parsed by key_parser, and
// every signal comes through a self-pipe so that nothing but a write(2) runs
// inside a handler. This is the only file that includes curses.h.
#include "console/terminal.h"

// Functions, not macros, for curses' names (erase, timeout, ...); and
// terminfo's capability names, which term.h defines as macros, kept out of
// the way of our own bell.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#undef bell

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <exception>
#include <iterator>

#include "console/cp437.h"
#include "console/key_parser.h"

namespace con {

namespace {

// ===== Settings =====

constexpr int min_cols = 80;  // below these the screen cannot be shown
constexpr int min_rows = 24;
constexpr int default_esc_delay_ms = 25;  // a lone Esc is the Esc key after this
constexpr int sequence_delay_ms = 100;    // a sequence begun waits at least this long
constexpr int max_esc_delay_ms = 10000;

// ===== State =====

constexpr int in_fd = 0;  // keys come from standard input
int out_fd = -1;          // where curses draws: standard output or /dev/tty
std::FILE* out_file = nullptr;
bool own_out_file = false;  // opened /dev/tty, to be closed at the end
SCREEN* curses_screen = nullptr;
bool is_open = false;
bool utf8 = true;  // the locale can show Unicode glyphs
int esc_delay_ms = default_esc_delay_ms;

int sig_pipe[2] = {-1, -1};  // handlers write the signal number here

// Signals caught, and what was there before.
constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int other_signals[] = {SIGWINCH, SIGTSTP, SIGCONT};
constexpr int signal_count = std::size(fatal_signals) + std::size(other_signals);
struct caught {
  int sig;
  struct sigaction old;
  bool installed;
};
caught handlers[signal_count];

std::terminate_handler old_terminate = nullptr;

// Keys parsed but not yet taken, oldest first.
key_parser parser;
constexpr int ring_size = 256;
key ring[ring_size];
int ring_head = 0;
int ring_len = 0;
long long pending_deadline = 0;  // when held bytes stop waiting for the rest
bool input_gone = false;         // the terminal's input has ended

// What is on the terminal now.
char32_t shown[rows][cols];  // the glyph drawn in each cell of the view
bool shown_valid = false;    // false: draw every cell on the next present
int shown_top = 0;           // the screen row (0-based) at the view's top row
bool small_shown = false;    // the too-small line is up instead of the screen
bool redraw_wanted = false;  // a resize or a continue asks for a full redraw

// ===== Small helpers =====

long long now_ms() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int env_esc_delay() {
  const char* s = std::getenv("ESCDELAY");
  if (s == nullptr || *s == '\0') return default_esc_delay_ms;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  if (*end != '\0' || v < 0) return default_esc_delay_ms;
  return v > max_esc_delay_ms ? max_esc_delay_ms : static_cast<int>(v);
}

char32_t glyph(std::uint8_t c) {
  return utf8 ? cp437_to_unicode(c) : static_cast<char32_t>(cp437_to_ascii(c));
}

bool too_small() {
  return COLS < min_cols || LINES < min_rows;
}

// ===== Signals =====

void on_signal(int sig) {
  int saved = errno;
  unsigned char b = static_cast<unsigned char>(sig);
  ssize_t r = write(sig_pipe[1], &b, 1);  // a full pipe already holds a wake-up
  (void)r;
  errno = saved;
}

void catch_signal(caught& h, int sig) {
  h.sig = sig;
  h.installed = false;
  if (sigaction(sig, nullptr, &h.old) != 0) return;
  // A signal ignored by whoever started us (nohup, a background job) stays so.
  if (h.old.sa_handler == SIG_IGN && sig != SIGWINCH && sig != SIGCONT) return;
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  h.installed = sigaction(sig, &sa, nullptr) == 0;
}

// curses puts in its own handlers for some signals; ours go back on top.
void reassert_handlers() {
  struct sigaction sa {};
  sa.sa_handler = on_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (caught& h : handlers)
    if (h.installed) sigaction(h.sig, &sa, nullptr);
}

void catch_signals() {
  int i = 0;
  for (int sig : fatal_signals) catch_signal(handlers[i++], sig);
  for (int sig : other_signals) catch_signal(handlers[i++], sig);
}

void release_signals() {
  for (caught& h : handlers) {
    if (h.installed) sigaction(h.sig, &h.old, nullptr);
    h.installed = false;
  }
}

void close_pipe() {
  for (int& fd : sig_pipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Gives the terminal back, then dies of the signal as if never caught, so
// the shell sees the conventional status (128 + the signal number).
[[noreturn]] void die_of(int sig) {
  terminal_close();
  signal(sig, SIG_DFL);
  unblock(sig);
  raise(sig);
  _exit(128 + sig);
}

// ===== Drawing =====

void invalidate() {
  shown_valid = false;
  small_shown = false;
}

// The size of the terminal as it is now, told to curses.
void resync_size() {
  winsize ws{};
  if (ioctl(out_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS))
    resizeterm(ws.ws_row, ws.ws_col);
}

void show_too_small() {
  if (small_shown) return;
  char line[96];
  std::snprintf(line, sizeof line, "mwpath needs a terminal of at least %dx%d; this one is %dx%d",
                min_cols, min_rows, COLS, LINES);
  erase();
  mvaddnstr(0, 0, line, COLS);
  curs_set(0);
  refresh();
  small_shown = true;
  shown_valid = false;
}

// On a 24-row terminal one row must go: row 1 while row 25 holds anything,
// otherwise row 25.
int view_top() {
  if (LINES >= rows) return 0;
  for (const cell& c : screen().cells[rows - 1])
    if (glyph(c.ch) != U' ') return 1;
  return 0;
}

void draw_cells() {
  const screen_state& s = screen();
  int top = view_top();
  if (small_shown) erase();
  if (top != shown_top || small_shown) shown_valid = false;
  shown_top = top;
  int view_rows = LINES >= rows ? rows : rows - 1;
  for (int r = 0; r < view_rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      char32_t g = glyph(s.cells[r + top][c].ch);
      if (shown_valid && shown[r][c] == g) continue;
      wchar_t w[2] = {static_cast<wchar_t>(g), L'\0'};
      cchar_t cc;
      setcchar(&cc, w, A_NORMAL, 0, nullptr);
      mvadd_wch(r, c, &cc);  // the bottom-right cell reports an error but is drawn
      shown[r][c] = g;
    }
  }
  shown_valid = true;
  small_shown = false;
  int cy = s.cy - 1 - top;
  if (s.cursor_on && cy >= 0 && cy < view_rows) {
    move(cy, s.cx - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
}

// curses sizes the tables of its scrolling optimisation at the first update
// that is not a whole-screen clear, and again after a resize. An empty update
// straight after such a clear does it there, not at some later key.
bool tables_stale = true;

void present_now() {
  if (!is_open) return;
  if (too_small()) {
    show_too_small();
    return;
  }
  draw_cells();
  refresh();
  if (tables_stale) {
    tables_stale = false;
    doupdate();
  }
}

// Everything drawn again, as after a resize or a return from the background.
void redraw_all() {
  resync_size();
  erase();
  invalidate();
  clearok(curscr, TRUE);
  tables_stale = true;
  present_now();
}

// Ctrl-Z: the terminal is given back while stopped, and taken again after.
void suspend() {
  endwin();
  signal(SIGTSTP, SIG_DFL);
  unblock(SIGTSTP);
  raise(SIGTSTP);  // stops here until SIGCONT
  reassert_handlers();
  redraw_all();
}

void handle_signals() {
  unsigned char buf[64];
  ssize_t n;
  while ((n = read(sig_pipe[0], buf, sizeof buf)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      int sig = buf[i];
      if (sig == SIGWINCH || sig == SIGCONT) redraw_wanted = true;
      if (sig == SIGTSTP) suspend();
      for (int f : fatal_signals)
        if (sig == f) die_of(sig);
    }
  }
  if (redraw_wanted) {
    redraw_wanted = false;
    redraw_all();
  }
}

// ===== Keys =====

void push_keys(const key* k, int n) {
  for (int i = 0; i < n && ring_len < ring_size; ++i)
    ring[(ring_head + ring_len++) % ring_size] = k[i];
}

int pop_key(std::uint8_t codes[2]) {
  key k = ring[ring_head];
  ring_head = (ring_head + 1) % ring_size;
  --ring_len;
  codes[0] = k.code;
  if (k.code != 0) return 1;
  codes[1] = k.scan;
  return 2;
}

// Reads what the terminal has sent. End of file, or any failure but an
// interruption, means the terminal has gone: it is never retried.
void read_input(int room) {
  std::uint8_t buf[128];
  int want = room < static_cast<int>(sizeof buf) ? room : static_cast<int>(sizeof buf);
  ssize_t n = read(in_fd, buf, static_cast<std::size_t>(want));
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    input_gone = true;
    return;
  }
  key out[key_parser::max_keys];
  for (ssize_t i = 0; i < n; ++i) push_keys(out, parser.feed(buf[i], out));
  if (parser.pending())
    pending_deadline =
        now_ms() + (parser.lone_esc()
                        ? esc_delay_ms
                        : (esc_delay_ms > sequence_delay_ms ? esc_delay_ms : sequence_delay_ms));
}

// Waits up to timeout_ms (-1: no limit) for a key byte or a signal and deals
// with whatever came. Held bytes that wait past their deadline with nothing
// more arriving are let go as keys.
void wait_input(int timeout_ms) {
  int room = ring_size - ring_len - key_parser::max_keys;
  bool want_keys = room > 0 && !input_gone;
  bool held = parser.pending();
  long long left = held ? pending_deadline - now_ms() : -1;
  if (held && left < 0) left = 0;
  int t = timeout_ms;
  if (held && (t < 0 || left < t)) t = static_cast<int>(left);

  pollfd fds[2] = {{sig_pipe[0], POLLIN, 0}, {in_fd, POLLIN, 0}};
  int r = poll(fds, want_keys ? 2 : 1, t);
  if (r < 0) {
    if (errno != EINTR) input_gone = true;
    return;
  }
  if (fds[0].revents != 0) handle_signals();
  if (want_keys && (fds[1].revents & POLLNVAL)) input_gone = true;
  if (want_keys && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) read_input(room);
  if (r == 0 && held && now_ms() >= pending_deadline) {
    key out[key_parser::max_keys];
    push_keys(out, parser.timeout(out));
  }
}

[[noreturn]] void throw_gone() {
  handle_signals();  // a hang-up signal that came with the end is obeyed first
  throw input_closed{true};
}

// ===== The backend =====

class terminal : public backend {
 public:
  int read_key(std::uint8_t codes[2]) override {
    for (;;) {
      if (input_gone) throw_gone();
      if (ring_len > 0 && !too_small()) return pop_key(codes);
      wait_input(-1);
    }
  }

  int poll_key(std::uint8_t codes[2]) override {
    if (input_gone) throw_gone();
    wait_input(0);
    if (input_gone) throw_gone();
    if (ring_len > 0 && !too_small()) return pop_key(codes);
    return 0;
  }

  void present() override { present_now(); }

  void bell() override {
    if (is_open) beep();
  }

  void pause(int ms) override {
    present_now();
    long long deadline = now_ms() + ms;
    for (;;) {
      long long left = deadline - now_ms();
      if (left <= 0 || input_gone) return;
      wait_input(static_cast<int>(left));
    }
  }

  date today() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
  }
};

terminal the_terminal;

// ===== Opening =====

char reason[160];

const char* say(const char* fmt, const char* arg) {
  std::snprintf(reason, sizeof reason, fmt, arg);
  return reason;
}

// The terminal type must be known and able to place the cursor; asked of
// terminfo quietly, so that curses never prints its own complaint.
const char* check_terminal_type(const char* term) {
  int err = 0;
  if (setupterm(const_cast<char*>(term), out_fd, &err) != OK) {
    if (err == -1) return "cannot find the terminfo database";
    return say("TERM=%s is not a terminal type this system knows", term);
  }
  const char* cup = tigetstr(const_cast<char*>("cup"));
  bool can_move = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!can_move) return say("the terminal TERM=%s cannot place the cursor", term);
  return nullptr;
}

const char* open_output() {
  if (isatty(1)) {
    out_fd = 1;
    out_file = stdout;
    own_out_file = false;
    return nullptr;
  }
  int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "standard output is not a terminal and there is no controlling terminal";
  out_file = fdopen(fd, "w");
  if (out_file == nullptr) {
    close(fd);
    return "cannot write to the controlling terminal";
  }
  out_fd = fd;
  own_out_file = true;
  return nullptr;
}

void close_output() {
  if (own_out_file && out_file != nullptr) std::fclose(out_file);
  out_file = nullptr;
  own_out_file = false;
  out_fd = -1;
}

void restore_and_terminate() {
  terminal_close();
  if (old_terminate != nullptr) old_terminate();
  std::abort();
}

const char* take_over(const char* term) {
  if (pipe2(sig_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return "cannot create a pipe";
  catch_signals();  // before curses, which then leaves these signals alone
  curses_screen = newterm(term, out_file, stdin);
  if (curses_screen == nullptr) {
    release_signals();
    close_pipe();
    return say("cannot start the terminal TERM=%s", term);
  }
  set_term(curses_screen);
  reassert_handlers();
  typeahead(-1);  // draw in full even while keys are waiting
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  return nullptr;
}

}  // namespace

backend* terminal_open(const char** why) {
  if (is_open) return &the_terminal;
  static bool exit_hook = false;
  if (!exit_hook) exit_hook = std::atexit(terminal_close) == 0;

  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    *why = "TERM is not set, so the terminal type is unknown";
    return nullptr;
  }
  if (!isatty(in_fd)) {
    *why = "standard input is not a terminal";
    return nullptr;
  }
  if (const char* e = open_output()) {
    *why = e;
    return nullptr;
  }
  const char* e = check_terminal_type(term);
  if (e == nullptr) {
    std::setlocale(LC_CTYPE, "");
    // Loads the C library's converters for this character set now, rather
    // than at the first glyph beyond ASCII that curses draws.
    std::wctob(0xe9);
    utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    esc_delay_ms = env_esc_delay();
    e = take_over(term);
  }
  if (e != nullptr) {
    close_output();
    *why = e;
    return nullptr;
  }
  is_open = true;
  old_terminate = std::set_terminate(restore_and_terminate);
  parser = key_parser{};
  ring_head = ring_len = 0;
  input_gone = false;
  invalidate();
  tables_stale = true;
  erase();
  return &the_terminal;
}

void terminal_close() {
  if (!is_open) return;
  is_open = false;
  endwin();  // shows the cursor, leaves the alternate screen, restores modes
  delscreen(curses_screen);
  curses_screen = nullptr;
  release_signals();
  close_pipe();
  close_output();
  std::set_terminate(old_terminate);
}

}  // namespace con
