#include "dem/bilinear.h"

#include <algorithm>
#include <cmath>

namespace dem {

namespace {

// floor(x) held to 0 to last, and x's offset from it held to 0 to 1: a
// point a rounding error outside the grid reads its edge.
void split(double x, int last, int& i, double& f) {
  double fl = std::clamp(std::floor(x), 0.0, static_cast<double>(last));
  i = static_cast<int>(fl);
  f = std::clamp(x - fl, 0.0, 1.0);
}

}  // namespace

cell_at locate(double r, double c, int rows_n, int cols_n) {
  cell_at at{};
  split(r, rows_n - 1, at.r0, at.fr);
  split(c, cols_n - 1, at.c0, at.fc);
  return at;
}

}  // namespace dem
