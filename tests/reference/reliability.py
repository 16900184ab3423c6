#!/usr/bin/env python3
"""Expected values for tests/reliability_test.cpp, worked out apart from the
program: Python 3, standard library only. Run it from anywhere,

    python3 tests/reference/reliability.py

and paste the figures it prints into the tables of the test. Each number is
printed with repr, all the digits a double holds.

The rain outage is not searched for here: A(p) = F is a quadratic in
log10 p, solved in closed form on the branch where A falls as p grows, so
the program's bisection is checked against an answer found another way.
Link values are single precision in the program, so each is rounded to
single precision here before it is used, as the program stores them.
"""

import math
import struct

MINUTES_A_YEAR = 525960


def f32(x):
    """x rounded to single precision."""
    return struct.unpack("f", struct.pack("f", x))[0]


# ---- Multipath (Vigants-Barnett) ----

def multipath(a, b, ghz, miles, fade_db):
    c = a * b * 2.5e-6 * ghz * miles ** 3
    # At or below 0 dB the link does not close: down the whole year.
    u = 1.0 if fade_db <= 0 else min(c * 10 ** (-fade_db / 10), 1.0)
    return {
        "c": c,
        "outage": u,
        "outage_pct": 100 * u,
        "outage_min": u * MINUTES_A_YEAR,
        "need_9999_db": 10 * math.log10(c / (1 - 0.9999)),
        "need_99999_db": 10 * math.log10(c / (1 - 0.99999)),
    }


# ---- ITU-R P.838-3 ----

# (a, b, c) of each Gaussian term, then the slope and intercept of the line.
P838 = {
    "kH": ([(-5.33980, -0.10008, 1.13098), (-0.35351, 1.26970, 0.45400),
            (-0.23789, 0.86036, 0.15354), (-0.94158, 0.64552, 0.16817)],
           -0.18961, 0.71147),
    "kV": ([(-3.80595, 0.56934, 0.81061), (-3.44965, -0.22911, 0.51059),
            (-0.39902, 0.73042, 0.11899), (0.50167, 1.07319, 0.27195)],
           -0.16398, 0.63297),
    "aH": ([(-0.14318, 1.82442, -0.55187), (0.29591, 0.77564, 0.19822),
            (0.32177, 0.63773, 0.13164), (-5.37610, -0.96230, 1.47828),
            (16.1721, -3.29980, 3.43990)],
           0.67849, -1.95537),
    "aV": ([(-0.07771, 2.33840, -0.76284), (0.56727, 0.95545, 0.54039),
            (-0.20238, 1.14520, 0.26809), (-48.2991, 0.791669, 0.116226),
            (48.5833, 0.791459, 0.116479)],
           -0.053739, 0.83433),
}


def p838_sum(name, ghz):
    terms, m, c = P838[name]
    x = math.log10(ghz)
    return sum(a * math.exp(-(((x - b) / w) ** 2)) for a, b, w in terms) + m * x + c


def p838(ghz, pol):
    return 10 ** p838_sum("k" + pol, ghz), p838_sum("a" + pol, ghz)


# ---- Rain (P.838-3 and P.530) ----

def rain(ghz, km, rate, pol, fade_db):
    if ghz < 1:
        return {"state": "below_1_ghz"}
    if rate == 0:
        return {"state": "no_rate"}
    k, alpha = p838(ghz, pol)
    gamma = k * rate ** alpha
    den = (0.477 * km ** 0.633 * rate ** (0.073 * alpha) * ghz ** 0.123
           - 10.579 * (1 - math.exp(-0.024 * km)))
    r = 2.5 if den <= 0 else min(1 / den, 2.5)
    a001 = gamma * r * km
    c0 = 0.12 + 0.4 * math.log10((ghz / 10) ** 0.8) if ghz >= 10 else 0.12
    c1 = 0.07 ** c0 * 0.12 ** (1 - c0)
    c2 = 0.855 * c0 + 0.546 * (1 - c0)
    c3 = 0.139 * c0 + 0.043 * (1 - c0)

    def fade(p):
        return a001 * c1 * p ** -(c2 + c3 * math.log10(p))

    p_min = max(1e-6, 10 ** (-c2 / (2 * c3)))
    if fade(p_min) <= fade_db:
        end, p = "below", p_min
    elif fade(1) > fade_db:
        end, p = "above", 1.0
    else:
        # c3 L^2 + c2 L + q = 0 with L = log10 p; the larger root, in the
        # form that does not cancel when q is small.
        q = math.log10(fade_db / (a001 * c1))
        lg = -2 * q / (c2 + math.sqrt(c2 * c2 - 4 * c3 * q))
        end, p = "inside", 10 ** lg
    return {
        "state": "on", "k": k, "alpha": alpha, "gamma": gamma, "den": den, "r": r,
        "d_eff_km": r * km, "a001_db": a001, "a0001_db": fade(0.001),
        "p_min_pct": p_min, "outage_pct": p, "end": end,
        "outage_min": p / 100 * MINUTES_A_YEAR,
        "fade_at_p_min": fade(p_min), "fade_at_1": fade(1),
    }


