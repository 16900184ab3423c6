// The values of the reliability analysis: entered on the analysis page, kept
// with the link data, and back to their defaults on C.
#pragma once

enum class terrain_kind : int { smooth, average, mountainous };
enum class climate_kind : int { humid, temperate, dry };
enum class pol_kind : int { horizontal, vertical };

extern terrain_kind terrain;   // the terrain factor a of the path; average at start
extern climate_kind climate;   // the climate factor b; temperate at start
extern float rain_rate;        // R0.01, mm/h, 0 to 250; 0 (at start): no rain analysis
extern pol_kind polarization;  // vertical at start

inline constexpr double max_rain_rate = 250;  // mm/h

// Each choice's name as the page and the reports give it, and its factor.
const char* terrain_name(terrain_kind t);  // "smooth", "average", "mountainous"
double terrain_factor(terrain_kind t);     // 4, 1, 0.25
const char* climate_name(climate_kind c);  // "humid", "temperate", "dry"
double climate_factor(climate_kind c);     // 0.5, 0.25, 0.125
const char* pol_name(pol_kind p);          // "horizontal", "vertical"

// Back to the defaults.
void reset_analysis();
