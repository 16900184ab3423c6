#!/usr/bin/env python3
"""Expected texts for the worked cases of tests/number_format_test.cpp,
worked out apart from the program and from the C library: Python 3,
standard library only. Run it from anywhere,

    python3 tests/reference/number_format.py

and paste the lines it prints into the table of the test.

Each value is taken as the exact binary fraction the double holds
(Decimal(float) is exact), rounded to the precision half to even, then
right-aligned in the width with the sign in front, as "%W.Pf" does.
Infinities and NaNs are not worked here: their texts ("inf", "-nan") are
the C library's spelling, written in the test by hand.
"""

from decimal import Decimal, ROUND_HALF_EVEN
import math


def fixed(width, precision, v):
    """printf's "%<width>.<precision>f" of v, from first principles."""
    q = Decimal(v).copy_abs().quantize(Decimal(1).scaleb(-precision), rounding=ROUND_HALF_EVEN)
    text = format(q, "f")
    if math.copysign(1.0, v) < 0:
        text = "-" + text
    return text.rjust(width)


# (width, precision, value as C++ source, value)
CASES = [
    (0, 1, "11515.25", 11515.25),      # an exact tie: to the even 2
    (0, 1, "11515.35", 11515.35),      # held just above the tie
    (0, 2, "0.125", 0.125),            # exact tie, to the even 2
    (0, 2, "0.375", 0.375),            # exact tie, to the even 8
    (0, 2, "2.675", 2.675),            # held below 2.675
    (0, 0, "0.5", 0.5),
    (0, 0, "1.5", 1.5),
    (0, 0, "2.5", 2.5),
    (6, 1, "0.05", 0.05),              # held just above 0.05
    (6, 1, "0.35", 0.35),              # held just below 0.35
    (6, 1, "-0.0", -0.0),
    (6, 1, "-0.04", -0.04),            # rounds to zero, keeps its sign
    (6, 1, "-84.83", -84.83),
    (6, 1, "1234567.0", 1234567.0),    # wider than its field
    (6, 3, "0.9500000000000001", 0.9500000000000001),
    (9, 6, "5e-7", 5e-7),              # held just below half a unit
    (10, 6, "99.9999995", 99.9999995),  # held above: carries into a new digit
    (8, 1, "525959.95", 525959.95),    # held below
    (6, 0, "-0.5", -0.5),              # to the even 0, with its sign
    (0, 2, "0x1p70", 2.0**70),         # beyond 64 bits
    (0, 0, "1e23", 1e23),
    (0, 3, "5e-324", 5e-324),          # the smallest subnormal
    (0, 19, "0.1", 0.1),
    (0, 25, "0.1", 0.1),
]


def main():
    for width, precision, src, v in CASES:
        print(f'    {{"%{width if width else ""}.{precision}f", {src}, "{fixed(width, precision, v)}"}},')


if __name__ == "__main__":
    main()
