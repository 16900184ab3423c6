// Where a stretch of the path crosses the rows and columns of a grid's
// samples: the points a profile from geographic data is sampled at.
#pragma once

#include <vector>

#include "dem/elevations.h"

namespace dem {

// A stretch of the path between two of its geodesic positions, latitude
// and longitude linear in between: from (lat, lon) to (lat + dlat, lon +
// dlon), dlon the short way round (within -180 to 180).
struct stretch {
  double lat, lon;
  double dlat, dlon;
};

// A crossing at t, the fraction of the stretch from its start; the line's
// own latitude or longitude there exactly, the other linear in t; the
// longitude within -180 to 180.
struct crossing {
  double t;
  double lat, lon;
};

// Sets out to the crossings of g's lines with t after `after` up to 1 (or
// before 1 at the last stretch, whose end is the RX site), in order of t:
// for a grid with no such lines (a projected raster), the stretch's end.
// False when the stretch crosses more lines than a profile holds points.
bool crossings_of(const grid_lines& g, const stretch& s, double after, bool last,
                  std::vector<crossing>& out);

// A longitude, or a difference of two, back within -180 to 180 from up to a
// turn beyond (E179's 180 stays 180, which the reader takes as -180).
double wrapped(double lon);

// Whether (lat, lon) lies within g's lines; always for a grid without them.
bool within(const grid_lines& g, double lat, double lon);

}  // namespace dem
