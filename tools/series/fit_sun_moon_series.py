#!/usr/bin/python3
"""Fits the coefficients of the periodic tables in astro/sun_moon.cpp.

The Sun: the planetary perturbation table of the classical theory of the Sun
(rows of planet, j, i and (C, theta) pairs for longitude, log radius and
latitude, each term C cos(theta - (j g + i M_planet))). The eleven largest
rows are fixed; the others are the strongest arguments of the same form found
by least squares against the residuals of the theory without them.

The Moon: the five series in Julian years from 1975 January 1, 0h (terms
A sin(B + C a); parallax A cos(B + C a)). The leading terms are fixed; the
others are Delaunay-argument terms of the classical lunar theory (multiples
of D, M, M', F and the node) whose amplitudes and phases are fitted. Small
terms inside the anomaly and latitude arguments (S1, S2) are fitted in their
linearised form.

Reference: ERFA (Debian's pyerfa) -- epv00 for the Earth, moon98 for the
Moon, pmat76 to the mean equator and equinox of date -- on the dynamical time
scale over 1900-2100. The lunar longitude is fitted with the nutation in
longitude added (the system's own Delta psi), so the series gives the longitude
referred to the true equinox of date and nutation_correction takes it out.

Run with /usr/bin/python3 (numpy, pyerfa); it prints the C++ rows and the
fit residuals:
    /usr/bin/python3 tools/series/fit_sun_moon_series.py sun
    /usr/bin/python3 tools/series/fit_sun_moon_series.py moon
"""
import sys

import erfa
import numpy as np

D2R = np.pi / 180.0
AS2R = D2R / 3600.0
JD1900 = 2415020.0
JD1975 = 2442412.5
JD_START = 2415020.5   # 1900 Jan 0.5 ... 2100 Jan 1
JD_END = 2488069.5


def samples(step, seed=None):
    """Dates over 1900-2100: every step days, or (with a seed) as many at
    random, which keeps short periods from aliasing."""
    if seed is None:
        return np.arange(JD_START, JD_END, step)
    n = int((JD_END - JD_START) / step)
    return np.sort(np.random.default_rng(seed).uniform(JD_START, JD_END, n))


def mean_obliquity_rad(jd):
    t = (jd - JD1900) / 36525.0
    return (84428.26 - 46.845 * t - 0.0059 * t * t + 0.00181 * t ** 3) / 3600.0 * D2R


def to_ecliptic_of_date(jd, v, obliquity):
    """v: (n, 3) J2000 (GCRS) vectors -> longitude, latitude, distance on the
    mean ecliptic of date (IAU 1976 precession, the given obliquity)."""
    m = erfa.pmat76(jd, 0.0)
    w = np.einsum("nij,nj->ni", m, v)
    ce, se = np.cos(obliquity), np.sin(obliquity)
    x = w[:, 0]
    y = w[:, 1] * ce + w[:, 2] * se
    z = -w[:, 1] * se + w[:, 2] * ce
    lon = np.arctan2(y, x)
    lat = np.arctan2(z, np.hypot(x, y))
    return lon, lat, np.sqrt(x * x + y * y + z * z)


def wrap180(d):
    return (d + 180.0) % 360.0 - 180.0


# ---------------------------------------------------------------- the Sun --

GIVEN_SUN = [
    # planet, j, i, lonC, lonTheta, radC, radTheta
    (2, 1, -1, 4.838, 299.102, 2359, 209.08),
    (2, 2, -2, 5.526, 148.313, 6842, 58.318),
    (2, 3, -2, 2.497, 315.943, 869, 226.7),
    (2, 4, -3, 1.559, 345.253, 1497, 255.25),
    (3, -2, 2, 2.043, 343.888, 2057, 253.828),
    (3, -1, 2, 1.77, 200.402, 151, 295),
    (4, -1, 1, 7.208, 179.532, 7067, 89.545),
    (4, 0, 1, 2.6, 263.217, 244, 338.6),
    (4, -2, 2, 2.731, 87.145, 4026, 357.108),
    (4, -1, 2, 1.61, 109.493, 1459, 19.467),
    (5, -1, 1, 0.419, 100.58, 429, 10.6),
]
ROWS_PER_PLANET = {1: 4, 2: 40, 3: 45, 4: 21, 5: 11}
# Sign of i in the arguments: the inner planets count i negative.
I_SIGN = {1: -1, 2: -1, 3: 1, 4: 1, 5: 1}
I_MAX = {1: 6, 2: 14, 3: 16, 4: 8, 5: 6}


