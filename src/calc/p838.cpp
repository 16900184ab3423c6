#include <cmath>

#include "calc/reliability.h"

namespace {

// One Gaussian term a exp(-((x - b) / c)^2) of a P.838-3 fit in x = log10 f.
struct term {
  double a, b, c;
};

// The fits of ITU-R P.838-3: each of log10 k and alpha, for each
// polarization, is a sum of Gaussian terms plus the line m x + c.
constexpr term kh_terms[] = {{-5.33980, -0.10008, 1.13098},
                             {-0.35351, 1.26970, 0.45400},
                             {-0.23789, 0.86036, 0.15354},
                             {-0.94158, 0.64552, 0.16817}};
constexpr double kh_m = -0.18961, kh_c = 0.71147;

constexpr term kv_terms[] = {{-3.80595, 0.56934, 0.81061},
                             {-3.44965, -0.22911, 0.51059},
                             {-0.39902, 0.73042, 0.11899},
                             {0.50167, 1.07319, 0.27195}};
constexpr double kv_m = -0.16398, kv_c = 0.63297;

constexpr term ah_terms[] = {{-0.14318, 1.82442, -0.55187},
                             {0.29591, 0.77564, 0.19822},
                             {0.32177, 0.63773, 0.13164},
                             {-5.37610, -0.96230, 1.47828},
                             {16.1721, -3.29980, 3.43990}};
constexpr double ah_m = 0.67849, ah_c = -1.95537;

constexpr term av_terms[] = {{-0.07771, 2.33840, -0.76284},
                             {0.56727, 0.95545, 0.54039},
                             {-0.20238, 1.14520, 0.26809},
                             {-48.2991, 0.791669, 0.116226},
                             {48.5833, 0.791459, 0.116479}};
constexpr double av_m = -0.053739, av_c = 0.83433;

template <int n>
double fit(const term (&terms)[n], double m, double c, double x) {
  double sum = m * x + c;
  for (const term& t : terms) {
    double q = (x - t.b) / t.c;
    sum += t.a * std::exp(-(q * q));
  }
  return sum;
}

}  // namespace

rain_coeffs p838(double ghz, pol_kind pol) {
  double x = std::log10(ghz);
  if (pol == pol_kind::horizontal) {
    return {std::pow(10.0, fit(kh_terms, kh_m, kh_c, x)), fit(ah_terms, ah_m, ah_c, x)};
  }
  return {std::pow(10.0, fit(kv_terms, kv_m, kv_c, x)), fit(av_terms, av_m, av_c, x)};
}
