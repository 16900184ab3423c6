#include "screens/main_print.h"

#include "calc/figures.h"
#include "console/console.h"
#include "console/number_format.h"
#include "screens/entries.h"
#include "screens/error_line.h"
#include "screens/fields.h"
#include "screens/results.h"
#include "screens/template.h"
#include "screens/terrain_row.h"

void do_day() {
  con::date d;
  con::getdate(&d);
  char text[11];
  con::format(text, sizeof text, "%02d/%02d/%02d", d.month, d.day, d.year);
  con::gotoxy(date_field.x, date_field.y);
  con::cputs(text);
}

void cmd_line() {
  prompt_row();
  con::cputs(scrn[prompt].s);
}

void start_up() {
  if (con::output_discarded()) {  // no one will see it: the cursor where it would be
    con::gotoxy(x, y);
    return;
  }
  con::clrscr();
  beep();
  con::curoff();
  for (const text_line& line : scrn) con::cputs(line.s);
  do_day();
  con::curon();
  con::gotoxy(x, y);
}

void print_main_page(const design&) {
  start_up();
}

void print_main_figures(const design& d) {
  main_figures m = compute_main_figures(d);
  print_link_budget(m);
  print_clearance_table(m);
}

void print_main_screen(const design& d) {
  start_up();
  con::curoff();
  print_entered_values(d);
  print_main_figures(d);
  print_terrain_row(d);
  con::curon();
  con::gotoxy(x, y);
}
