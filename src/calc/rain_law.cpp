#include "calc/rain_law.h"

#include <algorithm>
#include <cmath>

double fade_law::at(double lg) const {
  return a001 * c1 * std::pow(10.0, exponent(lg));
}

double fade_law::lg_min() const {
  return std::max(-6.0, -c2 / (2 * c3));
}

double fade_law::lg_at(double fade_db) const {
  // Here q >= 0: the larger root, in the form that does not cancel when q
  // is small. The discriminant is not negative short of rounding.
  double q = std::log10(fade_db / (a001 * c1));
  double disc = std::max(c2 * c2 - 4 * c3 * q, 0.0);
  return -2 * q / (c2 + std::sqrt(disc));
}

fade_law fade_law_for(double ghz, double a001_db) {
  double c0 = ghz >= 10 ? 0.12 + 0.4 * std::log10(std::pow(ghz / 10, 0.8)) : 0.12;
  return {a001_db, std::pow(0.07, c0) * std::pow(0.12, 1 - c0), 0.855 * c0 + 0.546 * (1 - c0),
          0.139 * c0 + 0.043 * (1 - c0)};
}

rain_outage rain_outage_at(const fade_law& law, double fade_db) {
  double lo = law.lg_min();
  if (law.at(lo) <= fade_db) return {std::pow(10.0, lo), rain_end::below};
  if (law.at(0) > fade_db) return {1, rain_end::above};
  // Here A(1 %) <= F < A(p_min): on the falling side, below the peak.
  return {std::pow(10.0, std::clamp(law.lg_at(fade_db), lo, 0.0)), rain_end::inside};
}
