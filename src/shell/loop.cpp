// The program's one loop: draw the home page, then one command key at a
// time. Each key runs its page's action, and the loop does what the
// action's reaction asks, for whichever page it is.
#include "shell/loop.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/headless.h"
#include "console/replay.h"
#include "screens/error_line.h"
#include "screens/main_print.h"
#include "screens/page.h"

namespace {

// The largest design file O reads: a profile of 20,001 points is about 1 MB.
constexpr std::size_t max_design_bytes = 16 << 20;

// Replays keys into the key file session quiet from a fresh start,
// headless and drawing nothing, then gives the console back to the backend
// it had. Why it stopped before the end of the keys, or nullptr.
const char* replay(std::string_view keys, session& quiet) {
  con::backend& was = con::backend_in_use();
  con::replay h(keys, was);
  con::use_backend(h);
  try {
    command_loop(quiet);
  } catch (const con::input_closed&) {
    // The keys ran out: an entry they left half typed is dropped.
  }
  con::use_backend(was);
  return h.why_stopped();
}

// The pages open over the home page, each with the screen it was opened
// over, given back when it is left.
constexpr int max_open_pages = 3;
struct opened_page {
  const page* was;
  con::saved_screen under;
};

// The page's footer, if it has one and anyone is to see it.
void draw_footer(const page& p, const design& d) {
  if (p.footer != nullptr && !con::output_discarded()) p.footer(d);
}

// Which page has the keys, and the pages under it.
struct page_stack {
  const page* current = nullptr;
  opened_page opened[max_open_pages];
  int depth = 0;  // how many of them
};

void recalculate(const page& p, session& s) {
  con::curoff();
  // A report shows no screen: its figures come from the design at the end.
  if (!con::output_discarded()) {
    p.recalculate(s.d);
    if (s.interactive) draw_footer(p, s.d);
  }
  p.print_prompt();
  con::curon();
}

void open_page(page_stack& pages, const page* to, const session& s) {
  if (pages.depth == max_open_pages) {
    pages.current->print_prompt();
    return;
  }
  opened_page& o = pages.opened[pages.depth++];
  con::gettext(1, 1, con::cols, con::rows, &o.under);
  o.was = pages.current;
  pages.current = to;
  if (!con::output_discarded()) to->print(s.d);
  to->print_prompt();
  con::curon();
}

void leave_page(page_stack& pages, const session& s) {
  // The home page was opened over nothing: Esc there only redraws the prompt.
  if (pages.depth > 0) {
    const opened_page& o = pages.opened[--pages.depth];
    con::puttext(1, 1, con::cols, con::rows, &o.under);
    if (pages.current->leave != nullptr && !con::output_discarded()) {
      con::curoff();
      pages.current->leave(s.d);
      con::curon();
    }
    pages.current = o.was;
    if (s.interactive) {
      con::curoff();
      draw_footer(*pages.current, s.d);
      con::curon();
    }
  }
  pages.current->print_prompt();
}

// A design begun afresh under name ("" for none): nothing of it to lose yet.
void start_new(session& s, const char* name) {
  clear_design(s.d);
  s.kept = design{};
  s.opened_short = false;
  s.name = name;
}

void restart(page_stack& pages, session& s, const page& home) {
  start_new(s, "");
  pages.depth = 0;
  pages.current = &home;
  home.print(s.d);
}

// What the action's reaction asks, done on the page that has the keys.
// False once it asks to quit.
bool carry_out(const reaction& r, page_stack& pages, session& s, const page& home) {
  const page& current = *pages.current;
  switch (r.what) {
    case next::prompt:
      current.print_prompt();
      break;
    case next::recalculate:
      recalculate(current, s);
      break;
    case next::error:
      data_err(r.code);
      current.print_prompt();
      break;
    case next::help:
      if (current.help.pages > 0) show_help(current.help);
      current.print_prompt();
      break;
    case next::open:
      open_page(pages, r.to, s);
      break;
    case next::leave:
      leave_page(pages, s);
      break;
    case next::open_design:
      open_design(s, s.opening.c_str(), false);
      current.print_prompt();
      break;
    case next::restart:
      restart(pages, s, home);
      break;
    case next::quit:
      con::clrscr();
      return false;
  }
  return true;
}

}  // namespace

void open_design(session& s, const char* name, bool missing_is_new) {
  std::string keys;
  con::file_read r = s.files.read(name, con::read_scope::any, ".", max_design_bytes, keys);
  if (r.err == ENOENT && missing_is_new) {
    start_new(s, name);
    print_main_screen(s.d);
    return;
  }
  if (r.err != 0) {
    cannot_open(name, r.why != nullptr ? r.why : std::strerror(r.err));
    return;
  }
  // The replay has the rights of a key file's run, no more: it reads
  // beside the file and the tiles of --dem, and writes nothing.
  design opened{};
  session quiet = key_file_session(opened, s.files, con::folder_of(name), s.given_dem);
  if (const char* why = replay(keys, quiet)) {
    cannot_open(name, why);
    return;
  }
  s.d = opened;
  s.kept = opened;
  s.opened_short = !quiet.problems.empty();
  // A W back to a file the design fell short of would lose what it holds.
  s.name = s.opened_short ? "" : name;
  print_main_screen(s.d);
  if (s.opened_short) opened_with_problems(quiet.problems);
}

int command_loop(session& s, const char* open_name, const page& home) {
  home.print(s.d);
  if (open_name != nullptr) {
    open_design(s, open_name, true);
    home.print_prompt();
  }
  page_stack pages;
  pages.current = &home;
  for (;;) {
    if (con::input_ended()) {
      // A key file's screen is seen once, as its keys end: its footer then.
      // (Keys that end inside a command leave the screen as the command
      // left it, which may be another: the help.)
      if (!s.interactive) draw_footer(*pages.current, s.d);
      return keys_ended;
    }
    const reaction r = pages.current->keys->by_code[con::getche() & 0xff](s);
    if (!carry_out(r, pages, s, home)) return 0;
  }
}
