// The study's notes: the assumptions and methods every figure rests on,
// the inputs in both units as the reports give them, and the key file.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/gas.h"
#include "calc/geodesic.h"
#include "calc/link_budget.h"
#include "calc/path_geometry.h"
#include "calc/reliability.h"
#include "calc/verdict.h"
#include "model/units.h"
#include "report/field_lookup.h"
#include "report/number_text.h"
#include "report/terrain_lines.h"
#include "study_parts.h"

namespace study {

namespace {

// A constant of feet and miles as it reads with metres and kilometres:
// feet per mile^p to metres per kilometre^p.
double metric_of(double ft_per_mi, double p) {
  return ft_per_mi * m_per_ft_shown / std::pow(km_per_mile_shown, p);
}

void note(html_out& o, const char* term, const cell& words) {
  o.raw("<p><b>");
  o.text(term);
  o.raw("</b> ");
  o.text(words.text);
  o.raw("</p>\n");
}

// The earth, the zone and the criteria the clearance is judged by.
void clearance_notes(html_out& o) {
  const double f1_factor = fresnel_06_factor / 0.6;  // F1, ft, with mi and GHz
  // The exact first Fresnel radius from the speed of light, m with km.
  const double f1_exact_m_km = std::sqrt(light_m_per_ns * 1000);
  const double f1_exact_ft_mi = f1_exact_m_km / m_per_ft_shown * std::sqrt(km_per_mile_shown);
  note(o, "Earth.",
       printed("The earth bulge is %.3f d1 d2 / K feet with d1 and d2 in miles (%.4f with metres "
               "and kilometres), the main screen's constant, which means an earth radius of %.1f "
               "km, K times it for a K-earth.",
               bulge_factor, metric_of(bulge_factor, 2), earth_radius_m / 1000));
  note(o, "Fresnel zone.",
       printed("F1 = %.1f sqrt(d1 d2 / (f d)) feet with miles and GHz (%.2f with metres and "
               "kilometres): the main screen's %.2f for 0.6 F1, over 0.6; %.2f %% above the exact "
               "%.2f from c = 299 792 458 m/s.",
               f1_factor, metric_of(f1_factor, 0.5), fresnel_06_factor,
               100 * (f1_factor / f1_exact_ft_mi - 1), f1_exact_ft_mi));
  note(o, "Criteria.",
       printed("%s, %s and %s (North American practice); a criterion that fails at any point "
               "between the sites fails the design, as in ITU-R P.530 section 2.2.",
               criterion_title(0), criterion_title(1), criterion_title(2)));
}

// The budget's loss and units, and what the heights and distances are measured from.
void measure_notes(html_out& o) {
  note(o, "Free-space loss.",
       printed("20 log f + %.1f + 20 log d dB, f in GHz and d in miles (%.2f with kilometres). "
               "The budget is free space less the terrain's loss and the gases' when modelled; "
               "rain counts in the outage, not the budget.",
               free_space_db_ghz_mi, free_space_db_ghz_mi - 20 * std::log10(km_per_mile_shown)));
  note(o, "Units.",
       printed("The mile is %.2f m, the foot %.4f m; line losses are negative, gains positive; "
               "0 dBm is %.0f \u00b5V (224 mV across 50 ohms).",
               m_per_mile, m_per_ft_shown, uv_at_0_dbm));
  note(o, "Heights and datums.",
       printed("Elevations are above mean sea level; a ground sampled from tiles is the DEM's, "
               "above its geoid (EGM96 for SRTM); an antenna's height above ground is its "
               "elevation less the profile's ground at its site. Coordinates are WGS84; distances "
               "and azimuths are the geodesic's (Karney, GeographicLib), azimuths clockwise from "
               "true north; vertical angles at K=4/3 over the smooth earth."));
}

// The year, and the methods of each loss and outage with the ranges they are stated for.
void method_notes(html_out& o, const report_view& v) {
  note(o, "The year.",
       printed("%.0f minutes (365.25 days), the average year. Multipath and rain outages are "
               "added, the North American convention (ITU-R keeps rain as unavailability).",
               minutes_a_year));
  note(o, "Multipath.",
       printed("Vigants (1975) and Barnett (1972): a b 2.5e-6 f D^3 10^(-F/10), f in GHz, D in "
               "miles; it describes deep fades and is only a rough guide below %.0f dB. Or ITU-R "
               "P.530-16 section 2.3, the worst month and the average year, with diversity by "
               "Vigants or P.530-16 Annex 1 section 6.2.",
               rough_below_db));
  note(o, "Gases.",
       printed("ITU-R P.676-13 Annex 1, the line-by-line sum at %.2f hPa of dry air, %.0f "
               "\u00b0C and the design's %.1f g/m3 of water vapour along the path, stated from "
               "%.0f GHz.",
               p676_dry_hpa, p676_kelvin - 273.15, v.d.water_vapour, p676_lowest_ghz));
  note(o, "Rain.",
       printed("ITU-R P.838-3 (2005), the specific attenuation, from 1 GHz; ITU-R P.530-18 (as "
               "-17) section 2.4.1, the fade over the path, stated from %.3f %% to 1 %% of the "
               "year, beyond it an extrapolation.",
               extrapolated_below_pct));
  note(o, "Diffraction.",
       printed("ITU-R P.526-15 (2019): the single knife edge of section 4.1 and Bullington's "
               "one equivalent edge of section 4.5.1, which the budget takes at K=4/3; ITU-R "
               "P.530-18 section 2.2.1, the average terrain's loss, to compare."));
}

}  // namespace

void methods_block(html_out& o, const report_view& v) {
  o.raw("<section>\n<h2>Assumptions and methods</h2>\n<div class=\"methods\">\n");
  clearance_notes(o);
  measure_notes(o);
  method_notes(o, v);
  o.raw("</div>\n</section>\n");
}

// The link object of the report table, row by row, each value as the JSON
// gives it: entered values in their internal unit and their other unit.
void inputs_block(html_out& o, const report_view& v) {
  o.raw("<section>\n<h2>Inputs, as the reports give them</h2>\n<p class=\"inputs\">");
  int link = -1;
  for (int i = 0; i < report_field_count && link < 0; ++i)
    if (report_fields[i].kind == row_kind::object && report_fields[i].json != nullptr &&
        std::strcmp(report_fields[i].json, "link") == 0)
      link = i;
  const int end = link >= 0 ? closing_row(link) : -1;
  const char* inside = "";
  bool first = true;
  for (int i = link + 1; i < end; ++i) {
    const report_field& r = report_fields[i];
    if (r.kind == row_kind::object) {
      inside = r.json;
      continue;
    }
    if (r.kind == row_kind::close) {
      inside = "";
      continue;
    }
    if (r.json == nullptr) continue;
    std::string name = *inside != '\0' ? std::string(inside) + "." + r.json : r.json;
    std::string value;
    const report_value x = read_field(r, v);
    // A figure that does not apply (a method's value the design does not
    // use, a unit of a value not entered) says nothing; a value not entered
    // says so.
    if (x.text == nullptr && x.n.kind == report_number::null && r.page == key_page::none) continue;
    if (x.text != nullptr) {
      value = x.text;
    } else if (x.n.kind == report_number::dbl) {
      // A figure worked from an entered value: six digits, as the reference
      // gives them, the text of "%.6g" (which to_chars gives exactly, faster).
      char six[32];
      const auto end = std::to_chars(six, six + sizeof six, x.n.v, std::chars_format::general, 6);
      value.assign(six, end.ptr);
    } else {
      append_number(value, x.n, not_entered);
    }
    o.raw(first ? "<b>" : "; <b>");
    first = false;
    o.text(name);
    o.raw("</b> ");
    o.text(value);
  }
  o.raw("</p>\n</section>\n");
}

// The keys as text: printable characters and line ends as they are, the
// others by name, so that nothing in them can act as markup.
void keys_block(html_out& o, std::string_view keys) {
  o.raw("<section class=\"sheet\">\n<h2>The key file</h2>\n<pre class=\"keys\">");
  int lines = 0;
  std::size_t i = 0;
  std::string text;
  for (; i < keys.size() && lines < study_key_lines; ++i) {
    const auto c = static_cast<unsigned char>(keys[i]);
    if (c == '\n') {
      text += '\n';
      ++lines;
    } else if (c == 0x1b) {
      text += "<Esc>";
    } else if (c == '\r') {
      text += "<CR>";
    } else if (c == '\b') {
      text += "<Bksp>";
    } else if (c == '\t') {
      text += "<Tab>";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "<%02X>", c);
      text += hex;
    } else {
      text += static_cast<char>(c);
    }
  }
  o.text(text);
  o.raw("</pre>\n");
  if (i < keys.size()) {
    std::size_t more = 0;
    for (std::size_t j = i; j < keys.size(); ++j)
      if (keys[j] == '\n') ++more;
    o.raw("<p class=\"note\">");
    o.text(printed("... and %zu more lines (%zu bytes) not shown.", more, keys.size() - i).text);
    o.raw("</p>\n");
  }
  o.raw("</section>\n");
}

}  // namespace study
