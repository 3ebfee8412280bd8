// Calendar, Julian Day and sidereal time, against worked dates and against
// ERFA (Gregorian calendar, GMST 1982) and libnova (Julian calendar).
#include <erfa.h>
#include <gtest/gtest.h>
#include <libnova/julian_day.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "astro/time.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// One unit in the last place of a JulianDay near 2.4e6 is 4.7e-10 day.
constexpr double kJdUlps = 2e-9;
constexpr double kSecondsPerRadianOfTime = 86400.0 / kTwoPi;

struct Lcg {
    uint64_t s;
    uint32_t next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s >> 33);
    }
    int in(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
};

bool is_gregorian_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
bool is_julian_leap(int y) { return y % 4 == 0; }
int month_days(int y, int m, bool gregorian) {
    static const int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2) return (gregorian ? is_gregorian_leap(y) : is_julian_leap(y)) ? 29 : 28;
    return len[m - 1];
}

std::string fields(const CalendarTime& t) {
    char b[96];
    std::snprintf(b, sizeof b, "%d/%d/%d %d:%d c%d", t.year, t.month, t.day, t.hour, t.minute, t.centisec);
    return b;
}

std::string fields(int y, int mo, int d, int h, int mi, int c) {
    CalendarTime t{static_cast<int16_t>(y), static_cast<int16_t>(mo), static_cast<int16_t>(d),
                   static_cast<int16_t>(h), static_cast<int16_t>(mi), static_cast<int16_t>(c)};
    return fields(t);
}

std::string round_trip(int y, int mo, int d, int h, int mi, int c) {
    CalendarTime t{};
    const double jd = julian_day_from_calendar(y, mo, d, h, mi, c);
    calendar_from_julian_day(jd, &t);
    // Seconds are rounded and never carried, so a whole minute may come back
    // as the minute before with 6000 hundredths: the same instant.
    if (t.centisec == 6000 &&
        std::fabs(julian_day_from_calendar(t.year, t.month, t.day, t.hour, t.minute, t.centisec) - jd) < 1e-9)
        return fields(y, mo, d, h, mi, c);
    return fields(t);
}

}  // namespace

TEST(JulianDayFromCalendar, WorkedDates) {
    struct Case {
        int y, mo, d, h, mi, c;
        double jd;
    } cases[] = {
        {2000, 1, 1, 0, 0, 0, 2451544.499999},
        {1582, 10, 4, 0, 0, 0, 2299159.499999},   // last Julian day
        {1582, 10, 15, 0, 0, 0, 2299160.499999},  // first Gregorian day
        {-4712, 1, 1, 12, 0, 0, -0.000001},       // the epoch, less the millionth
        {2000, 1, 1, 12, 30, 1500, 2451545.0 + (30.0 + 15.0 / 60.0) / 1440.0 - 0.000001},
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(julian_day_from_calendar(k.y, k.mo, k.d, k.h, k.mi, k.c), k.jd, kJdUlps)
            << fields(k.y, k.mo, k.d, k.h, k.mi, k.c);
    }
}

TEST(JulianDayFromCalendar, SameInstantWrittenTwoWays) {
    struct Pair {
        int a[6];
        int b[6];
    } pairs[] = {
        {{1582, 10, 10, 0, 0, 0}, {1582, 9, 30, 0, 0, 0}},  // missing days read as Gregorian
        {{1900, 2, 29, 0, 0, 0}, {1900, 3, 1, 0, 0, 0}},    // 1900 not a Gregorian leap year
        {{2001, 1, 0, 0, 0, 0}, {2000, 12, 31, 0, 0, 0}},   // day 0 of January
        {{2000, 1, 32, 0, 0, 0}, {2000, 2, 1, 0, 0, 0}},    // day 32 runs on
        {{2000, 3, 0, 0, 0, 0}, {2000, 2, 29, 0, 0, 0}},
        {{2024, 5, 6, 24, 0, 0}, {2024, 5, 7, 0, 0, 0}},    // hour 24
        {{2024, 5, 6, 10, 90, 0}, {2024, 5, 6, 11, 30, 0}}, // minute 90
    };
    for (const Pair& p : pairs) {
        const double a = julian_day_from_calendar(p.a[0], p.a[1], p.a[2], p.a[3], p.a[4], p.a[5]);
        const double b = julian_day_from_calendar(p.b[0], p.b[1], p.b[2], p.b[3], p.b[4], p.b[5]);
        EXPECT_NEAR(a, b, kJdUlps) << fields(p.a[0], p.a[1], p.a[2], p.a[3], p.a[4], p.a[5]);
    }
    // 2000 February 29 is a real day.
    EXPECT_NEAR(julian_day_from_calendar(2000, 3, 1, 0, 0, 0) - julian_day_from_calendar(2000, 2, 29, 0, 0, 0), 1.0,
                kJdUlps);
}

