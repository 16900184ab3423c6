// Site coordinates as typed: every form, and each error with its own reason.
#include "model/coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct read_case {
  std::string typed;
  coord_axis axis;
  double deg;         // when read
  std::string error;  // when refused
};

constexpr coord_axis lat = coord_axis::lat;
constexpr coord_axis lon = coord_axis::lon;

void expect(const read_case& c) {
  coord_read r = read_coordinate(c.typed, c.axis);
  if (c.error.empty()) {
    ASSERT_EQ(r.error, nullptr) << c.typed << ": " << r.error;
    // The reference prints nine decimals.
    EXPECT_NEAR(r.deg, c.deg, 5.1e-10) << c.typed;
  } else {
    ASSERT_NE(r.error, nullptr) << c.typed << " read as " << r.deg;
    EXPECT_EQ(r.error, c.error) << c.typed;
  }
}

// The entry table of the terrain reference, section 1, as it stands.
TEST(coordinates, the_references_entry_table) {
  const read_case cases[] = {
      {"34 03 08.0 N", lat, 34.052222222, ""},
      {"N34 3 8", lat, 34.052222222, ""},
      {"34\xF8"
       "03'08\"N",
       lat, 34.052222222, ""},  // the degree sign as the keyboard gives it
      {"-118.2436111", lon, -118.243611100, ""},
      {"118:14:37W", lon, -118.243611111, ""},
      {"0 10 00 S", lat, -0.166666667, ""},
      {"-180", lon, 180.000000000, ""},
      {"34 60 00 N", lat, 0, "minutes must be below 60"},
      {"91 N", lat, 0, "beyond 90 degrees"},
      {"34 03 08 E", lat, 0, "hemisphere E is not one of NS"},
      {"-34 03 08 S", lat, 0, "sign and hemisphere letter together"},
      {"34.5 30 N", lat, 0, "only the last number may have decimals"},
  };
  for (const read_case& c : cases) expect(c);
}

// Values worked by hand: D + M/60 + S/3600, negative south and west.
TEST(coordinates, every_form_reads) {
  const read_case cases[] = {
      {"34.052222", lat, 34.052222, ""},
      {"+34.5", lat, 34.5, ""},
      {"34.", lat, 34, ""},
      {".5", lat, 0.5, ""},
      {"  34 30  ", lat, 34.5, ""},
      {"34\t30", lat, 34.5, ""},
      {"34 30.5", lat, 34.508333333, ""},
      {"s34 30", lat, -34.5, ""},
      {"34 30 s", lat, -34.5, ""},
      {"34 30S", lat, -34.5, ""},
      {"n 34", lat, 34, ""},
      {"e118 30", lon, 118.5, ""},
      {"118 30 w", lon, -118.5, ""},
      {"W118", lon, -118, ""},
      {"34:03:08", lat, 34.052222222, ""},
      {"34 03 59.999", lat, 34.066666389, ""},
      // The degree sign and the primes as a key file holds them, in UTF-8.
      {"34\xC2\xB0"
       "03\xE2\x80\xB2"
       "08\xE2\x80\xB3N",
       lat, 34.052222222, ""},
      {"34\xC2\xB0"
       "03'08\"",
       lat, 34.052222222, ""},
      {"90 N", lat, 90, ""},
      {"-90", lat, -90, ""},
      {"180 E", lon, 180, ""},
      {"180 W", lon, 180, ""},
      {"180", lon, 180, ""},
      {"179 59 59.9 W", lon, -179.999972222, ""},
  };
  for (const read_case& c : cases) expect(c);
}

TEST(coordinates, zero_south_is_plus_zero) {
  const read_case cases[] = {
      {"0 S", lat, 0, ""}, {"-0", lon, 0, ""}, {"0 0 0 W", lon, 0, ""}, {"-0.0", lat, 0, ""}};
  for (const read_case& c : cases) {
    coord_read r = read_coordinate(c.typed, c.axis);
    ASSERT_EQ(r.error, nullptr) << c.typed;
    EXPECT_EQ(r.deg, 0) << c.typed;
    EXPECT_FALSE(std::signbit(r.deg)) << c.typed;
  }
}

TEST(coordinates, each_error_has_its_reason) {
  const read_case cases[] = {
      {"", lat, 0, "no degrees typed"},
      {"  ", lat, 0, "no degrees typed"},
      {"N", lat, 0, "no degrees typed"},
      {"-", lon, 0, "no degrees typed"},
      {"1 2 3 4", lat, 0, "more than three numbers"},
      {"34 03.5 08", lat, 0, "only the last number may have decimals"},
      {"34 03 60", lat, 0, "seconds must be below 60"},
      {"34 03 61.5 N", lat, 0, "seconds must be below 60"},
      {"34 59.9999 60", lat, 0, "only the last number may have decimals"},
      {"N34 S", lat, 0, "more than one hemisphere letter"},
      {"34 N 03", lat, 0, "hemisphere letter between numbers"},
      {"34 -3", lat, 0, "a sign goes before the first number"},
      {"--34", lat, 0, "a sign goes before the first number"},
      {"+-34", lat, 0, "a sign goes before the first number"},
      {"N-34", lat, 0, "sign and hemisphere letter together"},
      {"+34 N", lat, 0, "sign and hemisphere letter together"},
      {"34,5", lat, 0, "stray character in the coordinate"},
      {"34 30 X", lat, 0, "stray character in the coordinate"},
      {"34\xB0", lat, 0, "stray character in the coordinate"},  // half a UTF-8 degree sign
      {"1.2.3", lat, 0, "a number with two decimal points"},
      {"34 . 5", lat, 0, "a decimal point without digits"},
      {"90.000001", lat, 0, "beyond 90 degrees"},
      {"89 60", lat, 0, "minutes must be below 60"},
      {"90 0 0.1 S", lat, 0, "beyond 90 degrees"},
      {"180.000001", lon, 0, "beyond 180 degrees"},
      {"-181", lon, 0, "beyond 180 degrees"},
      {"34 03 08 W", lat, 0, "hemisphere W is not one of NS"},
      {"N118", lon, 0, "hemisphere N is not one of EW"},
      {"118 s", lon, 0, "hemisphere S is not one of EW"},
  };
  for (const read_case& c : cases) expect(c);
}

}  // namespace
