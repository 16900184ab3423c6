// The terrain page's site entries: the two sites' coordinates (S), which
// set the path along the geodesic between them, and a profile sampled from
// elevation tiles along it (D). Each returns 0 when the design changed,
// err::cancelled when Esc (or an empty answer) left it, or err::reported
// when it refused and has said why; a refused entry leaves the design as
// it was.
#pragma once

#include "model/design.h"
#include "screens/session.h"

// S: TX latitude, TX longitude, RX latitude, RX longitude, each in any of
// the forms read_coordinate reads. With all four, the geodesic between the
// sites is the path length, as if typed.
int enter_sites(design& d);

// D: the ground sampled along the geodesic from the tiles in a folder, the
// profile replaced (after Y when there are points). On a terminal the
// folder is asked for, the last one used (at first the session's) offered;
// a key file's D reads the line and takes the session's folder, so that a
// key file names no folder of its own.
int sample_tiles(session& s);

// The most bytes of a sampled profile's origin, so that W's line that
// carries it stays within a line of the entry.
inline constexpr unsigned long max_origin_bytes = 88;
