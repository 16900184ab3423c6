#include "screens/value_entry.h"

#include <cmath>

#include "console/console.h"
#include "model/units.h"
#include "screens/number.h"
#include "screens/template.h"

namespace {

const unit* choose_unit(const value_entry& e) {
  if (!e.unit_question) return &e.units[0];
  ask(e.unit_question);
  int key = upper(answer_key());
  con::gotoxy(1, y);
  con::clreol();
  // A key without a character reads as 0, which must not pick an unused slot.
  for (const unit& u : e.units) {
    if (u.key != 0 && u.key == key) return &u;
  }
  return nullptr;
}

// NaN and the infinities of an impossible conversion fail every comparison
// they should.
bool in_range(const value_entry& e, float v) {
  if (!std::isfinite(v)) return false;
  if (e.lo_open ? v <= e.lo : v < e.lo) return false;
  return v <= e.hi;
}

}  // namespace

int enter_value(const value_entry& e, design& d) {
  const unit* u = choose_unit(e);
  if (!u) return e.unit_code;
  ask(u->question);

  char inputs[130];
  con::gets(inputs);
  typed_number n = read_number(inputs);
  if (!n.fits) return e.range_code;
  float v = u->convert(n.value);
  if (!in_range(e, v)) return e.range_code;

  d.*e.value = v;
  if (e.mark != nullptr) d.entered.*e.mark = true;
  e.show(e.at, v);
  return 0;
}

int answer_key() {
  int key = con::getche();
  if (key == 0) con::getch();  // the scan code: no question takes it, nor the prompt after
  return key;
}

void ask(const char* question) {
  con::gotoxy(1, y);
  con::clreol();
  con::cputs(question);
}

void show_db(field at, float v) {
  con::gotoxy(at.x, at.y);
  con::cprintf("%6.1f", v);
}

void show_elev(field at, float v) {
  con::gotoxy(at.x, at.y);
  con::cprintf("%6.1f/%6.1f", v * m_per_ft_shown, v);
}
