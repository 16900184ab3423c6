// Designs as CSV: one header line, then one row a design, fields quoted as
// RFC 4180 asks, lines ended by LF, an empty field where the JSON has null.
#pragma once

#include <string>

#include "model/design.h"

void append_csv_header(std::string& out);
// Appends the design as one row, its first field the name of the file it
// came from ("-" for standard input).
void append_csv_row(std::string& out, const design& d, const char* file);