def planet_anomalies_deg(t):
    return {
        1: 102.2 + 149472.35 * t,
        2: 212.45 + 58517.493 * t,
        3: 319.58 + 19139.977 * t,
        4: 225.28 + 3034.583 * t + (0.332 - 0.0015 * t) * np.sin((133.91 + 38.394 * t) * D2R),
        5: 175.6 + 1221.794 * t,
    }


def sun_base(jd):
    """Longitude and latitude (arc seconds) and log10 R x 1e9 of the theory
    without the planetary table; also g in degrees."""
    t = (jd - JD1900) / 36525.0
    s = lambda deg: np.sin(deg * D2R)
    c = lambda deg: np.cos(deg * D2R)
    L = 1006908.04 + 129602768.13 * t + 1.089 * t * t
    a1 = 57.24 + 150.27 * t
    a2 = 231.19 + 20.2 * t
    a3 = 31.8 + 119.0 * t
    a4 = 315.6 + 893.3 * t
    g = (1290513.0 + 129596579.1 * t - 0.54 * t * t - 0.012 * t ** 3
         + (1.882 - 0.016 * t) * s(a1) + 6.4 * s(a2) + 0.266 * s(a3))
    gd = g / 3600.0
    C = ((6910.057 - 17.242 * t - 0.052 * t * t) * s(gd) + (72.339 - 0.361 * t) * s(2 * gd)
         + (1.05 - 0.008 * t) * s(3 * gd) + 0.017 * s(4 * gd))
    P = (1.882 - 0.016 * t) * s(a1) + 6.4 * s(a2) + 0.266 * s(a3) + 0.202 * s(a4)
    D = (1262654.95 + 1602961611.18 * t - 5.17 * t * t + 0.0068 * t ** 3) / 3600.0
    l = (1065976.59 + 1717915856.79 * t + 33.09 * t * t + 0.0518 * t ** 3) / 3600.0
    F = (40503.2 + 1739527290.54 * t - 11.56 * t * t - 0.0012 * t ** 3) / 3600.0
    u = (73848.25 + 136565679.36 * t - 6.391 * t * t - 0.008 * t ** 3) / 3600.0
    lon_moon = (6.454 * s(D) + 0.013 * s(3 * D) + 0.177 * s(D + l) - 0.424 * s(D - l)
                + 0.039 * s(3 * D - l) - 0.064 * s(D + gd) + 0.172 * s(D - gd)
                - 0.013 * s(D - l - gd) - 0.013 * s(2 * u))
    rad_moon = (13360 * c(D) + 30 * c(3 * D) + 370 * c(D + l) - 1330 * c(D - l) + 80 * c(3 * D - l)
                - 140 * c(D + gd) + 360 * c(D - gd) - 30 * c(D - l - gd) + 30 * c(2 * u))
    lat_moon = (0.576 * s(F) + 0.016 * s(F + l) - 0.047 * s(F - l) + 0.021 * s(F - 2 * u)
                + 0.005 * s(F - 2 * u - l) + 0.005 * s(F + gd) + 0.005 * s(F - gd))
    logr = ((30570 - 150 * t) + (-7274120 + 18150 * t + 60 * t * t) * c(gd)
            + (-91380 + 460 * t) * c(2 * gd) + (-1450 + 10 * t) * c(3 * gd) - 20 * c(4 * gd)
            + rad_moon)
    return L + C + P + lon_moon, lat_moon, logr, gd, planet_anomalies_deg(t)