def totals(m, r):
    rain_pct = r["outage_pct"] if r["state"] == "on" else 0
    t = min(m["outage_pct"] + rain_pct, 100.0)
    # A rain outage at an end of its range bounds the total the same way
    # ("above": the true total is higher) and the availability the other;
    # a total held at 100 % is exact.
    bound = None
    if r["state"] == "on" and t < 100 and r["end"] != "inside":
        bound = r["end"]
    avail_bound = {"above": "below", "below": "above", None: None}[bound]
    return {"outage_pct": t, "outage_min": t / 100 * MINUTES_A_YEAR, "avail_pct": 100 - t,
            "outage_bound": bound, "avail_bound": avail_bound}


# ---- Dishes ----

def dish(gain_db, ghz):
    if gain_db == 0:
        return None
    lam = 0.299792458 / ghz
    m = (0.299792458 / (math.pi * ghz)) * math.sqrt(10 ** (gain_db / 10) / 0.55)
    return {"m": m, "ft": m / 0.3048, "beam": 70 * lam / m}


# ---- The main screen's link budget and clearance column ----

def fade_margin(frq, path, tx_ant, rx_ant, tx_pwr, tx_line, rx_line, rx_sens):
    ln10 = math.log(10.0)
    loss = f32(20 * math.log(frq) / ln10 + 96.6 + 20 * math.log(path) / ln10)
    sig = f32((tx_ant + rx_ant + tx_pwr) + (tx_line + rx_line - loss))
    return f32(sig - rx_sens)


def int16(n):
    return (n + 32768) % 65536 - 32768


def clear3(i, frq, path, tx_elev, rx_elev):
    k = f32((i - 1) / 10.0)
    diff = abs(int16(int(tx_elev - rx_elev)))  # int() cuts toward zero
    los = tx_elev - k * diff if tx_elev > rx_elev else k * diff + tx_elev
    d1 = path * k
    d2 = path - path * k
    eb = f32(d1 * 0.667 * d2)
    fz = f32(43.26 * math.sqrt(d1 * d2 / (frq * path)))

    def clear(kf, x):
        return f32(los - fz * (x / 0.6) - eb / kf)

    rows = (clear(4.0 / 3.0, 1.0), clear(1.0, 0.6), clear(2.0 / 3.0, 0.3))
    return rows + (min(rows),)


# ---- The printed tables ----

def show(*xs):
    return ", ".join(x if isinstance(x, str) else repr(x) for x in xs)


