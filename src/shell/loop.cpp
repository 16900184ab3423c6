// The program's one loop: draw the screen, then one command key at a time.
// Each key runs its page's action, and the loop does what the action's
// reaction asks.
#include "shell/loop.h"

#include <cstdio>

#include "calc/figures.h"
#include "console/console.h"
#include "screens/design_write.h"
#include "screens/entries.h"
#include "screens/error_line.h"
#include "screens/fields.h"
#include "screens/help.h"
#include "screens/page.h"
#include "screens/results.h"
#include "screens/template.h"
#include "screens/terrain_page.h"

void do_day() {
  con::date d;
  con::getdate(&d);
  char text[11];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", d.month, d.day, d.year);
  con::gotoxy(date_field.x, date_field.y);
  con::cputs(text);
}

void cmd_line() {
  con::gotoxy(1, y);
  con::clreol();
  con::gotoxy(1, y);
  beep();
  con::cputs(scrn[prompt].s);
}

void start_up() {
  con::clrscr();
  beep();
  con::curoff();
  for (const text_line& line : scrn) con::cputs(line.s);
  do_day();
  con::curon();
  con::gotoxy(x, y);
}

namespace {

// ===== The main prompt's keys =====

reaction freq(session& s) {
  return entry_reaction(freq_data(s.d));
}
reaction path(session& s) {
  return entry_reaction(path_data(s.d));
}
reaction tx(session& s) {
  return entry_reaction(tx_data(s.d));
}
reaction rx(session& s) {
  return entry_reaction(rx_data(s.d));
}
reaction label(session& s) {
  stl_label(s.d);
  return {next::prompt};
}
reaction show_help(session&) {
  help();
  return {next::prompt};
}
reaction analysis(session&) {
  return {next::open, 0, &analysis_page};
}
reaction terrain(session&) {
  return {next::open, 0, &terrain_page};
}
reaction write(session& s) {
  write_design(s);
  return {next::prompt};
}
reaction version(session&) {
  return {next::error, err::version};
}
// A fresh start: the cleared screen shows no data, so none is kept.
reaction clear(session&) {
  return {next::restart};
}
reaction quit(session&) {
  return {next::quit};
}
// Any other key, and the 0 of a key without a character, whose scan code
// then comes as a key of its own.
reaction other(session&) {
  return {next::prompt};
}

constexpr key_binding main_keys[] = {
    {'F', freq},     {'P', path},  {'T', tx},      {'R', rx},    {'L', label}, {'H', show_help},
    {'A', analysis}, {'W', write}, {'V', version}, {'C', clear}, {'Q', quit},  {'G', terrain},
};
constexpr key_table main_table = make_key_table(main_keys, other);

// The main screen's recalculation: the link budget, then the clearance.
void recalculate(const design& d) {
  main_figures m = compute_main_figures(d);
  stl(m);
  profile(m);
}

void print_main(const design&) {
  start_up();
}

const page main_page{
    .keys = &main_table,
    .print = print_main,
    .print_prompt = cmd_line,
    .recalculate = recalculate,
};

}  // namespace

int command_loop(session& s) {
  start_up();
  const page* current = &main_page;
  con::saved_screen under;  // the main screen while another page is open
  for (;;) {
    reaction r = current->keys->by_code[con::getche() & 0xff](s);
    switch (r.what) {
      case next::prompt:
        current->print_prompt();
        break;
      case next::recalculate:
        con::curoff();
        current->recalculate(s.d);
        current->print_prompt();
        con::curon();
        break;
      case next::error:
        data_err(r.code);
        current->print_prompt();
        break;
      case next::open:
        con::gettext(1, 1, con::cols, con::rows, &under);
        current = r.to;
        current->print(s.d);
        current->print_prompt();
        con::curon();
        break;
      case next::leave:
        con::puttext(1, 1, con::cols, con::rows, &under);
        current = &main_page;
        if (r.code == leave_with_main_values) {
          con::curoff();
          show_path_field(s.d);
          current->recalculate(s.d);
          con::curon();
        }
        current->print_prompt();
        break;
      case next::restart:
        clear_design(s.d);
        start_up();
        break;
      case next::quit:
        con::clrscr();
        return 0;
    }
  }
}