def sun_reference(jd):
    pvh, _ = erfa.epv00(jd, 0.0)
    v = -pvh["p"]
    lon, lat, r = to_ecliptic_of_date(jd, v, mean_obliquity_rad(jd))
    return lon, lat, r


def sun_candidates():
    out = []
    for k in range(1, 6):
        for ia in range(1, I_MAX[k] + 1):
            i = I_SIGN[k] * ia
            for j in range(-i - 4, -i + 5):
                if j == 0 and ia > 3:
                    continue
                out.append((k, j, i))
    return out


def sun_residuals(jd):
    lon0, lat0, logr0, gd, m = sun_base(jd)
    lon, lat, r = sun_reference(jd)
    rlon = wrap180(lon / D2R - lon0 / 3600.0) * 3600.0
    rlat = lat / AS2R - lat0
    rlog = np.log10(r) * 1e9 - logr0
    for k, j, i, lc, lt, rc, rt in GIVEN_SUN:
        d = j * gd + i * m[k]
        rlon -= lc * np.cos((lt - d) * D2R)
        rlog -= rc * np.cos((rt - d) * D2R)
    return rlon, rlat, rlog, gd, m


def design(args_deg):
    cols = []
    for d in args_deg:
        cols.append(np.cos(d * D2R))
        cols.append(np.sin(d * D2R))
    return np.array(cols).T


def lstsq(a, b):
    x, *_ = np.linalg.lstsq(a, b, rcond=None)
    return x


def fit_sun():
    jd = samples(1.37)
    rlon, rlat, rlog, gd, m = sun_residuals(jd)
    cands = sun_candidates()
    given = {(k, j, i) for k, j, i, *_ in GIVEN_SUN}
    args = [j * gd + i * m[k] for k, j, i in cands]
    a = design(args)
    # Constant and linear drift absorb the frame offsets of the mean elements.
    tt = (jd - 2451545.0) / 36525.0
    extra = np.array([np.ones_like(tt), tt]).T
    A = np.hstack([a, extra])
    xl = lstsq(A, rlon)
    xb = lstsq(A, rlat)
    xr = lstsq(A, rlog)

    def amp(x, n):
        return np.hypot(x[2 * n], x[2 * n + 1])

    score = []
    for n, key in enumerate(cands):
        s_lon = 0.0 if key in given else amp(xl, n)
        s_rad = 0.0 if key in given else amp(xr, n) / 2100.0
        score.append(max(s_lon, s_rad, amp(xb, n)))
    chosen = []
    for k in range(1, 6):
        mine = [(score[n], cands[n]) for n in range(len(cands)) if cands[n][0] == k]
        mine.sort(reverse=True)
        need = ROWS_PER_PLANET[k] - sum(1 for g in GIVEN_SUN if g[0] == k)
        # A few spares: rows whose every pair rounds to nothing are dropped.
        picked = [c for _, c in mine if c not in given][:need + 3]
        chosen += [c for c in given if c[0] == k] + picked
    # Refit on the chosen rows only.
    args = [j * gd + i * m[k] for k, j, i in chosen]
    a = design(args)
    lon_cols = [n for n, c in enumerate(chosen) if c not in given]
    al = design([args[n] for n in lon_cols])
    xl = lstsq(np.hstack([al, extra]), rlon)
    xb = lstsq(np.hstack([a, extra]), rlat)
    xr = lstsq(np.hstack([al, extra]), rlog)
    rows = []
    for n, (k, j, i) in enumerate(chosen):
        g = [x for x in GIVEN_SUN if x[:3] == (k, j, i)]
        if g:
            lc, lt, rc, rt = g[0][3:]
        else:
            q = lon_cols.index(n)
            lc, lt = np.hypot(xl[2 * q], xl[2 * q + 1]), np.degrees(np.arctan2(xl[2 * q + 1], xl[2 * q])) % 360
            rc, rt = np.hypot(xr[2 * q], xr[2 * q + 1]), np.degrees(np.arctan2(xr[2 * q + 1], xr[2 * q])) % 360
        bc, bt = np.hypot(xb[2 * n], xb[2 * n + 1]), np.degrees(np.arctan2(xb[2 * n + 1], xb[2 * n])) % 360
        rows.append((k, j, i, lc, lt, rc, rt, bc, bt))
    print("// drift lon %.3f + %.3f T\", lat %.3f + %.3f T\", log %.0f + %.0f T" %
          (xl[-2], xl[-1], xb[-2], xb[-1], xr[-2], xr[-1]))
    return rows


