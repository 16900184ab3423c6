// S and D: the sites by their coordinates, and the ground between them from
// elevation tiles. The coordinates are kept in double precision as read;
// the path they set is rounded to single precision as a typed one is.
#include "screens/terrain_sites.h"

#include <string>
#include <vector>

#include "calc/geodesic.h"
#include "calc/terrain_figures.h"
#include "calc/terrain_warnings.h"
#include "console/console.h"
#include "console/number_format.h"
#include "dem/profile.h"
#include "model/coordinates.h"
#include "model/errors.h"
#include "model/profile_entry.h"
#include "model/profile_status.h"
#include "report/terrain_lines.h"
#include "screens/error_line.h"
#include "screens/keys.h"
#include "screens/terrain_entry.h"
#include "screens/terrain_print.h"
#include "screens/terrain_row.h"
#include "screens/value_entry.h"

namespace {

// The four questions of S, in the order asked, and the names their
// refusals give.
struct coordinate_question {
  const char* question;
  const char* name;
  coord_axis axis;
};
constexpr coordinate_question site_questions[4] = {
    {"TX site latitude, e.g. 34 03 08.0 N: ", "TX latitude", coord_axis::lat},
    {"TX site longitude, e.g. 118 14 37 W: ", "TX longitude", coord_axis::lon},
    {"RX site latitude, e.g. 34 13 35 N: ", "RX latitude", coord_axis::lat},
    {"RX site longitude, e.g. 118 03 57 W: ", "RX longitude", coord_axis::lon},
};

bool blank_line(const char* line) {
  for (const char* c = line; *c != '\0'; ++c)
    if (*c != ' ' && *c != '\t') return false;
  return true;
}

// A refusal of D: on the command row, and in a key file also kept for
// standard error, where its run says it; with what else the user should
// know (a file of the folder refused, and why), each a line of its own there.
int failed(session& s, const std::string& why, const std::vector<std::string>& also = {}) {
  std::string text = why;
  if (!s.interactive) note_problem(s, "D: " + why);
  for (const std::string& w : also) {
    if (!s.interactive) s.notes.push_back(w);
    text += "; " + w;
  }
  return refused(text);
}

// The folder D reads: typed on a terminal (Enter takes the one offered),
// the session's in a key file, which ignores what is typed after D.
int tiles_folder(session& s, std::string& folder) {
  if (s.interactive && !s.dem.empty()) {
    ask(("Elevation tiles folder [" + shown(s.dem.c_str()) + "]: ").c_str());
  } else {
    ask("Elevation tiles folder: ");
  }
  char line[con::line_max + 1];
  if (read_line(line) == nullptr) return err::cancelled;
  if (!s.interactive) {
    if (s.dem.empty()) return failed(s, no_tiles_folder);
    folder = s.dem;
    return 0;
  }
  if (line[0] == '\0') {
    if (s.dem.empty()) return err::cancelled;
    folder = s.dem;
  } else {
    folder = line;
  }
  return 0;
}

// Where the profile came from and what a user should know of it, as one
// line of printable ASCII short enough for W to write it back.
std::string origin_of(const dem::profile& got) {
  std::string text = got.source;
  for (const std::string& w : got.warnings) text += "; " + w;
  for (char& c : text)
    if (c < 32 || c > 126) c = '?';
  if (text.size() > max_origin_bytes) text.resize(max_origin_bytes);
  return text;
}

// The ground along the sites' geodesic, from the tiles of folder.
dem::profile sampled(const site_coordinates& at, const session& s, const std::string& folder) {
  const geodesic_line line(at.tx_lat_deg, at.tx_lon_deg, at.rx_lat_deg, at.rx_lon_deg);
  const dem::path path{{at.tx_lat_deg, at.tx_lon_deg},
                       {at.rx_lat_deg, at.rx_lon_deg},
                       line.inverse().s12_m,
                       [&line](double s_m) {
                         dem::lat_lon p{};
                         line.position(s_m, p.lat_deg, p.lon_deg);
                         return p;
                       }};
  dem::options o;
  o.stoppable = true;  // Esc, Ctrl-C and a hang-up stop it
  return dem::sample_profile(path, s.files, folder, o);
}

// A profile from the tiles refused as a CSV's would be: its length against
// the path, its heights within a profile's limits. 0 when it may be taken.
int refusal_of(session& s, const dem::profile& got) {
  const design& d = s.d;
  const profile_status fits = length_check(got.points.back().distance_mi, d.path, d.terrain_metric);
  if (!fits.ok) return failed(s, fits.text);
  for (const dem::point& p : got.points) {
    if (const char* why = height_limit_message({p.distance_mi, p.ground_ft, p.obstacle_ft})) {
      return failed(s, tile_height_refusal(p.distance_mi, d.terrain_metric, why));
    }
  }
  return 0;
}

bool replace_agreed(const design& d, const dem::profile& got) {
  if (d.profile.empty()) return true;
  char question[80];
  con::format(question, sizeof question,
              "Replace the %zu points with %zu from the tiles? <Y/N>: ", d.profile.size(),
              got.points.size());
  ask(question);
  return upper(answer_key()) == 'Y';
}

void take_profile(session& s, const dem::profile& got) {
  design& d = s.d;
  d.profile.clear();
  for (const dem::point& p : got.points)
    d.profile.append({p.distance_mi, p.ground_ft, p.obstacle_ft, p.filled});
  d.profile.set_source(profile_source::tiles, origin_of(got));
  d.profile.set_undersampled(got.undersampled);
  // What the command row adds after the origin, a key file says on stderr:
  // a file of the folder refused, and why, even when another covered.
  if (!s.interactive) s.notes.insert(s.notes.end(), got.warnings.begin(), got.warnings.end());
}

// The new profile drawn first, so that the line saying where it came
// from stands under its picture, with what the data leaves in doubt.
void show_taken(const design& d, const dem::profile& got) {
  if (!con::output_discarded()) print_terrain_figures(d);
  std::string told = d.profile.origin();
  const terrain_warnings w = terrain_warnings_of(compute_terrain_figures(d));
  bool doubt = !got.warnings.empty();
  for (terrain_warning data :
       {terrain_warning::filled_near_governing, terrain_warning::filled_over_10_percent,
        terrain_warning::undersampled}) {
    if (!w.has(data)) continue;
    told += std::string("; ") + data_warning_text(data, false);
    doubt = true;
  }
  tell_line(doubt, told);
}

}  // namespace