// ERFA is proleptic Gregorian; for Gregorian dates the only difference is
// the constant millionth of a day (0.0864 s) that our routine subtracts.
TEST(JulianDayFromCalendar, AgreesWithErfaLessOneMillionthOfADay) {
    Lcg r{1};
    for (int i = 0; i < 20000; ++i) {
        const int y = r.in(1583, 2100), mo = r.in(1, 12), d = r.in(1, month_days(y, mo, true));
        double djm0 = 0, djm = 0;
        ASSERT_EQ(eraCal2jd(y, mo, d, &djm0, &djm), 0);
        EXPECT_NEAR(julian_day_from_calendar(y, mo, d, 0, 0, 0) - (djm0 + djm), -0.000001, kJdUlps)
            << fields(y, mo, d, 0, 0, 0);
    }
}

// libnova uses the Julian calendar before 1582 October 15, as we do.
TEST(JulianDayFromCalendar, AgreesWithLibnovaInTheJulianCalendar) {
    Lcg r{2};
    for (int i = 0; i < 20000; ++i) {
        const int y = r.in(-4712, 1581), mo = r.in(1, 12), d = r.in(1, month_days(y, mo, false));
        const int h = r.in(0, 23), mi = r.in(0, 59);
        ln_date date{y, mo, d, h, mi, 0.0};
        EXPECT_NEAR(julian_day_from_calendar(y, mo, d, h, mi, 0) - ln_get_julian_day(&date), -0.000001, kJdUlps)
            << fields(y, mo, d, h, mi, 0);
    }
}

TEST(CalendarFromJulianDay, WorkedDates) {
    struct Case {
        double jd;
        int y, mo, d, h, mi, c;
    } cases[] = {
        {2451544.499999, 2000, 1, 1, 0, 0, 0},
        {2299159.499999, 1582, 10, 4, 0, 0, 0},
        {2299160.499999, 1582, 10, 15, 0, 0, 0},
        {-0.000001, -4712, 1, 1, 12, 0, 0},
        // 0.99995 of a minute rounds to 6000 hundredths; the minute stays.
        {julian_day_from_calendar(2000, 1, 1, 10, 20, 0) + 0.99995 / 1440.0, 2000, 1, 1, 10, 20, 6000},
    };
    for (const Case& k : cases) {
        CalendarTime t{};
        calendar_from_julian_day(k.jd, &t);
        EXPECT_EQ(fields(t), fields(k.y, k.mo, k.d, k.h, k.mi, k.c)) << "JD " << k.jd;
    }
}

TEST(CalendarFromJulianDay, LeapDays) {
    EXPECT_EQ(round_trip(-4, 2, 29, 0, 0, 0), fields(-4, 2, 29, 0, 0, 0));  // Julian leap year
    EXPECT_EQ(round_trip(-3, 2, 29, 0, 0, 0), fields(-3, 3, 1, 0, 0, 0));   // not one
    EXPECT_EQ(round_trip(0, 2, 29, 6, 0, 0), fields(0, 2, 29, 6, 0, 0));
    EXPECT_EQ(round_trip(2000, 2, 29, 0, 0, 0), fields(2000, 2, 29, 0, 0, 0));
    EXPECT_EQ(round_trip(1900, 2, 29, 0, 0, 0), fields(1900, 3, 1, 0, 0, 0));
    EXPECT_EQ(round_trip(1500, 2, 29, 0, 0, 0), fields(1500, 2, 29, 0, 0, 0));  // Julian: 1500 is leap
    EXPECT_EQ(round_trip(1999, 12, 31, 23, 59, 5999), fields(1999, 12, 31, 23, 59, 5999));
}

TEST(CalendarFromJulianDay, ReturnsTheDayWithItsFraction) {
    CalendarTime t{};
    const double day = calendar_from_julian_day(julian_day_from_calendar(2024, 5, 6, 18, 0, 0), &t);
    EXPECT_NEAR(day, 6.75, 1e-8);
}