def format_sun_rows(rows):
    lines = []
    for k, j, i, lc, lt, rc, rt, bc, bt in rows:
        flags = 0
        lc, lt = round(lc, 3), round(lt, 3)
        rc, rt = round(rc), round(rt, 3)
        bc, bt = round(bc, 3), round(bt, 2)
        if lc >= 0.002:
            flags |= 0x40
        else:
            lc, lt = 0.0, 0.0
        if rc >= 4:
            flags |= 0x08
        else:
            rc, rt = 0, 0.0
        if bc >= 0.002:
            flags |= 0x01
        else:
            bc, bt = 0.0, 0.0
        lines.append((k, flags, j, i, lc, lt, float(rc), rt, bc, bt))
    return lines


def evaluate_sun(lines, jd):
    lon0, lat0, logr0, gd, m = sun_base(jd)
    lon, lat, r = lon0.copy(), lat0.copy(), logr0.copy()
    for k, flags, j, i, lc, lt, rc, rt, bc, bt in lines:
        d = j * gd + i * m[k]
        if flags & 0x40:
            lon += lc * np.cos((lt - d) * D2R)
        if flags & 0x08:
            r += rc * np.cos((rt - d) * D2R)
        if flags & 0x01:
            lat += bc * np.cos((bt - d) * D2R)
    rl, rb, rr = sun_reference(jd)
    dlon = wrap180(rl / D2R - lon / 3600.0) * 3600.0
    dlat = rb / AS2R - lat
    dr = rr - 10 ** (r * 1e-9)
    return dlon, dlat, dr


def cnum(v):
    """A C++ floating literal (without suffix) for v."""
    v = float(v)
    return "%.1f" % v if v == int(v) else repr(v)


def main_sun():
    rows = fit_sun()
    lines = []
    for k in range(1, 6):
        mine = [l for l in format_sun_rows(rows) if l[0] == k and l[1] != 0]
        lines += mine[:ROWS_PER_PLANET[k]]
    names = {1: "Mercury", 2: "Venus", 3: "Mars", 4: "Jupiter", 5: "Saturn"}
    last = 0
    for k, flags, j, i, lc, lt, rc, rt, bc, bt in lines:
        if k != last:
            print("    // %s" % names[k])
            last = k
        print("    {%d, 0x%02x, %d, %d, %sf, %sf, %sf, %sf, %sf, %sf}," %
              ((k, flags, j, i) + tuple(cnum(x) for x in (lc, lt, rc, rt, bc, bt))))
    jd = samples(0.913)
    for label, ls in (("full table", lines), ("given rows only", [l for l in lines if any(
            l[0] == g[0] and l[2] == g[1] and l[3] == g[2] for g in GIVEN_SUN)])):
        dlon, dlat, dr = evaluate_sun(ls, jd)
        print("// %s: lon rms %.3f\" max %.3f\"; lat rms %.3f\" max %.3f\"; R rms %.2e max %.2e AU" %
              (label, np.sqrt(np.mean(dlon ** 2)), np.max(np.abs(dlon)), np.sqrt(np.mean(dlat ** 2)),
               np.max(np.abs(dlat)), np.sqrt(np.mean(dr ** 2)), np.max(np.abs(dr))))


# --------------------------------------------------------------- the Moon --

