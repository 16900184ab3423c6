// Key scripts the headless benchmarks share: entries in key-file form
// ("\n" is Enter, "\0" and a letter a key without a character).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace mwbench {

using namespace std::string_view_literals;

// Frequency and path first, so every recalculation prints all its fields.
inline constexpr std::string_view opening = "F0.95\nPM10\n";

// Accepted entries of every kind, in both units where there is a choice.
inline const std::vector<std::string_view> accepted = {
    "F0.95\n"sv,  "PK40\n"sv,   "TA24\n"sv,   "TL2.5\n"sv,  "TPW10\n"sv, "TEM120\n"sv,
    "RA24\n"sv,   "RL3\n"sv,    "RSU2.5\n"sv, "REF300\n"sv, "PM25\n"sv,  "TPD37\n"sv,
    "RSD-95\n"sv, "TEF450\n"sv, "REM30\n"sv,  "F0.947\n"sv,
};

// The analysis page open on a design whose every figure shows (11 GHz, so
// rain counts), then one accepted value of each kind on the page.
inline constexpr std::string_view page_opening = "F11\nPM10\nTA38\nRA38\nTPD30\nRSD80\nA";
inline const std::vector<std::string_view> page_accepted = {
    "TS"sv, "CH"sv, "R42\n"sv, "PH"sv, "TM"sv, "CD"sv, "R95\n"sv, "PV"sv,
};

// Everything else a user does at the prompt: rejected entries (with the
// error line's pause), the label, the help, V, C, stray and non-character
// keys, and line editing.
inline const std::vector<std::string_view> everything = {
    "F0.95\n"sv,
    "PK38.6\b5\n"sv,
    "F30\n"sv,
    "PX"sv,
    "TL60\n"sv,
    "RSU2.5\n"sv,
    "LKXYZ Studio to Mt. Wilson\n"sv,
    "V"sv,
    "x"sv,
    "\0K"sv,
    "H\n\0P\0H\x1b"sv,
    "TEM120\n"sv,
    "ATSCDR42\nR300\nPHPVx\0HH\n\x1b\x1b"sv,  // the analysis page, its help and errors
    "C"sv,
    "F0.95\n"sv,
    "PM20\n"sv,
    // The terrain page: a point, the criterion, the units, the views, a new profile.
    "GPM5\nF100\n\nKUT\0P\x1bIx\x1bH\r\x1bNy\x1b"sv,
};

// Before the allocations are counted: the profile's storage, taken once at
// its first point and kept from then on, through C too.
inline constexpr std::string_view terrain_warm_up = "GPM5\nF100\n\nNy\x1b";

// The benchmarks' long profile, the same every run: rolling ground with
// two ridges, ft, at x mi from TX, and stands of trees, ft, between the
// sites (interior: not an end point).
inline double rolling_ground_ft(double x) {
  return 900 + 120 * std::sin(x * 0.9) + 60 * std::sin(x * 3.7 + 1) +
         250 * std::exp(-(x - 11) * (x - 11)) + 180 * std::exp(-(x - 21) * (x - 21));
}
inline double trees_ft(double x, bool interior) {
  return std::fmod(x, 2.3) < 0.4 && interior ? 45 : 0;
}

// The terrain page opened on a profile of 20,001 points over 30 mi (rolling
// ground, two ridges, stands of trees, as terrain_bench.cpp's), pasted with
// V, and left: the design then holds the longest profile there can be.
inline std::string long_profile_keys() {
  std::string keys = "PM30\nGVdistance_mi,ground_ft,obstacle_ft\n";
  constexpr int n = 20000;
  char line[96];
  for (int i = 0; i <= n; ++i) {
    const double x = 30.0 * i / n;
    const double ground = rolling_ground_ft(x);
    const double trees = trees_ft(x, i > 0 && i < n);
    std::snprintf(line, sizeof line, "%.17g,%.17g,%g\n", x, ground, trees);
    keys += line;
  }
  return keys + "\n\x1b";
}

}  // namespace mwbench