def main():
    frq, path = f32(0.95), f32(20)
    fm = fade_margin(frq, path, f32(22.6), f32(22.6), f32(30), f32(-3), f32(-3), f32(-78))
    m = multipath(1, 0.25, frq, path, fm)
    print("worked example: fade margin", repr(fm))
    print("  multipath", show(m["outage_pct"], m["outage_min"], m["need_9999_db"],
                              m["need_99999_db"]))
    print("  totals", show(*totals(m, rain(frq, path * 1.60934, 0, "V", fm)).values()))
    print("  mid-path clearance", show(*clear3(6, frq, path, f32(1200), f32(900))))
    print("  dish", show(*dish(f32(22.6), frq).values()))
    for fade_db in (35, 60):
        r = rain(23, 5, 42, "V", fade_db)
        print(f"rain example, {fade_db} dB:", show(r["gamma"], r["d_eff_km"], r["a001_db"],
                                                  r["a0001_db"], r["p_min_pct"],
                                                  r["outage_pct"], r["end"], r["outage_min"]))

    print("\np838: ghz, pol, k, alpha")
    for ghz in (1, 4, 6, 10, 11, 18, 23, 38, 80):
        for pol in "HV":
            print("  {" + show(float(ghz), pol, *p838(ghz, pol)) + "},")

    print("\nmultipath: a, b, ghz, miles, fade_db -> c, outage, pct, min, need 99.99, 99.999")
    for args in ((1, 0.25, 0.95, 20, 25.0), (4, 0.5, 6, 30, 35), (0.25, 0.125, 2, 10, 20),
                 (1, 0.25, 6, 20, 0), (4, 0.5, 11, 60, 5), (1, 0.5, 11, 36.5, 0.1),
                 (4, 0.5, 11, 60, 10.77), (0.25, 0.125, 2, 3, 20), (1, 0.25, 2, 10, -3)):
        m = multipath(*args)
        print("  {" + show(*map(float, args), *m.values()) + "},")

    print("\nrain: ghz, km, rate, pol, fade_db -> state, k, alpha, gamma, r, d_eff, a001,"
          " a0001, p_min, outage, end, minutes   (den)")
    rain_cases = (
        (23, 5, 42, "V", 35), (23, 5, 42, "H", 35), (11, 20, 42, "H", 30),
        (11, 20, 42, "V", 30), (10, 25, 63, "H", 40), (6, 30, 22, "V", 20),
        (38, 3, 95, "H", 40), (80, 2, 145, "V", 50), (1, 50, 1, "H", 0.05),
        (1.5, 60, 0.2, "V", 0.2), (1, 12, 5, "V", 0.01), (18, 10, 42, "H", 200),
        (18, 10, 42, "H", 0), (18, 10, 42, "H", -5), (18, 10, 42, "H", 0.01),
        (1, 10, 25, "H", 0.05), (0.999, 10, 42, "V", 30), (0.95, 10, 0, "V", 30),
        (23, 5, 0, "V", 30),
    )
    for args in rain_cases:
        r = rain(*args)
        if r["state"] != "on":
            print("  {" + show(*map(float, args[:3]), args[3], float(args[4]), r["state"]) + "},")
            continue
        print("  {" + show(*map(float, args[:3]), args[3], float(args[4]), r["state"],
                           r["k"], r["alpha"], r["gamma"], r["r"], r["d_eff_km"], r["a001_db"],
                           r["a0001_db"], r["p_min_pct"], r["outage_pct"], r["end"],
                           r["outage_min"]) + "},   # den " + repr(r["den"]))

    print("\nthe fade at either end of the search: ghz, km, rate, pol -> A(p_min), A(1 %)")
    for args in ((23, 5, 42, "V"), (18, 10, 42, "H")):
        r = rain(*args, 30)
        print("  " + show(str(args), r["fade_at_p_min"], r["fade_at_1"]))

    print("\ntotals: multipath args; rain args -> outage pct, min, avail")
    fm = fade_margin(frq, path, f32(22.6), f32(22.6), f32(30), f32(-3), f32(-3), f32(-78))
    t = totals(multipath(1, 0.25, frq, path, fm), rain(23, 5, 42, "V", 35))
    print("  worked example's multipath, rain example at 35 dB: " + show(*t.values()))
    for margs, rargs in (((1, 0.25, 6, 20, 30), (23, 5, 42, "V", 35)),
                         ((4, 0.5, 11, 60, 10.77), (18, 10, 42, "H", 0)),
                         ((1, 0.25, 6, 20, 30), (18, 10, 42, "H", 0)),
                         ((4, 0.5, 11, 60, 5), (18, 10, 42, "H", 0)),
                         ((1, 0.5, 11, 36.5, 0.1), (18, 10, 42, "H", 0)),
                         ((1, 0.25, 6, 20, 30), (0.95, 10, 42, "V", 30)),
                         ((1, 0.25, 6, 20, 30), (23, 5, 42, "V", 60)),
                         ((1, 0.25, 6, 20, -1.4), (18, 10, 42, "H", -1.4))):
        t = totals(multipath(*margs), rain(*rargs))
        print("  " + show(str(margs), str(rargs), *t.values()))

    print("\ndish: gain, ghz -> m, ft, beam")
    for g, ghz in ((22.6, 0.95), (38, 11), (45.5, 23), (10, 2)):
        print("  {" + show(float(g), float(ghz), *dish(g, ghz).values()) + "},")

    print("\nclearance: frq, path, tx_elev, rx_elev -> per column a, b, c, lowest")
    for design in ((0.95, 20, 1200, 900), (23, 50, 500, 700), (6, 35.5, 1000.7, 1000.2)):
        args = tuple(f32(v) for v in design)
        print("  design", design)
        for i in range(1, 12):
            print("    {" + show(*clear3(i, *args)) + "},")


if __name__ == "__main__":
    main()
