#!/usr/bin/env python3
"""Expected values for tests/verdict_test.cpp, worked out apart from the
program: Python 3, standard library only, on the formulas of reliability.py
beside it. Run it from anywhere,

    python3 tests/reference/verdict.py

and paste the figures it prints into the tables of the test. Each number is
printed with repr, all the digits a double holds.

The margin needed is found here exactly as it is defined: a bisection on
the fade margin F over [0, 200] dB that keeps its upper end, halving until
the two ends are neighbouring doubles, with the total outage T(F) worked
out afresh at every step (the rain outage in closed form). The program
finds the same margin another way, without a search inside a search.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import reliability as rel  # noqa: E402

NEEDED_MAX_DB = 200


def total(a, b, ghz, miles, km, rate, pol, fade_db):
    """T(F): multipath and rain added, held at 100 %."""
    return rel.totals(rel.multipath(a, b, ghz, miles, fade_db),
                      rel.rain(ghz, km, rate, pol, fade_db))


def needed(design, objective):
    """The smallest F in [0, 200] with T(F) <= 100 - objective, or None."""
    budget = 100 - objective

    def meets(f):
        return total(*design, f)["outage_pct"] <= budget

    lo, hi = 0.0, float(NEEDED_MAX_DB)
    if not meets(hi):
        return None
    while True:
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            return hi
        if meets(mid):
            hi = mid
        else:
            lo = mid


def verdict(design, fade_db, objective):
    """(verdict, total %, needed dB or None, shortfall dB or None)."""
    t = total(*design, fade_db)["outage_pct"]
    need = needed(design, objective)
    if fade_db <= 0:
        return "does_not_close", t, need, None
    if t <= 100 - objective:
        return "meets", t, need, None
    if need is None:
        return "not_reachable", t, need, None
    return "fails", t, need, need - fade_db


# (a, b, ghz, miles, km, rate, pol) of each design.
AVG, TEMP = 1.0, 0.25


def design(ghz, miles=None, km=None, rate=0.0, pol="V", a=AVG, b=TEMP):
    if miles is None:
        miles = km / 1.60934
    if km is None:
        km = miles * 1.60934
    return (a, b, ghz, miles, km, rate, pol)


def stretch(d, need):
    """Where the needed margin lies: with the rain at 1 %, along the rain
    law, or at its floor p_min."""
    if need is None:
        return "not reachable"
    a, b, ghz, miles, km, rate, pol = d
    r = rel.rain(ghz, km, rate, pol, 30)
    if r["state"] != "on":
        return "no rain"
    if need < r["fade_at_1"]:
        return "rain at 1 %% (A(1 %%) = %.3f dB)" % r["fade_at_1"]
    if need < r["fade_at_p_min"]:
        return "along the law (A(1 %%) = %.3f, A(p_min) = %.3f dB)" % (r["fade_at_1"],
                                                                    r["fade_at_p_min"])
    return "at the floor (A(p_min) = %.3f dB)" % r["fade_at_p_min"]


def show(*xs):
    return ", ".join(x if isinstance(x, str) else repr(x) for x in xs)


def main():
    f32 = rel.f32
    frq, path = f32(0.95), f32(20)
    worked_fm = rel.fade_margin(frq, path, f32(22.6), f32(22.6), f32(30), f32(-3), f32(-3),
                                f32(-78))
    worked = design(frq, miles=path, km=path * 1.60934)
    ghz23 = design(23, km=5, rate=42)
    ghz11 = design(11, miles=25, rate=95)
    # A user's design: F11 PM25 TPW0.5 TA38.5 TL-2.5 RA38.5 RL-2.5 RSD-80, then R95.
    watts_dbm = f32(10 * math.log(f32(0.5) * 1000.0) / math.log(10.0))
    user_fm = rel.fade_margin(f32(11), f32(25), f32(38.5), f32(38.5), watts_dbm, f32(-2.5),
                              f32(-2.5), f32(-80))
    user = design(f32(11), miles=f32(25), km=f32(25) * 1.60934, rate=95)
    print("worked example fade margin", repr(worked_fm), "; the user's", repr(user_fm))

    print("\nchecked cases: design, F, objective -> verdict, total %, needed dB, short dB")
    checked = (
        ("worked", worked, worked_fm, 99.99), ("worked", worked, worked_fm, 99.999),
        ("ghz23", ghz23, 35.0, 99.99), ("ghz23", ghz23, 35.0, 99.999),
        ("ghz11", ghz11, 33.6, 99.99), ("ghz11", ghz11, -1.4, 99.99),
        ("user", user, user_fm, 99.99),
    )
    for name, d, fm, obj in checked:
        print("  " + show(name, repr(fm), repr(obj), *verdict(d, fm, obj)))

    print("\nneeded margin: a, b, ghz, miles, km, rate, pol, objective -> needed dB or None")
    cases = [
        # No rain: multipath alone, 10 log10(100 c / B).
        (design(6, miles=30), 99.99), (design(2, miles=3, a=0.25, b=0.125), 99.999),
        # A short path at 90 %: any positive margin meets it (T(0) <= B).
        (design(2, miles=3), 90.0),
        # With rain at 90 %: 1 % of rain and a little multipath, still 0.
        (design(11, miles=5, rate=42), 90.0),
        # Rain at 1 % and multipath that must fit in the 9 % left.
        (design(23, miles=20, rate=95), 90.0), (design(18, miles=30, rate=63, a=4, b=0.5), 95.0),
        (design(11, miles=60, rate=95, a=4, b=0.5), 90.0),
        # Along the rain law, both terms counting.
        (design(23, km=5, rate=42), 99.99), (design(23, km=5, rate=42), 99.999),
        (design(23, km=5, rate=42, pol="H"), 99.995), (design(18, km=10, rate=42, pol="H"), 99.9),
        (design(11, miles=25, rate=95), 99.99), (design(11, miles=25, rate=95), 99.999),
        (design(11, miles=25, rate=95, a=4, b=0.5), 99.99),
        (design(10, km=25, rate=63, pol="H"), 99.95), (design(15, km=8, rate=22), 99.0),
        (design(1.5, miles=40, rate=145), 99.99), (design(6, km=30, rate=22), 99.99),
        (design(23, miles=1, rate=250, pol="H"), 99.9),
        # Past A(p_min): multipath beside the rain law's floor.
        (design(6, km=30, rate=22), 99.999), (design(4, miles=50, rate=19, a=4, b=0.5), 99.999),
        # Not reachable: more than 200 dB of rain fade still exceeded too often.
        (design(23, miles=100, rate=250, pol="H"), 99.99),
        (design(23, miles=40, rate=145, pol="H"), 99.999),
    ]
    for d, obj in cases:
        need = needed(d, obj)
        print("  {" + show(*[float(x) if not isinstance(x, str) else x for x in d], float(obj),
                           repr(need)) + "},   # " + stretch(d, need))

    print("\nthe edge between rain at 1 % and along the law: A(1 %) as the needed margin")
    d = design(23, km=5, rate=42)
    a1 = rel.rain(23, 5, 42, "V", 30)["fade_at_1"]
    # The budget at which T(A(1 %)) is the budget exactly.
    t_a1 = total(*d, a1)["outage_pct"]
    print("  A(1 %)", repr(a1), "T(A(1 %))", repr(t_a1), "objective", repr(100 - t_a1),
          "needed", repr(needed(d, 100 - t_a1)))

    print("\nverdicts at the edges: design, F, objective -> verdict, total %, needed, short")
    edges = (
        ("11 GHz 25 mi 95 mm/h", ghz11, 0.0, 99.99),
        ("11 GHz 25 mi 95 mm/h", ghz11, 5e-324, 99.99),
        ("11 GHz 5 mi 42 mm/h", design(11, miles=5, rate=42), 5e-324, 90.0),
        ("11 GHz 5 mi 42 mm/h", design(11, miles=5, rate=42), 1e-6, 90.0),
        ("23 GHz 100 mi 250 mm/h H", design(23, miles=100, rate=250, pol="H"), 60.0, 99.99),
        ("23 GHz 5 km 42 mm/h", ghz23, 60.0, 99.99),
        ("23 GHz 5 km 42 mm/h", ghz23, 1.0, 99.99),
        ("23 GHz 5 km 42 mm/h", ghz23, 1.0, 90.0),
    )
    for name, d, fm, obj in edges:
        t = total(*d, fm)
        print("  " + show(name, repr(fm), repr(obj), *verdict(d, fm, obj)) + "; total bound "
              + str(t["outage_bound"]) + ", availability bound " + str(t["avail_bound"]))

    print("\nT(F) against the program's totals: design, F -> total %, bound")
    for d, fm in ((ghz23, 35.0), (ghz23, 60.0), (ghz23, 1.0), (ghz11, 33.6), (ghz11, 12.0),
                  (ghz11, -1.4), (design(6, miles=30), 20.0)):
        t = total(*d, fm)
        print("  " + show(str(d), repr(fm), t["outage_pct"], str(t["outage_bound"])))


if __name__ == "__main__":
    main()
