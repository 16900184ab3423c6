// The study's head: who made it and who signs it, and where the two sites
// stand.
#include <cmath>
#include <cstdio>
#include <optional>

#include "calc/geodesic.h"
#include "calc/reliability.h"
#include "calc/sites.h"
#include "calc/terrain_figures.h"
#include "calc/terrain_heights.h"
#include "calc/vertical_angle.h"
#include "model/version.h"
#include "study_parts.h"

namespace study {

namespace {

// ISO 8601: 1991-08-09.
cell iso_date(con::date d) {
  return printed("%04d-%02d-%02d", d.year, d.month, d.day);
}

// 34.333333° N (34° 20′ 00.00″ N): decimal degrees to a millionth, then
// degrees, minutes and seconds to a hundredth, the two rounded on their own.
cell coordinate(double deg, char positive, char negative) {
  const char hemisphere = deg < 0 ? negative : positive;
  const double a = std::fabs(deg);
  const auto hundredths = static_cast<long long>(std::llround(a * 360000.0));
  const long long whole = hundredths / 360000;
  const long long minutes = hundredths / 6000 % 60;
  const long long seconds = hundredths % 6000;
  return printed("%.6f\u00b0 %c (%lld\u00b0 %02lld\u2032 %02lld.%02lld\u2033 %c)", a, hemisphere,
                 whole, minutes, seconds / 100, seconds % 100, hemisphere);
}

cell height_or(const std::optional<double>& ft, units u) {
  if (!ft) return printed("%s", not_entered);
  return printed("%.1f %s", u.height(*ft), u.h());
}

cell dish_text(const dish& x, units u) {
  if (x.none) return printed("no dish: no antenna gain");
  if (u.metric) return printed("%.2f m, beam %.1f\u00b0", x.diameter_m, x.beam_deg);
  return printed("%.1f ft, beam %.1f\u00b0", x.diameter_ft, x.beam_deg);
}

// One row of the sites' table: a name, then the figure at each end.
void site_row(html_out& o, const char* name, const cell& tx, const cell& rx) {
  o.raw("<tr>");
  o.element("th", name);
  o.element("td", tx.text, "words");
  o.element("td", rx.text, "words");
  o.raw("</tr>\n");
}

void coordinate_rows(html_out& o, const site_coordinates& c, const cell& none) {
  site_row(o, "Latitude, WGS84", c.known ? coordinate(c.tx_lat_deg, 'N', 'S') : none,
           c.known ? coordinate(c.rx_lat_deg, 'N', 'S') : none);
  site_row(o, "Longitude, WGS84", c.known ? coordinate(c.tx_lon_deg, 'E', 'W') : none,
           c.known ? coordinate(c.rx_lon_deg, 'E', 'W') : none);
}

void height_rows(html_out& o, const design& d, units u, const cell& none) {
  // The ground and the antennas over it come from the profile's end points.
  site_heights h{};
  if (!d.profile.empty()) h = site_heights_of(terrain_points_of(d).in);
  site_row(o, "Ground elevation above sea level", height_or(h.tx.ground_ft, u),
           height_or(h.rx.ground_ft, u));
  site_row(o, "Antenna height above ground", height_or(h.tx.height_ft, u),
           height_or(h.rx.height_ft, u));
  auto elevation = [&](bool entered, float ft) {
    return entered ? height_or(double{ft}, u) : none;
  };
  site_row(o, "Antenna elevation above sea level", elevation(d.entered.tx_elev, d.tx_elev),
           elevation(d.entered.rx_elev, d.rx_elev));
}

// Where each antenna points: the azimuth round the horizon, the angle above it.
void aim_rows(html_out& o, const design& d, const cell& none) {
  const site_coordinates& c = d.sites;
  if (c.known) {
    const geodesic g = sites_geodesic(c);
    site_row(o, "True azimuth to the other site", printed("%.2f\u00b0", g.az_tx_rx_deg),
             printed("%.2f\u00b0", g.az_rx_tx_deg));
  } else {
    site_row(o, "True azimuth to the other site", none, none);
  }
  std::optional<vertical_angles> va;
  if (d.entered.path && d.entered.tx_elev && d.entered.rx_elev)
    va = vertical_angles_of(d.path, d.tx_elev, d.rx_elev);
  site_row(o, "Vertical angle at K=4/3, up positive", va ? printed("%.3f\u00b0", va->tx_deg) : none,
           va ? printed("%.3f\u00b0", va->rx_deg) : none);
}

void dish_row(html_out& o, const report_view& v, units u, const cell& none) {
  const design& d = v.d;
  const analysis_figures& a = v.f.an;
  const bool dishes = v.f.main.known;
  const cell dish_name = printed("Dish for the gain, %.0f %% efficiency", 100 * dish_efficiency);
  site_row(o, dish_name.text, dishes && d.entered.tx_ant ? dish_text(a.tx_dish, u) : none,
           dishes && d.entered.rx_ant ? dish_text(a.rx_dish, u) : none);
}

// The distance between the sites on the ellipsoid, and whether the path
// length is still that distance.
void geodesic_words(html_out& o, const site_coordinates& c, units u) {
  if (!c.known) {
    o.text("Site coordinates not entered: no geodesic distance or azimuths.");
    return;
  }
  const geodesic g = sites_geodesic(c);
  o.text(printed("Geodesic distance %.3f %s on the WGS84 ellipsoid; the path length %s.",
                 u.metric ? g.km : g.mi, u.d(),
                 c.used ? "is the geodesic's" : "was typed since the sites were entered")
             .text);
}

}  // namespace

void title_block(html_out& o, const report_view& v, const study_page& p) {
  o.raw("<header>\n<h1>Path study: STL System");
  if (v.d.label[0] != '\0') {
    o.raw(": ");
    o.text(v.d.label);
  }
  o.raw("</h1>\n<p class=\"meta\">");
  o.text(iso_date(p.date).text);
  o.raw(" &middot; mwpath " MWPATH_VERSION " &middot; key file ");
  o.text(p.file);
  o.raw("</p>\n<table class=\"signoff\">\n<tr><td>Engineer</td><td class=\"line\">");
  if (p.engineer != nullptr) o.text(p.engineer);
  o.raw(
      "</td><td>Signature</td><td class=\"line\"></td></tr>\n<tr><td>Revision</td><td "
      "class=\"line\">");
  if (p.revision != nullptr) o.text(p.revision);
  o.raw("</td><td>Date signed</td><td class=\"line\"></td></tr>\n</table>\n</header>\n");
}

void sites_block(html_out& o, const report_view& v, units u) {
  o.raw("<section>\n<h2>Sites</h2>\n<table class=\"grid\">\n");
  o.raw("<tr><th></th><th class=\"words\">TX</th><th class=\"words\">RX</th></tr>\n");
  const cell none = printed("%s", not_entered);
  coordinate_rows(o, v.d.sites, none);
  height_rows(o, v.d, u, none);
  aim_rows(o, v.d, none);
  dish_row(o, v, u, none);
  o.raw("</table>\n<p>");
  geodesic_words(o, v.d.sites, u);
  o.raw("</p>\n</section>\n");
}

}  // namespace study
