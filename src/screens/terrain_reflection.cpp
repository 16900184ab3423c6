#include "screens/terrain_reflection.h"

#include <optional>

#include "calc/terrain_figures.h"
#include "console/console.h"
#include "console/number_format.h"
#include "model/errors.h"
#include "model/units.h"
#include "report/terrain_lines.h"
#include "screens/error_line.h"
#include "screens/terrain_entry.h"
#include "screens/terrain_print.h"
#include "screens/value_entry.h"
#include "terrain_rows.h"

namespace {

using namespace terrain_rows;

// Whether a point can be found on s over d's profile, whatever the
// frequency (which only scales the figures): none, or why not.
reflection_refusal refusal_of(const design& d, const reflecting_stretch& s) {
  terrain_inputs in = terrain_inputs_of(d, 0.0);
  if (!(in.freq_ghz > 0)) in.freq_ghz = 1;
  return reflection_of(in, s.from_mi, s.to_mi, s.surface_ft).refusal;
}

int surface(std::optional<double>& ft) {
  const int u = ask_unit(
      "Surface level in <F>eet or <M>eters, <Enter> the ground's mean: ", {'F', 'M'}, true);
  if (u == -1) return err::cancelled;
  if (u == 2) {
    ft.reset();
    return 0;
  }
  if (u < 0) return refused(surface_unit_refusal);
  double v = 0;
  if (int c = ask_number(u == 0 ? "SURFACE in ft: " : "SURFACE in m: ", v); c != 0) return c;
  ft = u == 0 ? v : v / m_per_ft_shown;
  return 0;
}

}  // namespace

int enter_stretch(session& s) {
  design& d = s.d;
  if (d.profile.empty()) return refused(no_profile_for_stretch);
  const int u = ask_unit(d.stretch.set ? "Reflecting stretch in <K>m or <M>iles, <Enter> as set: "
                                       : "Reflecting stretch in <K>ilometers or <M>iles: ",
                         {'K', 'M'}, d.stretch.set);
  if (u == -1) return err::cancelled;
  if (u == 2) return stretch_kept;
  if (u < 0) return refused(distance_unit_refusal);
  const double per_mile = u == 0 ? km_per_mile_shown : 1.0;
  reflecting_stretch got{};
  got.set = true;
  if (int c = ask_number(u == 0 ? "Stretch FROM, km: " : "Stretch FROM, mi: ", got.from_mi); c != 0)
    return c;
  if (int c = ask_number(u == 0 ? "Stretch TO, km: " : "Stretch TO, mi: ", got.to_mi); c != 0)
    return c;
  got.from_mi /= per_mile;
  got.to_mi /= per_mile;
  if (int c = surface(got.surface_ft); c != 0) return c;
  const reflection_refusal why = refusal_of(d, got);
  if (why == reflection_refusal::zero_length || (s.interactive && why != reflection_refusal::none))
    return refused(words_of(why).reason);
  d.stretch = got;
  return 0;
}

namespace {

const char* yes_no(bool v) {
  return v ? "yes" : "no";
}

const char* seen_word(const reflection_at_k& r) {
  if (r.seen_from_both) return "yes";
  if (r.seen_from_tx) return "not RX";
  if (r.seen_from_rx) return "not TX";
  return "neither";
}

// A row of one figure at each K, "-" where there is no point at that K.
void by_k(int row, const char* label, const char* fmt, const reflection& r, double unit,
          double reflection_at_k::*m) {
  char cells[criterion_count][24];
  for (int k = 0; k < criterion_count; ++k) {
    if (r.at[k].found) {
      con::format(cells[k], sizeof cells[k], fmt, r.at[k].*m * unit);
    } else {
      con::format(cells[k], sizeof cells[k], "-");
    }
  }
  print_row(row, "%-38s%10s%10s%10s", label, cells[0], cells[1], cells[2]);
}

// A row of one word at each K, "-" where there is no point at that K.
void words_by_k(int row, const char* label, const reflection& r, bool seen) {
  const char* words[criterion_count];
  for (int k = 0; k < criterion_count; ++k) {
    const reflection_at_k& a = r.at[k];
    words[k] = !a.found ? "-" : seen ? seen_word(a) : yes_no(a.in_stretch);
  }
  print_row(row, "%-38s%10s%10s%10s", label, words[0], words[1], words[2]);
}

constexpr const char* what_to_do[] = {
    "WHAT TO DO: a point in the stretch and seen from both antennas mirrors the beam:",
    " the direct and the reflected ray add or cancel as K drifts, deepest where the",
    " path difference is an odd number of half wavelengths. Move the point off the",
    " stretch with other antenna heights, hide it behind a site's ground or what",
    " stands on it, or give the RX a second antenna the spacing above or below the",
    " first (space diversity): the two seldom fade at once. <H> on the page: more.",
};

}  // namespace

