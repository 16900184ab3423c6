#include "report/csv.h"

#include "calc/figures.h"
#include "report/field_table.h"
#include "report/number_text.h"

namespace {

// A text field, quoted when it holds a comma, a quote or a line end, with
// its quotes doubled.
void text(std::string& out, const char* s) {
  bool quote = false;
  for (const char* c = s; *c != '\0'; ++c)
    if (*c == ',' || *c == '"' || *c == '\n' || *c == '\r') quote = true;
  if (!quote) {
    out += s;
    return;
  }
  out += '"';
  for (const char* c = s; *c != '\0'; ++c) {
    if (*c == '"') out += '"';
    out += *c;
  }
  out += '"';
}

}  // namespace

void append_csv_header(std::string& out) {
  for (int c = 1; c <= csv_columns; ++c) {
    if (c > 1) out += ',';
    out += report_fields[csv_row(c)].csv;
  }
  out += '\n';
}

void append_csv_row(std::string& out, const design& d, const char* file) {
  figures f = compute_figures(d);
  report_view v{d, f, file, 0};
  for (int c = 1; c <= csv_columns; ++c) {
    if (c > 1) out += ',';
    int row = csv_row(c);
    if (!enclosed_present(row, v)) continue;  // inside an object that is null
    report_value value = read_field(report_fields[row], v);
    if (value.text != nullptr) {
      text(out, value.text);
    } else {
      append_number(out, value.n, "");
    }
  }
  out += '\n';
}
