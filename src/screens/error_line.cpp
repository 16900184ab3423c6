// Every message of the command row is written here and only here: the error
// bell (or the bell) and one line on the command row, left up for a moment.
#include "screens/error_line.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "console/console.h"
#include "console/number_format.h"
#include "model/units.h"
#include "model/version.h"
#include "screens/template.h"

const char err_msg[err::count][80] = {
    // One message, in two literals: the version's text and the notice.
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    "MWPATH.C01  last updated/edit: 8/9/91  " MWPATH_NOTICE,
    "ENTER a FREQuency between 0.45 gHz and 23 gHz.",
    "PRESS <K> for a PATH LENGTH in kilometers, or <M> for miles.",
    "ENTER PATH LENGTH between 0 and 160.9 kilometers or 0 and 100 miles.",
    "PRESS <A>ntenna Gain, <L>ine Loss, <P>wr, or <E>evation TX data.",
    "ENTER a TX Antenna GAIN value between 0 and 50 dB.",
    "ENTER a TX transmission line LOSS value between 0 and -50 dB.",
    "PRESS <D> for POWER in dBM, <W> for power in watts.",
    "ENTER a TX POWER between -10 and +50 dBm or .0001 and 100 watts.",
    "PRESS <M> for Ant. ELEVATION in meters or <F> for ELEVATION in feet.",
    "ENTER a TX Ant. ELEVATION between 0 and 2000 m., or 0 and 6562 ft.",
    "PRESS <A>ntenna Gain, <L>ine Loss, <S>ens., or <E>evation RX data.",
    "ENTER a RX Antenna GAIN value between 0 and 50 dB.",
    "ENTER a RX transmission line LOSS value between 0 and -50 dB.",
    "PRESS <D> for RX SENS. in dBM, <U> for RX SENS. in microvolts.",
    "ENTER a RX SENS. between -167 and 0 dBm or .001 and 224000 uv.",
    "PRESS <M> for Ant. ELEVATION in meters, or <F> for ELEVATION in feet.",
    "ENTER a RX Ant. ELEVATION between 0 and 2000 m., or 0 and 6562 ft.",
    "PRESS <S>mooth, <A>verage or <M>ountainous TERRAIN.",
    "PRESS <H>umid, <T>emperate or <D>ry CLIMATE.",
    "ENTER a RAIN RATE between 0 and 250 mm/h.",
    "PRESS <H> for horizontal or <V> for vertical POLARIZATION.",
    "NOT A NUMBER: ",
    "AVAILABILITY OBJECTIVE MUST BE 90 TO 99.999 %",
    "ENTER a WATER VAPOUR DENSITY between 0 and 30 g/m3.",
    "PRESS <V> for Vigants-Barnett or <I> for ITU-R P.530-16 MULTIPATH.",
    "ENTER a dN1 between -2000 and 0 N-units/km.",
    "ENTER an s_a TERRAIN ROUGHNESS between 0 and 2000 m.",
    "Path latitude: ",
    "PRESS <N>one, <S>pace or <F>requency DIVERSITY.",
    "PRESS <M> for a SPACING in meters or <F> for feet.",
    "ENTER an ANTENNA SPACING between 0 and 100 m., or 0 and 328 ft.",
    "ENTER a DIVERSITY Antenna GAIN value between 0 and 50 dB.",
    "ENTER a CHANNEL SPACING between 0.001 and 2 GHz.",
};

namespace {

// How long data_err's wait(250) keeps a message up: long enough to read.
constexpr long long message_ms = 1500;
constexpr long long message_n = 250;

}  // namespace

void beep() {
  con::putch(7);
}

void bloop() {
  beep();
}

void prompt_row() {
  con::gotoxy(1, y);
  con::clreol();
  con::gotoxy(1, y);
  beep();
}

// The pause grows with n squared, as a counting loop of n by n turns would,
// but it is a real-time wait that leaves the processor idle.
void wait(int n) {
  long long ms = message_ms * n * n / (message_n * message_n);
  if (ms > 0) con::pause_ms(static_cast<int>(ms));
}

void data_err(int er) {
  data_err(er, "");
}

void data_err(int er, const char* detail) {
  con::curoff();
  bloop();
  con::gotoxy(1, y);
  con::clreol();
  con::cputs("DATA ERROR: ");
  con::cputs(err_msg[er]);
  // What was typed, shown as typed (a control code as its glyph, never
  // obeyed) and cut at the end of the row.
  for (const char* c = detail; *c != '\0' && con::wherey() == y; ++c) con::put_glyph(*c);
  wait(250);
  con::curon();
}

std::string shown(const char* name) {
  constexpr std::size_t name_shown = 40;
  std::size_t n = std::strlen(name);
  if (n <= name_shown) return name;
  return std::string("...") + (name + n - name_shown);
}

