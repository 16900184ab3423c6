// A real browser for the tests: headless Chromium run on a file of a
// scratch folder, with its profile, cache and home inside that folder and
// no network (a network namespace of its own where the system lets root
// make one, and no name resolved in any case), and the tools that read
// what it made (pdfinfo, pdftotext, tidy, and a PNG reader in Python).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell_run.h"

namespace mwtest {

// A tool's path ("" when it is not there): chromium, pdfinfo, pdftotext, tidy.
std::string tool(const std::string& name);
// CI=true: a missing tool fails the test there, where elsewhere it skips.
bool under_ci();

// Runs Chromium on dir's file with action ("--screenshot=x.png
// --window-size=960,480 ..." or "--print-to-pdf=x.pdf ...").
shell_result chromium(const scratch_dir& dir, const std::string& file, const std::string& action);

struct rgb {
  int r, g, b;
};
// The colours of the PNG's pixels at the points, {-1, -1, -1} outside it.
std::vector<rgb> png_pixels(const scratch_dir& dir, const std::string& png,
                            const std::vector<std::pair<double, double>>& at);
// Each channel within 40 of the colour's.
bool matches(rgb got, rgb want);

}  // namespace mwtest

// Skips the test where the tool is missing, or fails it under CI=true.
#define MWTEST_NEED_TOOL(name)                                                    \
  do {                                                                            \
    if (mwtest::tool(name).empty()) {                                             \
      if (mwtest::under_ci()) FAIL() << (name) << " is missing, and CI needs it"; \
      GTEST_SKIP() << (name) << " is not installed";                              \
    }                                                                             \
  } while (0)
