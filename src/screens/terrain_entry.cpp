// The profile's entries. A point is kept in double precision, as typed or
// read: none of them goes through the single-precision link values' entry.
#include "screens/terrain_entry.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/files.h"
#include "console/number_format.h"
#include "model/errors.h"
#include "model/profile_csv.h"
#include "model/profile_entry.h"
#include "model/units.h"
#include "report/terrain_keys.h"
#include "screens/error_line.h"
#include "screens/keys.h"
#include "screens/number.h"
#include "screens/template.h"
#include "screens/value_entry.h"

int ask_unit(const char* question, const char (&keys)[3], bool enter_too) {
  ask(question);
  const int key = upper(answer_key());
  con::gotoxy(1, y);
  con::clreol();
  if (key == con::code::esc) return -1;
  if (key == keys[0]) return 0;
  if (key == keys[1]) return 1;
  if (enter_too && key == con::code::enter) return 2;
  return -2;
}

int ask_number(const char* question, double& v) {
  ask(question);
  char line[con::line_max + 1];
  if (read_line(line) == nullptr) return err::cancelled;
  const typed_number n = read_number(line);
  if (n.blank) return err::cancelled;
  if (!n.whole) {
    data_err(err::not_a_number, line);
    return err::reported;
  }
  v = n.value;
  return 0;
}

namespace {

// A distance, in miles: K or M, then the number.
int distance(const char* question, double& x_mi) {
  const int u = ask_unit(question, {'K', 'M'});
  if (u == -1) return err::cancelled;
  if (u < 0) return refused(distance_unit_refusal);
  double v = 0;
  if (int c = ask_number(u == 0 ? "DISTANCE in km: " : "DISTANCE in mi: ", v); c != 0) return c;
  x_mi = u == 0 ? v / km_per_mile_shown : v;
  return 0;
}

// A height, in feet: F or M, then the number; Enter at the unit question
// gives none, 0, where none_too.
int height(const char* question, const char* what, bool none_too, double& ft) {
  const int u = ask_unit(question, {'F', 'M'}, none_too);
  if (u == -1) return err::cancelled;
  if (u == 2) {
    ft = 0;
    return 0;
  }
  if (u < 0) return refused(height_unit_refusal(what, none_too));
  char question_text[32];
  con::format(question_text, sizeof question_text, "%s in %s: ", what, u == 0 ? "ft" : "m");
  double v = 0;
  if (int c = ask_number(question_text, v); c != 0) return c;
  ft = u == 0 ? v : v / m_per_ft_shown;
  return 0;
}

// Whether the profile's length is the path's: a profile by hand, or none yet.
bool by_hand(const design& d) {
  return d.profile.source() == profile_source::hand || d.profile.empty();
}

// How far a point may lie: the path for a profile entered by hand; for one
// read as CSV its own length too, so that a point at its RX site can be
// typed again when the path is the shorter.
double point_limit_mi(const design& d) {
  if (by_hand(d)) return d.path;
  return std::max(double{d.path}, d.profile.back().x_mi);
}

// With no path entered yet, a profile's length becomes the path, as if
// typed (held to the path's 100 mi, which is within 1 % of any longer
// profile).
void take_path_of_profile(design& d) {
  if (!d.entered.path) {
    d.path = to_single(std::min(d.profile.back().x_mi, 100.0));
    d.entered.path = true;
  }
}

// A CSV text read: the profile replaced, or refused with the reason.
int take_csv(design& d, std::string_view text, profile_source how) {
  const profile_status s = read_profile_csv(text, d.path, how, d.profile, d.terrain_metric);
  if (!s.ok) return refused(s.text);
  take_path_of_profile(d);
  return 0;
}

}  // namespace

int enter_point(design& d) {
  if (!(d.path > 0)) return refused(no_path_yet);
  profile_point p{};
  if (int c = distance("Distance from TX in <K>ilometers or <M>iles: ", p.x_mi); c != 0) return c;
  if (by_hand(d)) p.x_mi = hand_distance_mi(p.x_mi, d.path);
  if (int c = height("Ground elevation in <F>eet or <M>eters: ", "GROUND", false, p.ground_ft);
      c != 0)
    return c;
  if (int c = height("Obstacle above ground in <F>eet or <M>eters, <Enter> none: ", "OBSTACLE",
                     true, p.obstacle_ft);
      c != 0)
    return c;
  const profile_status s = put_hand_point(d.profile, p, point_limit_mi(d));
  if (!s.ok) return refused(s.text);
  return 0;
}

