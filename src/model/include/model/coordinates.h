// A site's latitude and longitude as the user types them: decimal degrees or
// degrees, minutes and seconds, the hemisphere as a sign or a letter.
#pragma once

#include <string_view>

enum class coord_axis { lat, lon };

// What a typed coordinate read as: its degrees, or why it was refused.
struct coord_read {
  double deg;         // north and east positive; lat in [-90, 90], lon in (-180, 180]
  const char* error;  // nullptr when read, else the reason ("minutes must be below 60")
};

// Reads one typed line (the bytes of an entry line: code page 437 codes, or
// UTF-8 as a key file holds it). Its forms:
//   34.052222   -118.243611   +34.5   34.
//   34 03 08.0 N   N34 3 8   34°03'08"N   118:14:37W   34 3.5 n
// A blank, °, ', ", : and the primes ′ ″ all separate the numbers; one, two
// or three numbers (D, D M, D M S), only the last with decimals; the
// hemisphere a leading sign or one letter leading or trailing, N/S for a
// latitude and E/W for a longitude, in either case; S and W are negative.
// A longitude of -180 comes back as 180.
coord_read read_coordinate(std::string_view typed, coord_axis axis);
