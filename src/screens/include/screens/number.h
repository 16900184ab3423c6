// Reading the number typed on an entry line.
#pragma once

struct typed_number {
  double value;  // 0 when the line starts with no number
  bool fits;     // the value can be held in single precision (it may round to 0)
  bool blank;    // the line holds nothing but blanks
  bool whole;    // the line is that one number, with nothing but blanks around it
};

// Skips leading blanks and reads the longest prefix of the form
//   [+|-] digits [. digits] [(e|E) [+|-] digits]
// with at least one digit before the exponent. The point is a point whatever
// the locale, and nothing else counts as a number: "inf", "nan" and "0x1p4"
// read as their decimal prefix, so as 0. Whether the line is that one
// number and nothing else, or nothing at all, is said beside the value.
typed_number read_number(const char* s);
