// The program's one loop: draw the screen, then one command key at a time.
#include "shell/loop.h"

#include <cstdio>

#include "console/console.h"
#include "model/fields.h"
#include "model/keys.h"
#include "model/link.h"
#include "model/template.h"
#include "screens/analysis_page.h"
#include "screens/design_write.h"
#include "screens/entries.h"
#include "screens/error_line.h"
#include "screens/help.h"
#include "screens/results.h"
#include "screens/value_entry.h"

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
  x = con::wherex();
  y = con::wherey();
  do_day();
  con::curon();
  con::gotoxy(x, y);
}

namespace {

// The main screen's recalculation: the link budget, then the clearance.
void recalculate() {
  stl();
  profile();
}

void main_ending(int code) {
  entry_ending(code, recalculate, cmd_line);
}

}  // namespace

int command_loop() {
  clear_link_data();
  start_up();
  for (;;) {
    switch (upper(con::getche())) {
      case 'F':
        main_ending(freq_data());
        break;
      case 'P':
        main_ending(path_data());
        break;
      case 'T':
        main_ending(tx_data());
        break;
      case 'R':
        main_ending(rx_data());
        break;
      case 'L':
        stl_label();
        cmd_line();
        break;
      case 'H':
        help();
        cmd_line();
        break;
      case 'A':
        analysis();
        cmd_line();
        break;
      case 'W':
        write_design();
        cmd_line();
        break;
      case 'V':
        data_err(err::version);
        cmd_line();
        break;
      case 'C':
        // A fresh start: the cleared screen shows no data, so none is kept.
        clear_link_data();
        start_up();
        break;
      case 'Q':
        con::clrscr();
        return 0;
      default:
        cmd_line();
    }
  }
}
