#include "terrain_rows.h"

#include <cstdarg>

#include "console/console.h"
#include "console/number_format.h"

namespace terrain_rows {

void put_row(int r, const char* text) {
  con::gotoxy(1, r);
  con::clreol();
  for (int i = 0; i < width && text[i] != '\0'; ++i) con::put_glyph(text[i]);
}

void print_row(int r, const char* fmt, ...) {
  char text[160];
  va_list args;
  va_start(args, fmt);
  con::vformat(text, sizeof text, fmt, args);
  va_end(args);
  put_row(r, text);
}

void print_label_row(const view& v) {
  if (!v.t.known) {
    print_row(2, "  STL System: %-50.50s", v.d.label);
    return;
  }
  char f[16];
  con::format_fit(f, sizeof f, 7, "%7.3f", double{v.d.frq});
  print_row(2, "  STL System: %-50.50s%s GHz", v.d.label, f);
}

link_line link_text(const view& v, bool both_units) {
  const double l = v.t.in.length_mi;
  char mi[16], km[16], tx[16], rx[16];
  link_line line{};
  char* text = line.text;
  con::format_fit(mi, sizeof mi, 5, "%5.1f", l);
  con::format_fit(km, sizeof km, 5, "%5.1f", l * km_per_mile_shown);
  con::format_fit(tx, sizeof tx, 4, "%4.0f", v.d.tx_elev * v.unit);
  con::format_fit(rx, sizeof rx, 4, "%4.0f", v.d.rx_elev * v.unit);
  if (both_units) {
    con::format(text, sizeof line.text, "%s mi %s km  TX %s RX %s %s", mi, km, tx, rx, v.h);
  } else {
    con::format(text, sizeof line.text, "%s %s  TX %s RX %s %s", v.metres ? km : mi, v.x, tx, rx,
                v.h);
  }
  return line;
}

void print_view_head(const view& v, const char* title) {
  con::clrscr();
  con::curoff();
  put_row(1, title);
  print_label_row(v);
  if (v.t.known) print_row(3, "      %s", link_text(v, true).text);
}

}  // namespace terrain_rows