int delete_point(design& d) {
  if (d.profile.empty()) return refused(no_point_to_delete);
  double x = 0;
  if (int c = distance("Delete the point at a distance in <K>ilometers or <M>iles: ", x); c != 0)
    return c;
  if (by_hand(d)) x = hand_distance_mi(x, d.path);
  // A CSV profile's length is its last distance, and it starts at its TX
  // site: its ends stay, so that it stays a profile a CSV could give.
  if (d.profile.source() != profile_source::hand &&
      (x == d.profile.front().x_mi || x == d.profile.back().x_mi))
    return refused(csv_ends_stay);
  const profile_status s = delete_hand_point(d.profile, x);
  if (!s.ok) return refused(s.text);
  // A reflecting stretch lies on a profile: none is left to hold it.
  if (d.profile.empty()) d.stretch = {};
  return 0;
}

int read_profile_file(session& s) {
  ask("Profile CSV file: ");
  char name[con::line_max + 1];
  if (read_line(name) == nullptr || name[0] == '\0') return err::cancelled;
  // A key file reads beside itself, wherever it is run from.
  const con::read_scope scope = s.interactive ? con::read_scope::any : con::read_scope::key_file;
  const std::size_t max = s.interactive ? terminal_read_max : key_file_read_max;
  std::string text;
  const con::file_read r = s.files.read(name, scope, s.folder.c_str(), max, text);
  std::string why;
  if (r.err != 0) {
    why = r.why != nullptr ? r.why : std::strerror(r.err);
    if (r.err == EFBIG) why += s.interactive ? over_terminal_read : over_key_file_read;
  } else if (const profile_status p = read_profile_csv(text, s.d.path, profile_source::file,
                                                       s.d.profile, s.d.terrain_metric);
             !p.ok) {
    why = p.text;
  } else {
    take_path_of_profile(s.d);
    return 0;
  }
  // No screen shows a key file's refusal: its run says it afterwards.
  if (!s.interactive) note_problem(s, "F " + std::string(name) + ": " + why);
  if (r.err != 0) return cannot_read(name, why);
  return refused(why);
}

int paste_profile(design& d) {
  // Every line is taken to the empty one, even past a fault, so that what
  // was pasted never runs on as the page's keys.
  constexpr std::size_t most = 4ul << 20;  // bytes kept: far beyond 20,001 points
  std::string text;
  int lines = 0;
  int too_long = 0;  // the first line that filled the whole entry
  bool too_much = false;
  for (;;) {
    // Short, so that a line of the entry's whole length still ends on row 24.
    char prompt[48];
    con::format(prompt, sizeof prompt, "CSV line %d, empty ends: ", lines + 1);
    ask(prompt);
    char line[con::line_max + 1];
    if (read_line(line) == nullptr) return err::cancelled;
    if (line[0] == '\0') break;
    ++lines;
    const std::size_t n = std::strlen(line);
    if (n >= static_cast<std::size_t>(con::line_max) && too_long == 0) too_long = lines;
    if (text.size() + n + 1 > most) too_much = true;
    if (too_much) continue;
    text.append(line, n);
    text += '\n';
  }
  if (lines == 0) return err::cancelled;
  if (too_long != 0) return refused(long_line_refusal(too_long, con::line_max - 1));
  if (too_much) return refused(pasted_too_much);
  const bool from_file = std::string_view(text).starts_with(std::string(file_profile_line) + '\n');
  // A profile W wrote from tiles says in its first line where it came from.
  const std::string_view first = std::string_view(text).substr(0, text.find('\n'));
  if (first.starts_with(tiles_profile_line)) {
    const std::string origin(first.substr(std::strlen(tiles_profile_line)));
    const int c = take_csv(d, text, profile_source::tiles);
    if (c == 0) d.profile.set_source(profile_source::tiles, origin);
    return c;
  }
  return take_csv(d, text, from_file ? profile_source::file : profile_source::pasted);
}

int new_profile(design& d) {
  if (d.profile.empty()) return err::cancelled;
  char question[64];
  con::format(question, sizeof question,
              "New profile: delete all %zu points? <Y/N>: ", d.profile.size());
  ask(question);
  if (upper(answer_key()) != 'Y') return err::cancelled;
  d.profile.clear();
  d.stretch = {};  // it lay on the profile
  return 0;
}
