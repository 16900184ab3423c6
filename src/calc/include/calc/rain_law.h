// The P.530 law of rain fade against the part of the year, A(p), and the
// rain outage read from it in closed form. Shared by the rain figures and
// the margin needed for an objective.
#pragma once

#include "calc/reliability.h"

// A(p) = A0.01 C1 p^-(C2 + C3 log10 p), the fade (dB) exceeded for p % of
// the year, written for lg = log10 p. On [lg_min(), 0] it falls as p grows.
struct fade_law {
  double a001, c1, c2, c3;  // A0.01 (dB) and the law's coefficients
  double at(double lg) const;
  // log10 A(p) less log10 (A0.01 C1): compared with a margin's logarithm,
  // it needs no power.
  double exponent(double lg) const { return -(c2 + c3 * lg) * lg; }
  // The lower end of the outage range: the larger of log10 0.000001 and the
  // law's peak, -C2 / (2 C3), below which A(p) turns back as p falls.
  double lg_min() const;
  // The lg at which A = fade_db, for A(1 %) <= fade_db <= A at the peak: the
  // root of c3 lg^2 + c2 lg + log10(F / (A0.01 C1)) = 0 on the falling side.
  double lg_at(double fade_db) const;
};

// The law at a frequency (GHz, 1 and above) for the fade A0.01 (dB).
fade_law fade_law_for(double ghz, double a001_db);

// The rain outage at fade margin fade_db (dB, any sign): the p at which
// A(p) = F, a quadratic in lg, c3 lg^2 + c2 lg + log10(F / (A0.01 C1)) = 0,
// on the root in [lg_min(), 0]; at lg_min() when A there is already at or
// below F (end below), 1 % when A(1 %) is still above F (end above). The
// same outage that rain_fade searches for, without the search.
struct rain_outage {
  double pct;  // the outage, % of the year, or the end of the range it reached
  rain_end end;
};
rain_outage rain_outage_at(const fade_law& law, double fade_db);
