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
  int field_code;        // error code for a key that is not a field's
  site_field fields[4];
};

int site_data(const site& s);

// The fields both sites have, alike but for their texts, codes and places.
constexpr value_entry gain_entry(const char* question, int range_code, float* value, field at) {
  return {nullptr, 0, {{0, question, as_typed}}, range_code, 0, 50, false, value, at, show_db};
}

constexpr value_entry loss_entry(const char* question, int range_code, float* value, field at) {
  return {nullptr, 0, {{0, question, loss_db}}, range_code, -50, 0, false, value, at, show_db};
}

struct elev_texts {
  const char* unit_question;
  const char* feet_question;
  const char* metres_question;
};

// 6562 ft is about 2000 m.
constexpr value_entry elev_entry(elev_texts t, int unit_code, int range_code, float* value,
                                 field at) {
  return {t.unit_question,
          unit_code,
          {{'F', t.feet_question, as_typed}, {'M', t.metres_question, metres_to_feet}},
          range_code,
          0,
          6562,
          false,
          value,
          at,
          show_elev};
}