void tell_line(bool failed, std::string_view text) {
  con::curoff();
  if (failed) {
    bloop();
  } else {
    beep();
  }
  con::gotoxy(1, y);
  con::clreol();
  // Every byte a glyph, a control code shown and never obeyed (a name or a
  // file's line may hold one), and never onto row 25, where the screen
  // would scroll: from column 1 of row y that is 2 * cols - 1 glyphs.
  constexpr std::size_t room = 2 * con::cols - 1;
  con::put_glyphs(text.substr(0, room));
  bool ran_on = con::wherey() > y;
  wait(250);
  if (ran_on) {
    con::gotoxy(1, y + 1);
    con::clreol();
  }
  con::curon();
}

int refused(std::string_view text) {
  tell_line(true, "DATA ERROR: " + std::string(text));
  return err::reported;
}

const char distance_unit_refusal[] = "PRESS <K> for a DISTANCE in kilometers, or <M> for miles.";
const char no_path_yet[] = "enter the path length first";
const char no_point_to_delete[] = "no profile: no point to delete";
const char csv_ends_stay[] = "a CSV profile keeps its end points: P replaces one, F or V a profile";
const char pasted_too_much[] = "more than 4 MB of lines";
const char no_sites_yet[] = "enter the site coordinates first";
const char no_tiles_folder[] = "no elevation tiles folder: give --dem";
const char antenna_key_refusal[] = "PRESS <T> for the TX antenna, or <R> for the RX antenna.";
const char antenna_height_unit_refusal[] = "PRESS <M> for Ant. HEIGHT in meters, or <F> for feet.";
const char no_tx_ground[] = "no ground at the TX site: the profile needs a point at 0";
const char no_rx_ground[] = "no ground at the RX site: the profile needs a point at its end";
const char tx_height_below_0[] = "ENTER a TX Ant. HEIGHT of 0 or more.";
const char rx_height_below_0[] = "ENTER a RX Ant. HEIGHT of 0 or more.";
const char no_profile_for_stretch[] = "no profile: enter one before the reflecting stretch";
const char surface_unit_refusal[] =
    "PRESS <F> for SURFACE in feet, <M> for meters, or <Enter> for the ground's mean.";
const char over_terminal_read[] = " (over 64 MB)";
const char over_key_file_read[] = " (over 2 MB)";

std::string height_unit_refusal(const char* what, bool none_too) {
  char text[96];
  con::format(text, sizeof text, "PRESS <F> for %s in feet, <M> for meters%s.", what,
              none_too ? ", or <Enter> for none" : "");
  return text;
}

std::string long_line_refusal(int line, int most) {
  char text[64];
  con::format(text, sizeof text, "line %d: longer than %d characters", line, most);
  return text;
}

std::string tile_height_refusal(double mi, bool km, const char* why) {
  char text[128];
  con::format(text, sizeof text, "at %.3f %s: %s", km ? mi * km_per_mile_shown : mi,
              km ? "km" : "mi", why);
  return text;
}

int cannot_read(const char* name, const std::string& why) {
  return refused("CANNOT READ " + shown(name) + ": " + why);
}

void cannot_write(const char* name, const char* why) {
  tell_line(true, "DATA ERROR: CANNOT WRITE " + shown(name) + ": " + why);
}

void cannot_open(const char* name, const char* why) {
  tell_line(true, "DATA ERROR: CANNOT OPEN " + shown(name) + ": " + why);
}

void opened_with_problems(const std::vector<std::string>& problems) {
  std::string line = problems.size() == 1 ? "OPENED WITH 1 PROBLEM: "
                                          : "OPENED WITH " + std::to_string(problems.size()) +
                                                " PROBLEMS, the first: ";
  line += problems.front();
  constexpr std::size_t last_column = 79;
  if (line.size() > last_column) line.resize(last_column);
  tell_line(true, line);
}

void written_to(const char* name) {
  tell_line(false, "DESIGN WRITTEN TO " + shown(name));
}

void path_off_profile(double profile_mi, double path_mi, bool metric) {
  const double unit = metric ? km_per_mile_shown : 1.0;
  const char* name = metric ? "km" : "mi";
  // The text of "PATH TAKEN; profile ends at %.2f %s, path is %.2f %s (more
  // than 1 %%)", put together piece by piece: it is told after every path
  // typed over a profile, and the two numbers are all it formats.
  char text[160];
  std::size_t n = 0;
  auto put = [&](std::string_view piece) {
    piece = piece.substr(0, sizeof text - n);
    std::memcpy(text + n, piece.data(), piece.size());
    n += piece.size();
  };
  auto put_length = [&](double v) {
    char digits[40];  // a length of the path's or a profile's range, or less
    const int len = con::format_fixed(digits, sizeof digits, v, 0, 2);
    put(std::string_view(
        digits, static_cast<std::size_t>(std::clamp(len, 0, static_cast<int>(sizeof digits) - 1))));
  };
  put("PATH TAKEN; profile ends at ");
  put_length(profile_mi * unit);
  put(" ");
  put(name);
  put(", path is ");
  put_length(path_mi * unit);
  put(" ");
  put(name);
  put(" (more than 1 %)");
  tell_line(false, std::string_view(text, n));
}
