// Every message of the command row: the messages of the error codes and the
// error line, the refusals, and the lines that say how a command went.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/errors.h"

extern const char err_msg[err::count][80];

void beep();
void bloop();
// The command row cleared for a page's prompt, the cursor at its start,
// with the bell every prompt is drawn with.
void prompt_row();
// A real-time pause growing with n squared: wait(250) is about 1.5 s, or
// until a key is typed.
void wait(int n);
// Sounds the error bell and shows message er on the command row for a while.
void data_err(int er);
// The same, with what the user typed after the message, cut to fit the row.
void data_err(int er, const char* detail);

// A file's name as a message shows it: a long one as its last 40
// characters after "...".
std::string shown(const char* name);

// One line on the command row for the usual moment, as the error line shows
// its messages, with the error sound when failed, else one bell. Every byte
// shows as its glyph; a long one runs on to the next row, never onto row 25,
// and that row is cleared after.
void tell_line(bool failed, std::string_view text);

// "DATA ERROR: " and text on the command row for the usual moment, with the
// error bell, as every refusal of a page's entry is shown: err::reported.
int refused(std::string_view text);

// The pages' refusals, each shown after "DATA ERROR: " by refused().
extern const char distance_unit_refusal[];  // "PRESS <K> for a DISTANCE in kilometers, ..."
extern const char no_path_yet[];            // "enter the path length first"
extern const char no_point_to_delete[];     // "no profile: no point to delete"
extern const char csv_ends_stay[];          // "a CSV profile keeps its end points: ..."
extern const char pasted_too_much[];        // "more than 4 MB of lines"
extern const char no_sites_yet[];           // "enter the site coordinates first"
extern const char no_tiles_folder[];        // "no elevation tiles folder: give --dem"
// A's: its key, its unit key, a site without its ground, a height below 0.
extern const char antenna_key_refusal[];          // "PRESS <T> for the TX antenna, ..."
extern const char antenna_height_unit_refusal[];  // "PRESS <M> for Ant. HEIGHT in meters, ..."
extern const char no_tx_ground[];                 // "no ground at the TX site: ... a point at 0"
extern const char no_rx_ground[];                 // "no ground at the RX site: ... at its end"
extern const char tx_height_below_0[];            // "ENTER a TX Ant. HEIGHT of 0 or more."
extern const char rx_height_below_0[];            // "ENTER a RX Ant. HEIGHT of 0 or more."
// R's: no profile, and the surface's unit key (its distances' is
// distance_unit_refusal; a stretch without a point, that reflection's words).
extern const char no_profile_for_stretch[];  // "no profile: enter one before the ..."
extern const char surface_unit_refusal[];    // "PRESS <F> for SURFACE in feet, ..."
// What a read that was too large adds to its reason, on a terminal and in a key file.
extern const char over_terminal_read[];  // " (over 64 MB)"
extern const char over_key_file_read[];  // " (over 2 MB)"
// "PRESS <F> for what in feet, <M> for meters." with ", or <Enter> for
// none" before the stop when none_too.
std::string height_unit_refusal(const char* what, bool none_too);
// "line n: longer than most characters", of a pasted line.
std::string long_line_refusal(int line, int most);
// "at 1.234 mi: why" (in km where km), of a sampled point outside a
// profile's limits.
std::string tile_height_refusal(double mi, bool km, const char* why);
// "DATA ERROR: CANNOT READ name: why" as a refusal: err::reported.
int cannot_read(const char* name, const std::string& why);

// W's and O's refusals, "DATA ERROR: CANNOT WRITE name: why" and
// "DATA ERROR: CANNOT OPEN name: why", and W's "DESIGN WRITTEN TO name".
void cannot_write(const char* name, const char* why);
void cannot_open(const char* name, const char* why);
// After O: "OPENED WITH 1 PROBLEM: F p.csv: No such file or directory", or
// "OPENED WITH N PROBLEMS, the first: ...", as an error, cut before the last
// column of the command row.
void opened_with_problems(const std::vector<std::string>& problems);
void written_to(const char* name);

// After P or S: "PATH TAKEN; profile ends at 32.00 km, path is 30.00 km
// (more than 1 %)", the profile's end and the path in miles, said in km
// when metric, else in mi.
void path_off_profile(double profile_mi, double path_mi, bool metric);
