// The values the table's rows read: nothing, a number, a truth, a word. One set for
// every reader, so that a null or a number is made the same way wherever a
// row reads it.
#pragma once

#include <optional>

#include "report/field_table.h"

namespace field_value {

inline report_value none() {
  return {null_number(), nullptr};
}
inline report_value number(double v) {
  return {double_number(v), nullptr};
}
inline report_value single(float v) {
  return {single_number(v), nullptr};
}
inline report_value truth(bool b) {
  return {truth_number(b), nullptr};
}
inline report_value text(const char* s) {
  return {null_number(), s};
}
// A figure that may be unknown, in the unit asked for.
inline report_value number_or_null(const std::optional<double>& v, double unit = 1.0) {
  return v ? number(*v * unit) : none();
}

}  // namespace field_value
