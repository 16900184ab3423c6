// The transmit and receive site entries are one routine over two tables:
// a field key picks the value, then the value's own entry runs.
#pragma once

#include "model/units.h"
#include "screens/value_entry.h"

struct site_field {
  int key;  // upper-case field key
  value_entry entry;
};

struct site {
  const char* question;  // asks for the field key
  err::code field_code;  // for a key that is not a field's
  site_field fields[4];
};

int site_data(const site& s, design& d);
// Each entered value of the site, shown in its field.
void print_site(const site& s, const design& d);

// The fields both sites have, alike but for their texts, codes and places.
constexpr value_entry gain_entry(const char* question, err::code range_code, float design::*value,
                                 bool entered_marks::*mark, field at) {
  return {
      .unit_question = nullptr,
      .unit_code = err::accepted,
      .units = {{0, question, as_typed}},
      .range_code = range_code,
      .lo = 0,
      .hi = 50,
      .lo_open = false,
      .value = value,
      .mark = mark,
      .at = at,
      .show = show_db,
  };
}

constexpr value_entry loss_entry(const char* question, err::code range_code, float design::*value,
                                 bool entered_marks::*mark, field at) {
  return {
      .unit_question = nullptr,
      .unit_code = err::accepted,
      .units = {{0, question, loss_db}},
      .range_code = range_code,
      .lo = -50,
      .hi = 0,
      .lo_open = false,
      .value = value,
      .mark = mark,
      .at = at,
      .show = show_db,
  };
}

struct elev_texts {
  const char* unit_question;
  const char* feet_question;
  const char* metres_question;
};

// 6562 ft is about 2000 m.
constexpr value_entry elev_entry(elev_texts t, err::code unit_code, err::code range_code,
                                 float design::*value, bool entered_marks::*mark, field at) {
  return {
      .unit_question = t.unit_question,
      .unit_code = unit_code,
      .units = {{'F', t.feet_question, as_typed}, {'M', t.metres_question, metres_to_feet}},
      .range_code = range_code,
      .lo = 0,
      .hi = 6562,
      .lo_open = false,
      .value = value,
      .mark = mark,
      .at = at,
      .show = show_elev,
  };
}