int enter_sites(design& d) {
  double deg[4];
  for (int i = 0; i < 4; ++i) {
    const coordinate_question& q = site_questions[i];
    ask(q.question);
    char line[con::line_max + 1];
    if (read_line(line) == nullptr || blank_line(line)) return err::cancelled;
    const coord_read r = read_coordinate(line, q.axis);
    if (r.error != nullptr) return refused(std::string(q.name) + ": " + r.error);
    deg[i] = r.deg;
  }
  const geodesic g = geodesic_inverse(deg[0], deg[1], deg[2], deg[3]);
  if (const char* why = sites_path_error(g)) return refused(why);
  d.sites = {true, deg[0], deg[1], deg[2], deg[3], true};
  d.p530.lat_deg = 0;  // the sites give P.530 the path's latitude from now on
  d.path = geodesic_path_mi(g);
  d.entered.path = true;
  take_rx_site(d.profile, d.path);
  tell_profile_not_path(d, d.terrain_metric);
  return 0;
}

int sample_tiles(session& s) {
  design& d = s.d;
  if (!d.sites.known) return failed(s, no_sites_yet);
  std::string folder;
  if (int c = tiles_folder(s, folder); c != 0) return c;
  const dem::profile got = sampled(d.sites, s, folder);
  if (!got.error.empty()) return failed(s, got.error, got.warnings);
  // A folder that gave a profile is offered next time; one that failed is not.
  if (s.interactive) s.dem = folder;
  if (int c = refusal_of(s, got); c != 0) return c;
  if (!replace_agreed(d, got)) return err::cancelled;
  take_profile(s, got);
  show_taken(d, got);
  return 0;
}
