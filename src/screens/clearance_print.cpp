// The second half of the recalculation: the eleven columns of the clearance
// table, clear elevation in metres and feet, distance in km and miles.
#include <bit>
#include <cstdint>
#include <cstdio>

#include "console/console.h"
#include "console/number_format.h"
#include "model/units.h"
#include "screens/fields.h"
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
void print_cell(cell_text& t, int j, int row, double v) {
  // Bit for bit, so that -0.0 and 0.0 (which print apart) never pass for one.
  if (!t.valid || std::bit_cast<std::uint64_t>(t.value) != std::bit_cast<std::uint64_t>(v)) {
    con::format(t.text, sizeof t.text, "|%6.1f", v);
    t.value = v;
    t.valid = true;
  }
  con::gotoxy(j, row);
  con::cputs(t.text);
}

}  // namespace

void profile(const main_figures& m) {
  if (!m.known) return;
  for (int i = 1; i <= profile_cells; ++i) {
    int j = profile_column(i);
    const clearance& c = m.col[i - 1];
    double miles = c.miles;
    print_cell(shown[0][i - 1], j, clr_m_row, c.clr * m_per_ft_shown);
    print_cell(shown[1][i - 1], j, clr_ft_row, c.clr);
    print_cell(shown[2][i - 1], j, dist_km_row, miles * km_per_mile_shown);
    print_cell(shown[3][i - 1], j, dist_mi_row, miles);
  }
}