void print_reflection(const design& d) {
  const view v(d);
  print_view_head(v, "REFLECTION +++ Where the Ground Mirrors the Beam: Point, Delay, Diversity");
  const std::optional<reflection>& got = v.t.refl;
  if (!got) {
    put_row(5, "  No reflecting stretch: <R> on the terrain page gives one.");
    return;
  }
  const reflection& r = *got;
  const reflecting_stretch& s = d.stretch;
  if (r.refusal != reflection_refusal::none) {
    print_row(4, "STRETCH %.3f to %.3f %s", s.from_mi * v.dist_unit, s.to_mi * v.dist_unit, v.x);
    print_row(5, "  No reflection point: %s.", words_of(r.refusal).reason);
    return;
  }
  const double m_unit = v.metres ? 1.0 : 1 / m_per_ft_shown;  // metres to the unit shown
  print_row(4, "STRETCH %.3f to %.3f %s, surface %.1f %s%s, lambda %.4f %s",
            r.from_mi * v.dist_unit, r.to_mi * v.dist_unit, v.x, r.surface_ft * v.unit, v.h,
            s.surface_ft ? "" : " (the ground's mean)", r.wavelength_m * m_unit, v.h);
  print_row(5, "  antennas above the surface: TX %.1f %s, RX %.1f %s", r.tx_above_m * m_unit, v.h,
            r.rx_above_m * m_unit, v.h);
  print_row(6, "%-38s%10s%10s%10s", "", "K=4/3", "K=1", "K=2/3");
  char label[48];
  con::format(label, sizeof label, "Point from TX, %s", v.x);
  by_k(7, label, "%.3f", r, v.dist_unit, &reflection_at_k::distance_mi);
  words_by_k(8, "  in the stretch", r, false);
  words_by_k(9, "  seen from both antennas", r, true);
  by_k(10, "Grazing angle, mrad", "%.3f", r, 1.0, &reflection_at_k::grazing_mrad);
  con::format(label, sizeof label, "Path difference, %s", v.h);
  by_k(11, label, "%.4f", r, m_unit, &reflection_at_k::path_difference_m);
  by_k(12, "  in wavelengths", "%.3f", r, 1.0, &reflection_at_k::path_difference_wavelengths);
  con::format(label, sizeof label, "Space-diversity spacing at RX, %s", v.h);
  by_k(13, label, "%.3f", r, m_unit, &reflection_at_k::sd_spacing_m);
  con::format(label, sizeof label, "  at TX, %s", v.h);
  by_k(14, label, "%.3f", r, m_unit, &reflection_at_k::tx_sd_spacing_m);
  bool all = true;
  for (const reflection_at_k& a : r.at) all = all && a.found;
  if (!all) put_row(15, "  - : the point lies past an antenna's horizon on the smooth earth.");
  int row = 17;
  for (const char* line : what_to_do) put_row(row++, line);
}

void print_reflection_prompt() {
  prompt_row();
  con::cputs(reflection_prompt);
}