# Fundamental arguments at 1975 January 1, 0h (degrees) and their rates
# (degrees per Julian year): the mean elongation D, the Sun's mean anomaly M,
# the Moon's mean anomaly M', its argument of latitude F, the node, and the
# Venus and Jupiter arguments of the classical long-period terms.
def _linear(c0, c1, c2):
    t = (JD1975 - 2451545.0) / 36525.0
    return (c0 + c1 * t + c2 * t * t) % 360.0, (c1 + 2.0 * c2 * t) / 100.0


BASIS = {
    "D": _linear(297.8501921, 445267.1114034, -0.0018819),
    "M": _linear(357.5291092, 35999.0502909, -0.0001536),
    "Mp": _linear(134.9633964, 477198.8675055, 0.0087414),
    "F": _linear(93.2720950, 483202.0175233, -0.0036539),
    "Om": _linear(125.0445479, -1934.1362891, 0.0020754),
    "A1": _linear(119.75, 131.849, 0.0),
    "A2": _linear(53.09, 479264.290, 0.0),
    "A3": _linear(313.45, 481266.484, 0.0),
}
NAMES = ["D", "M", "Mp", "F", "Om", "A1", "A2", "A3"]


def arg_of(mult):
    b = sum(m * BASIS[n][0] for m, n in zip(mult, NAMES)) % 360.0
    c = sum(m * BASIS[n][1] for m, n in zip(mult, NAMES))
    return b, c


def combo(**kw):
    return tuple(kw.get(n, 0) for n in NAMES)


# Fixed terms: (A, B, C) in degrees and degrees per year.
MOON_POLY = (124.8754, 4812.67881, 1.978e-07, 1.833e-12)
MOON_ANOMALY = (6.2887, 338.915, 4771.9886)
MOON_LATITUDE = (5.1282, 236.231, 4832.0202)
MOON_PARALLAX0 = 0.016592845198710092  # radians
S1_GIVEN = [(0.004, 93.8, -1.33), (0.002, 248.6, -19.34)]
S2_GIVEN = [(0.0267, 68.64, -19.341)]
LON_GIVEN = [(1.274, 107.248, -4133.3536), (0.6583, 51.668, 8905.3422), (0.2136, 317.831, 9543.9773),
             (0.1856, 176.531, 359.9905)]
LAT_GIVEN = [(0.2806, 215.147, 9604.0088), (0.2777, 77.316, 60.0316), (0.1732, 4.563, -4073.322)]
PAR_GIVEN = [(0.0518, 338.92, 4771.99), (0.0095, 287.2, -4133.35), (0.0078, 51.7, 8905.34)]
COUNTS = {"s1": 4, "s2": 5, "lon": 62, "lat": 46, "par": 8}

# Extra long-period arguments inside the anomaly (S1) and the argument of
# latitude (S2): node and Venus harmonics.
S1_EXTRA = [combo(Om=2), combo(A1=2)]
S2_EXTRA = [combo(Om=2), combo(A1=1), combo(Om=3), combo(A1=2)]


def canonical(m):
    for v in m:
        if v > 0:
            return m
        if v < 0:
            return tuple(-x for x in m)
    return m


def delaunay_candidates(f_values):
    out = set()
    for d in range(-6, 7):
        for m in range(-2, 3):
            for mp in range(-4, 5):
                for f in f_values:
                    c = canonical((d, m, mp, f, 0, 0, 0, 0))
                    if any(c):
                        out.add(c)
    return sorted(out)


def same_arg(b, c, term):
    # A fixed term written as A sin(B + C a) with its own sign convention.
    return abs(abs(c) - abs(term[2])) < 0.05


def moon_reference(jd):
    pv = erfa.moon98(jd, 0.0)
    lon, lat, r = to_ecliptic_of_date(jd, pv["p"], mean_obliquity_rad(jd))
    d = jd - JD1900
    om = (259.183275 - 0.0529539222 * d + 1.557e-12 * d * d + 4.6e-20 * d ** 3) * D2R
    dpsi = -0.004786111111111112 * np.sin(om)
    return wrap180(lon / D2R + dpsi) % 360.0, lat / D2R, np.degrees(np.arcsin(6378.14 / (r * 149597870.0)))


