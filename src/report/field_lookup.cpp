#include "report/field_lookup.h"

#include <cmath>
#include <cstdio>
#include <limits>

int field_row(std::string_view path) {
  // The names of the objects open at each row, innermost last; an array's
  // element adds nothing to the path.
  constexpr int max_depth = 8;
  std::string_view open[max_depth];
  int depth = 0;
  for (int i = 0; i < report_field_count; ++i) {
    const report_field& r = report_fields[i];
    if (r.kind == row_kind::close) {
      --depth;
      continue;
    }
    if (r.kind != row_kind::value) {
      if (depth < max_depth) open[depth] = r.json != nullptr ? r.json : "";
      ++depth;
      continue;
    }
    if (r.json == nullptr || *r.json == '\0') {
      if (r.csv != nullptr && path == r.csv) return i;
      continue;
    }
    std::string_view rest = path;
    bool match = true;
    for (int k = 0; k < depth && k < max_depth && match; ++k) {
      if (open[k].empty()) continue;
      match = rest.substr(0, open[k].size()) == open[k] && rest.size() > open[k].size() &&
              rest[open[k].size()] == '.';
      if (match) rest.remove_prefix(open[k].size() + 1);
    }
    if (match && rest == r.json) return i;
  }
  return -1;
}

bool field_known(const report_view& v, int row) {
  if (row < 0 || !enclosed_present(row, v)) return false;
  const report_value x = read_field(report_fields[row], v);
  return x.text != nullptr || x.n.kind != report_number::null;
}

double field_number(const report_view& v, int row) {
  if (row < 0 || !enclosed_present(row, v)) return std::numeric_limits<double>::quiet_NaN();
  const report_value x = read_field(report_fields[row], v);
  if (x.text != nullptr || x.n.kind == report_number::null)
    return std::numeric_limits<double>::quiet_NaN();
  return x.n.v;
}

bool field_text(char* out, int size, const char* fmt, const report_view& v, int row) {
  if (size > 0) out[0] = '\0';
  if (row < 0 || !enclosed_present(row, v)) return false;
  const report_value x = read_field(report_fields[row], v);
  if (x.text != nullptr) {
    std::snprintf(out, size, "%s", x.text);
    return true;
  }
  if (x.n.kind == report_number::null) return false;
  std::snprintf(out, size, fmt, x.n.v);
  return true;
}