TEST(CalendarFromJulianDay, RoundTripsGregorianDatesAndTimes) {
    Lcg r{3};
    for (int i = 0; i < 100000; ++i) {
        const int y = r.in(1583, 2100), mo = r.in(1, 12), d = r.in(1, month_days(y, mo, true));
        const int h = r.in(0, 23), mi = r.in(0, 59), c = r.in(0, 5999);
        ASSERT_EQ(round_trip(y, mo, d, h, mi, c), fields(y, mo, d, h, mi, c));
    }
    // Every day of 1583 .. 2100 at midnight and just before the next one.
    for (int y = 1583; y <= 2100; ++y)
        for (int mo = 1; mo <= 12; ++mo)
            for (int d = 1; d <= month_days(y, mo, true); ++d) {
                ASSERT_EQ(round_trip(y, mo, d, 0, 0, 0), fields(y, mo, d, 0, 0, 0));
                ASSERT_EQ(round_trip(y, mo, d, 23, 59, 5999), fields(y, mo, d, 23, 59, 5999));
            }
}

// The year estimate drifts with the Julian year; before about year -8700 it
// falls further behind than the month walk can absorb, and is corrected.
TEST(CalendarFromJulianDay, RoundTripsTheWholeSixteenBitYearRange) {
    Lcg r{4};
    for (int i = 0; i < 50000; ++i) {
        const int y = r.in(-32768, 32767);
        const bool gregorian = y > 1582;
        if (y == 1582) continue;
        const int mo = r.in(1, 12), d = r.in(1, month_days(y, mo, gregorian));
        const int h = r.in(0, 23), mi = r.in(0, 59);
        ASSERT_EQ(round_trip(y, mo, d, h, mi, 0), fields(y, mo, d, h, mi, 0));
    }
    for (int y : {-32768, -20000, -8700, -4713, 32767}) {
        ASSERT_EQ(round_trip(y, 1, 1, 0, 0, 0), fields(y, 1, 1, 0, 0, 0));
        ASSERT_EQ(round_trip(y, 12, 31, 23, 59, 0), fields(y, 12, 31, 23, 59, 0));
    }
}

TEST(CalendarFromJulianDay, ClampsToTheSixteenBitYears) {
    CalendarTime t{};
    calendar_from_julian_day(1e300, &t);
    EXPECT_EQ(fields(t), fields(32767, 12, 31, 23, 59, 5999));
    calendar_from_julian_day(-1e300, &t);
    EXPECT_EQ(fields(t), fields(-32768, 1, 1, 0, 0, 0));
    calendar_from_julian_day(std::numeric_limits<double>::quiet_NaN(), &t);
    EXPECT_EQ(fields(t), fields(-32768, 1, 1, 0, 0, 0));
}

TEST(JulianDayFromDayFraction, TruncatesTheSeconds) {
    // 6.75 days and 59.999 s past 18h 00m: the hundredths are cut, not rounded.
    const double dx = 6.75 + 59.999 / 86400.0;
    EXPECT_NEAR(julian_day_from_day_fraction(2024, 5, dx), julian_day_from_calendar(2024, 5, 6, 18, 0, 5999), kJdUlps);
    EXPECT_NEAR(julian_day_from_day_fraction(1997, 4, 1.5), julian_day_from_calendar(1997, 4, 1, 12, 0, 0), kJdUlps);
    // A negative day runs on linearly (to the cut hundredth of a second,
    // 1.16e-7 day); an unreadable one (NaN) is day 0.
    EXPECT_NEAR(julian_day_from_day_fraction(1997, 4, -0.7), julian_day_from_calendar(1997, 4, 0, 0, 0, 0) - 0.7,
                1.2e-7);
    EXPECT_NEAR(julian_day_from_day_fraction(1997, 4, std::numeric_limits<double>::quiet_NaN()),
                julian_day_from_calendar(1997, 4, 0, 0, 0, 0), kJdUlps);
}

TEST(DynamicalTimeOffset, TableRowsAndEnds) {
    struct Case {
        double jd;
        double days;
    } cases[] = {
        {2400000.0, 0.0},        // before 1900
        {2415020.5, 0.0},        // the last threshold itself does not qualify
        {2415020.6, -0.00005},
        {2421594.5, 0.000220},   // on a threshold: the next older row
        {2421594.6, 0.000210},
        {2435108.6, 0.000366},
        {2448258.5, 0.000662},
        {2448258.6, 0.000673},
        {2460000.0, 0.000673},   // after 1991 it stays
    };
    for (const Case& k : cases) EXPECT_NEAR(dynamical_time_offset(k.jd), k.days, 1e-15) << "JD " << k.jd;
}

