// The second half of the recalculation: the eleven columns of the clearance
// table, clear elevation in metres and feet, distance in km and miles.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "calc/clearance.h"
#include "calc/link_budget.h"
#include "console/console.h"
#include "model/fields.h"
#include "model/link.h"
#include "model/units.h"
#include "screens/results.h"

namespace {

// The text last printed in one cell of the table, and the value it shows.
// Most entries leave most of the table as it was, and formatting a number
// costs far more than the rest of a recalculation, so a cell whose value is
// unchanged reprints its text without formatting it again.
struct cell_text {
  double value;
  bool valid;
  char text[16];
};

cell_text shown[4][profile_cells];

// Each cell overwrites the bar and the six blanks of its template cell.
void cell(cell_text& t, int j, int row, double v) {
  // Bit for bit, so that -0.0 and 0.0 (which print apart) never pass for one.
  if (!t.valid || std::bit_cast<std::uint64_t>(t.value) != std::bit_cast<std::uint64_t>(v)) {
    std::snprintf(t.text, sizeof t.text, "|%6.1f", v);
    t.value = v;
    t.valid = true;
  }
  con::gotoxy(j, row);
  con::cputs(t.text);
}

}  // namespace

void profile() {
  if (!results_known()) return;
  for (int i = 1; i <= profile_cells; ++i) {
    int j = profile_column(i);
    clearance c = clearance_at(i);
    double miles = double{path} * c.k;
    cell(shown[0][i - 1], j, clr_m_row, c.clr * m_per_ft_shown);
    cell(shown[1][i - 1], j, clr_ft_row, c.clr);
    cell(shown[2][i - 1], j, dist_km_row, miles * km_per_mile_shown);
    cell(shown[3][i - 1], j, dist_mi_row, miles);
  }
}