def sin_terms(terms, a):
    return sum(t[0] * np.sin((t[1] + t[2] * a) * D2R) for t in terms)


def cos_terms(terms, a):
    return sum(t[0] * np.cos((t[1] + t[2] * a) * D2R) for t in terms)


def fit_series(a, resid, cands, fixed, count, kind, inner=None):
    """Least squares over candidate arguments; keeps the count - len(fixed)
    strongest, refits them. inner = (carrier degrees, amplitude, extra
    arguments): linearised terms inside a carrier's argument."""
    cands = [c for c in cands if not any(same_arg(*arg_of(c), t) for t in fixed)]
    def cols(cs):
        out = []
        for c in cs:
            b, r = arg_of(c)
            x = (b + r * a) * D2R
            out += [np.sin(x), np.cos(x)]
        return out
    inner_cols = []
    if inner:
        carrier, amp, extra = inner
        for c in extra:
            b, r = arg_of(c)
            x = (b + r * a) * D2R
            k = amp * D2R * np.cos(carrier * D2R)
            inner_cols += [k * np.sin(x), k * np.cos(x)]
    A = np.array(cols(cands) + inner_cols).T
    x = lstsq(A, resid)
    amps = [np.hypot(x[2 * n], x[2 * n + 1]) for n in range(len(cands))]
    order = np.argsort(amps)[::-1]
    # Strongest first; an argument whose rate lies within 0.5 degree a year
    # of one already taken cannot be told from it over two centuries.
    chosen = []
    rates = [abs(t[2]) for t in fixed]
    for n in order:
        r = abs(arg_of(cands[n])[1])
        if len(chosen) == count - len(fixed):
            break
        if all(abs(r - q) > 0.5 for q in rates):
            chosen.append(cands[n])
            rates.append(r)
    A = np.array(cols(chosen) + inner_cols).T
    x = lstsq(A, resid)
    terms = []
    for n, c in enumerate(chosen):
        s, co = x[2 * n], x[2 * n + 1]
        b, r = arg_of(c)
        if kind == "cos":   # s sin + co cos = R cos(x - atan2(s, co))
            amp, ph = np.hypot(s, co), -np.degrees(np.arctan2(s, co))
        else:               # = R sin(x + atan2(co, s))
            amp, ph = np.hypot(s, co), np.degrees(np.arctan2(co, s))
        terms.append((amp, (b + ph) % 360.0, r, c))
    inner_terms = []
    if inner:
        k0 = 2 * len(chosen)
        for n, c in enumerate(inner[2]):
            s, co = x[k0 + 2 * n], x[k0 + 2 * n + 1]
            b, r = arg_of(c)
            inner_terms.append((np.hypot(s, co), (b + np.degrees(np.arctan2(co, s))) % 360.0, r, c))
    terms.sort(key=lambda t: -t[0])
    return terms, inner_terms


def moon_series_values(a, s1, s2, lon, lat, par):
    p0, p1, p2, p3 = MOON_POLY
    S1 = sin_terms(s1, a)
    S2 = sin_terms(s2, a)
    L = (p0 + p1 * a + p2 * a * a + p3 * a ** 3
         + MOON_ANOMALY[0] * np.sin((MOON_ANOMALY[1] + MOON_ANOMALY[2] * a + S1) * D2R) + sin_terms(lon, a))
    B = MOON_LATITUDE[0] * np.sin((MOON_LATITUDE[1] + MOON_LATITUDE[2] * a + S2) * D2R) + sin_terms(lat, a)
    P = np.degrees(MOON_PARALLAX0) + cos_terms(par, a)
    return L % 360.0, B, P


def rounded(terms, digits_a):
    return [(round(t[0], digits_a), round(t[1], 3), round(t[2], 7)) + tuple(t[3:]) for t in terms]


