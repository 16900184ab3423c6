// Writes the SVG drawing of one worked terrain example to standard output:
//   example_svg N        N = 1 to 5
// The README's picture of example 2 is this drawing as Chromium shows it
// (the target example2_png makes it again).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/figures.h"
#include "report/svg_profile.h"
#include "study_examples.h"

int main(int argc, char** argv) {
  const int n = argc == 2 ? std::atoi(argv[1]) : 0;
  if (n < 1 || n > mwtest::example_count) {
    std::fputs("usage: example_svg N (1 to 5)\n", stderr);
    return 2;
  }
  const design d = mwtest::example_design(n - 1);
  std::string out;
  append_svg(out, d, compute_figures(d), {});
  return std::fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
