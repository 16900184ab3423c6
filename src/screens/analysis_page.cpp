// The analysis page's keys: terrain, climate, rain rate and polarization,
// each recalculating the page at once, help, and Esc back to the main screen.
#include "screens/analysis_page.h"

#include "console/console.h"
#include "model/analysis.h"
#include "model/errors.h"
#include "model/keys.h"
#include "model/template.h"
#include "model/units.h"
#include "screens/analysis_print.h"
#include "screens/error_line.h"
#include "screens/help.h"
#include "screens/value_entry.h"

namespace {

constexpr int esc = 27;

// The page's command row, redrawn with a bell as the main prompt is.
void page_line() {
  con::gotoxy(1, y);
  con::clreol();
  con::gotoxy(1, y);
  beep();
  con::cputs(page_prompt);
}

// One key picks one of a value's choices, listed by their keys in order.
// The keys are in the order of the kind's values.
template <typename kind>
int choose(const char* question, const char* keys, err::code wrong, kind& value) {
  ask(question);
  int key = upper(answer_key());
  for (int i = 0; keys[i] != '\0'; ++i) {
    if (key == keys[i]) {
      value = static_cast<kind>(i);
      return err::accepted;
    }
  }
  return wrong;
}

int terrain_data() {
  return choose("Terrain <S>mooth <A>verage <M>ountainous: ", "SAM", err::terrain_key, terrain);
}
int climate_data() {
  return choose("Climate <H>umid <T>emperate <D>ry: ", "HTD", err::climate_key, climate);
}
int pol_data() {
  return choose("Polarization <H>orizontal or <V>ertical: ", "HV", err::pol_key, polarization);
}

// The rate is shown with the other figures, so the entry itself prints nothing.
void show_nothing(field, float) {}

constexpr value_entry rain_entry{
    .unit_question = nullptr,
    .unit_code = err::accepted,
    .units = {{0, "Rain rate R0.01 <0 to 250 mm/h>: ", as_typed}},
    .range_code = err::rain_range,
    .lo = 0,
    .hi = max_rain_rate,
    .lo_open = false,
    .value = &rain_rate,
    .mark = nullptr,
    .at = {1, 1},
    .show = show_nothing,
};

void page_ending(int code) {
  entry_ending(code, page_figures, page_line);
}

}  // namespace

void analysis() {
  con::saved_screen main_screen;
  con::gettext(1, 1, con::cols, con::rows, &main_screen);
  draw_page();
  page_line();
  con::curon();
  for (;;) {
    int key = con::getche();
    if (key == 0) {
      con::getch();  // a key without a character: dropped whole
      page_line();
      continue;
    }
    switch (upper(key)) {
      case 'T':
        page_ending(terrain_data());
        break;
      case 'C':
        page_ending(climate_data());
        break;
      case 'R':
        page_ending(enter_value(rain_entry));
        break;
      case 'P':
        page_ending(pol_data());
        break;
      case 'H':
        help();
        page_line();
        break;
      case esc:
        con::puttext(1, 1, con::cols, con::rows, &main_screen);
        return;
      default:
        page_line();
    }
  }
}
