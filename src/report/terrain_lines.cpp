#include "report/terrain_lines.h"

#include <cmath>
#include <cstdio>

#include "model/units.h"

const char* criterion_title(int criterion) {
  static constexpr const char* titles[criterion_count] = {"a K=4/3 1.0 F1", "b K=1 0.6 F1",
                                                          "c K=2/3 0.3 F1"};
  return criterion >= 0 && criterion < criterion_count ? titles[criterion] : "";
}

const char* criterion_k(int criterion) {
  static constexpr const char* ks[criterion_count] = {"K=4/3", "K=1", "K=2/3"};
  return criterion >= 0 && criterion < criterion_count ? ks[criterion] : "";
}

const char* pass_word(bool pass) {
  return pass ? "pass" : "FAIL";
}

void clearance_line(const terrain_summary& s, char* out, int size) {
  std::snprintf(out, size, "CLEARANCE  %s %s    %s %s    %s %s", criterion_title(0),
                pass_word(s.pass[0]), criterion_title(1), pass_word(s.pass[1]), criterion_title(2),
                pass_word(s.pass[2]));
}

void governing_line(const terrain_summary& s, char* out, int size) {
  const governing_point& g = s.governing;
  if (!g.any) {
    std::snprintf(out, size, "Governing   none: no point between the sites");
    return;
  }
  std::snprintf(out, size, "Governing%7.1f mi%6.1f km  crit. %c  margin%8.1f ft%7.1f m%8.3f F1",
                g.x_mi, g.x_mi * km_per_mile_shown, terrain_criteria[g.criterion].name, g.margin_ft,
                g.margin_ft * m_per_ft_shown, g.fraction);
}

void diffraction_line(const terrain_summary& s, bool free_space_known, double free_space_db,
                      char* out, int size) {
  int n = std::snprintf(out, size, "Diffraction Lb dB  K=4/3%6.1f  K=1%6.1f  K=2/3%6.1f",
                        s.diff[0].l_b_db, s.diff[1].l_b_db, s.diff[2].l_b_db);
  if (!free_space_known || n < 0 || n >= size) return;
  std::snprintf(out + n, size - n, "   Fade margin%6.1f>%5.1f", free_space_db, s.fade_margin_db);
}

double advice_shown(double v) {
  // A height that is a whole tenth already stays as it is, whatever the
  // last bit of its binary value.
  return std::ceil(v * 10 - 1e-7) / 10;
}
