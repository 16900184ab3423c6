// A page of the program (the main screen, the analysis page): its keys and
// how it is printed. The command loop reads a key, runs the page's action
// for it and does what the action's reaction asks.
#pragma once

#include "model/design.h"
#include "screens/reaction.h"
#include "screens/session.h"

using action = reaction (*)(session& s);

struct key_binding {
  int key;  // a code; a letter in upper case stands for both cases
  action act;
};

// A page's keys as a table by code, every code 0 to 255 with its action.
struct key_table {
  action by_code[256];
};

// The bindings, a letter for both its cases, and other for every other code.
template <int n>
constexpr key_table make_key_table(const key_binding (&bindings)[n], action other) {
  key_table t{};
  for (action& a : t.by_code) a = other;
  for (const key_binding& b : bindings) {
    t.by_code[b.key] = b.act;
    if (b.key >= 'A' && b.key <= 'Z') t.by_code[b.key - 'A' + 'a'] = b.act;
  }
  return t;
}

struct page {
  const key_table* keys;
  void (*print)(const design& d);        // the whole page, as it opens
  void (*print_prompt)();                // the page's command row
  void (*recalculate)(const design& d);  // its figures again, after an accepted entry
};

// The analysis page, opened by A at the main prompt.
extern const page analysis_page;
