// The second half of the recalculation: the eleven columns of the clearance
// table, clear elevation in metres and feet, distance in km and miles.
#include "analysis/analysis.h"
#include "analysis/clearance.h"
#include "analysis/link_budget.h"
#include "console/console.h"
#include "shell/fields.h"
#include "shell/link.h"

namespace {

// Each cell overwrites the bar and the six blanks of its template cell.
void cell(int j, int row, double v) {
  con::gotoxy(j, row);
  con::cprintf("|%6.1f", v);
}

}  // namespace

void profile() {
  if (!results_known()) return;
  for (int i = 1; i <= profile_cells; ++i) {
    int j = profile_column(i);
    clearance c = clearance_at(i);
    double miles = double{path} * c.k;
    cell(j, clr_m_row, c.clr * 0.3048);
    cell(j, clr_ft_row, c.clr);
    cell(j, dist_km_row, miles * 1.60934);
    cell(j, dist_mi_row, miles);
  }
}