TEST(MoonAge, NewMoonAndRange) {
    EXPECT_NEAR(moon_age(2451550.26), 0.13, 0.01);  // the new moon of 2000 January 6
    for (double jd = -1000.3; jd < 2.6e6; jd += 9876.5) {
        const double a = moon_age(jd);
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, kSynodicMonthDays);
    }
    EXPECT_NEAR(moon_age(2451550.26 + kSynodicMonthDays) - moon_age(2451550.26), 0.0, 1e-8);
}

TEST(GreenwichSiderealAngle, WorkedValuesAndSign) {
    EXPECT_NEAR(greenwich_sidereal_angle(2451545.0) * kDegPerRad, 280.4599, 0.0001);
    // Revolutions before about JD 2415019.2 are negative and keep their sign.
    EXPECT_LT(greenwich_sidereal_angle(2415000.0), 0.0);
    EXPECT_GT(greenwich_sidereal_angle(2415020.0), 0.0);
    for (double jd = 2300000.0; jd < 2500000.0; jd += 1234.567) {
        const double g = greenwich_sidereal_angle(jd);
        EXPECT_GT(g, -kTwoPi);
        EXPECT_LT(g, kTwoPi);
    }
}

// The linear Newcomb formula against IAU 1982 GMST: the missing T^2 term
// makes the difference run from +0.008 s of time (1900) through -0.17 s
// (2000) to -0.54 s (2100). Anywhere in 1900-2100 it stays within 0.6 s;
// at the three anchors within 0.01 s, which a rate off by 1e-11 rev/day
// would already miss.
TEST(GreenwichSiderealAngle, AgreesWithErfaGmst82) {
    auto diff_seconds = [](double jd) {
        return std::remainder(greenwich_sidereal_angle(jd) - eraGmst82(jd, 0.0), kTwoPi) * kSecondsPerRadianOfTime;
    };
    for (double jd = 2415020.5; jd <= 2488069.5; jd += 7.3) EXPECT_LE(std::fabs(diff_seconds(jd)), 0.6) << jd;
    EXPECT_NEAR(diff_seconds(2415020.5), 0.008, 0.01);
    EXPECT_NEAR(diff_seconds(2451545.0), -0.17, 0.01);
    EXPECT_NEAR(diff_seconds(2488069.5), -0.54, 0.01);
}

TEST(ChartTime, CivilRoundTripShowsTheAddedHundredThousandth) {
    // JST 2024-05-06 12:34:56.00; the chart JulianDay carries +1e-5 day, so
    // the time shown for it is 0.864 s later.
    const CalendarTime jst{2024, 5, 6, 12, 34, 5600};
    const JulianDay chart = chart_julian_day_from_civil(jst);
    const double utJd = julian_day_from_calendar(2024, 5, 6, 3, 34, 5600);
    EXPECT_NEAR(chart, utJd + 0.00001 + 0.000673, kJdUlps);
    CalendarTime shown{};
    civil_from_chart_julian_day(chart, &shown);
    EXPECT_EQ(fields(shown), fields(2024, 5, 6, 12, 34, 5686));

    // JST midnight on New Year is 15h UT the day before.
    const CalendarTime newYear{2000, 1, 1, 0, 0, 0};
    EXPECT_NEAR(chart_julian_day_from_civil(newYear), 2451544.125 + 0.00001 - 0.000001 + 0.000673, kJdUlps);
}

TEST(ChartTime, LocalSiderealTime) {
    EXPECT_NEAR(local_sidereal_time(2451545.0, 135.0 * kRadPerDeg), 280.4599 + 135.0 - 360.0, 0.0001);
    // Before 1900 the Greenwich angle is negative; with a west longitude the
    // sum lies below -360 degrees and still comes out in [0, 360).
    const double jd = 2414000.3;
    const double west = -170.0 * kRadPerDeg;
    const double sum = (greenwich_sidereal_angle(jd) + west) * kDegPerRad;
    ASSERT_LT(sum, -360.0);
    const double lst = local_sidereal_time(jd, west);
    EXPECT_GE(lst, 0.0);
    EXPECT_LT(lst, 360.0);
    EXPECT_NEAR(lst, sum + 720.0, 1e-9);
}