def main_moon():
    jd = samples(2.5, seed=1975)
    a = (jd - JD1975) / 365.25
    lon_ref, lat_ref, par_ref = moon_reference(jd)
    s1_fixed = [t for t in S1_GIVEN]
    s2_fixed = [t for t in S2_GIVEN]
    # Longitude: residual after the fixed part.
    S1 = sin_terms(s1_fixed, a)
    carrier = MOON_ANOMALY[1] + MOON_ANOMALY[2] * a + S1
    p0, p1, p2, p3 = MOON_POLY
    base = (p0 + p1 * a + p2 * a * a + p3 * a ** 3 + MOON_ANOMALY[0] * np.sin(carrier * D2R)
            + sin_terms(LON_GIVEN, a))
    rl = wrap180(lon_ref - base)
    lon_cands = delaunay_candidates([-2, 0, 2]) + [combo(Om=1), combo(Om=2), combo(A1=1), combo(A2=1)]
    lon_cands = [c for c in lon_cands if c != combo(Mp=1)]
    lon_terms, s1_extra = fit_series(a, rl, lon_cands, LON_GIVEN, COUNTS["lon"], "sin",
                                     (carrier, MOON_ANOMALY[0], S1_EXTRA))
    # Latitude.
    S2 = sin_terms(s2_fixed, a)
    carrier = MOON_LATITUDE[1] + MOON_LATITUDE[2] * a + S2
    base = MOON_LATITUDE[0] * np.sin(carrier * D2R) + sin_terms(LAT_GIVEN, a)
    rb = lat_ref - base
    lat_cands = delaunay_candidates([-3, -1, 1, 3]) + [combo(F=1, Om=1, Mp=1), combo(F=1, Om=1, Mp=-1),
                                                      combo(A3=1)]
    lat_cands = [c for c in lat_cands if c != combo(F=1)]
    lat_terms, s2_extra = fit_series(a, rb, lat_cands, LAT_GIVEN, COUNTS["lat"], "sin",
                                     (carrier, MOON_LATITUDE[0], S2_EXTRA))
    # Parallax.
    rp = par_ref - np.degrees(MOON_PARALLAX0) - cos_terms(PAR_GIVEN, a)
    par_terms, _ = fit_series(a, rp, delaunay_candidates([-2, 0, 2]), PAR_GIVEN, COUNTS["par"], "cos")

    s1 = S1_GIVEN + rounded(s1_extra, 4)
    s2 = S2_GIVEN + rounded(s2_extra, 4)
    lon = LON_GIVEN + rounded(lon_terms, 4)
    lat = LAT_GIVEN + rounded(lat_terms, 4)
    par = PAR_GIVEN + rounded(par_terms, 4)
    for name, terms in (("anomaly", s1), ("latitude argument", s2), ("longitude", lon), ("latitude", lat),
                        ("parallax", par)):
        print("// %s: %d terms" % (name, len(terms)))
        # Longitude and latitude keep C as a double, the others as a float.
        suffix = "" if name in ("longitude", "latitude") else "f"
        for t in terms:
            note = ""
            if len(t) > 3:
                note = "  // " + " ".join("%+d%s" % (m, n) for m, n in zip(t[3], NAMES) if m)
            print("    {%sf, %sf, %s%s},%s" % (cnum(t[0]), cnum(t[1]), cnum(t[2]), suffix, note))
    jd = samples(0.2917)
    a = (jd - JD1975) / 365.25
    L, B, P = moon_series_values(a, s1, s2, lon, lat, par)
    lr, br, pr = moon_reference(jd)
    dl, db, dp = wrap180(L - lr), B - br, P - pr
    for n, d in (("lon", dl), ("lat", db), ("parallax", dp)):
        print("// %s: rms %.5f deg, max %.5f deg" % (n, np.sqrt(np.mean(d * d)), np.max(np.abs(d))))
    # Trend of the longitude error (quadratic in centuries from 1975).
    tc = a / 100.0
    print("// lon error trend:", np.polyfit(tc, dl, 2))


if __name__ == "__main__":
    if sys.argv[1:] == ["sun"]:
        main_sun()
    elif sys.argv[1:] == ["moon"]:
        main_moon()
    else:
        print(__doc__)
        sys.exit(2)
