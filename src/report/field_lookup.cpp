#include "report/field_lookup.h"

#include <cmath>
#include <limits>

#include "console/number_format.h"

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
    con::format(out, size, "%s", x.text);
    return true;
  }
  if (x.n.kind == report_number::null) return false;
  con::format(out, size, fmt, x.n.v);
  return true;
}
