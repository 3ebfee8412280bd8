// Calendar, Julian Day and sidereal time. Julian Days are doubles in days;
// the chart JulianDay is dynamical time, civil time is JST (UT + 9 h).
#include "astro/time.h"

#include <cmath>

namespace {

// Ephemeris time minus universal time: from the first row (latest first)
// whose threshold lies strictly before the date, value in millionths of a day.
struct DeltaTRow {
    double threshold;  // JulianDay
    int16_t value;     // 1e-6 day
};

constexpr double kTableEnd = -9999.9;

constexpr DeltaTRow kDeltaT[] = {
    {2448258.5, 673}, {2447893.5, 662}, {2447162.5, 650}, {2446247.5, 639},
    {2445516.5, 627}, {2445151.5, 616}, {2444786.5, 604}, {2444239.5, 592},
    {2443874.5, 580}, {2443509.5, 569}, {2443144.5, 558}, {2442778.5, 546},
    {2442413.5, 534}, {2442048.5, 523}, {2441683.5, 511}, {2441499.5, 500},
    {2441317.5, 488}, {2440952.5, 482}, {2440587.5, 471}, {2440222.5, 459},
    {2439856.5, 448}, {2439491.5, 438}, {2439126.5, 428}, {2438761.5, 418},
    {2438395.5, 410}, {2438030.5, 402}, {2437665.5, 396}, {2437300.5, 391},
    {2436934.5, 387}, {2436569.5, 381}, {2436204.5, 376}, {2435839.5, 369},
    {2435473.5, 365}, {2435108.5, 366}, {2434743.5, 360}, {2434378.5, 358},
    {2434012.5, 351}, {2433647.5, 343}, {2433282.5, 341}, {2432551.5, 330},
    {2432186.5, 320}, {2431456.5, 310}, {2430725.5, 300}, {2429995.5, 290},
    {2428899.5, 280}, {2425612.5, 270}, {2425246.5, 260}, {2424516.5, 270},
    {2423785.5, 260}, {2423055.5, 250}, {2422324.5, 240}, {2421959.5, 230},
    {2421594.5, 210}, {2421229.5, 220}, {2420863.5, 200}, {2420133.5, 180},
    {2419768.5, 170}, {2419037.5, 140}, {2418672.5, 120}, {2418307.5, 100},
    {2417941.5, 80},  {2417576.5, 70},  {2417211.5, 50},  {2416846.5, 40},
    {2416480.5, 20},  {2416115.5, 10},  {2415750.5, -10}, {2415385.5, -30},
    {2415020.5, -50},
    {kTableEnd, 0},
};
static_assert(sizeof(kDeltaT) / sizeof(kDeltaT[0]) == 70, "69 rows and the closing row");

// First instant of the Gregorian calendar, 1582 October 15, 0h.
constexpr double kGregorianStart = 2299160.5;
// The same instant as julian_day_from_calendar writes it, a millionth of a
// day early. calendar_from_julian_day tests against this, so 1582 October
// 15, 0h (2299160.499999) reads back as October 15, not as the missing
// October 5.
constexpr double kGregorianStartAsWritten = kGregorianStart - 0.000001;
constexpr double kTwoPi = 6.283185307179586;

constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int is_leap_year(int year, bool gregorian) {
    if (gregorian) return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return year % 4 == 0;
}

// CalendarTime holds years -32768 .. 32767 in 16 bits. A JulianDay outside
// them (or NaN) is clamped to -32768 January 1 0h or to 32767 December 31
// 23h 59m 59.99s, so the fields never wrap.
double clamp_to_calendar_range(JulianDay jd) {
    const double first = julian_day_from_calendar(-32768, 1, 1, 0, 0, 0);
    const double last = julian_day_from_calendar(32767, 12, 31, 23, 59, 5999);
    if (!(jd >= first)) return first;  // NaN too
    if (jd > last) return last;
    return jd;
}

// Day of year Y with its fraction (1.0 at 1 January 0h), as the walk below
// expects it.
double day_of_year(JulianDay jd, int year) {
    double r = jd - julian_day_from_calendar(year, 1, 0, 0, 0, 0);
    if (year == 1582 && jd >= kGregorianStartAsWritten) r += 10.0;
    return r;
}

}  // namespace

JulianDay julian_day_from_calendar(int year, int month, int day, int hour, int minute, int centisec) {
    int y = year;
    int m = month;
    if (m <= 2) {
        m += 12;
        y -= 1;
    }
    // floor(30.59 (m - 2)) and floor(365.25 y) in integers: m - 2 is 1..12,
    // and 365.25 y = 1461 y / 4 exactly, floored for negative years too.
    const int monthDays = (m >= 3 && m <= 14) ? (3059 * (m - 2)) / 100
                                              : static_cast<int>(std::floor(30.59 * (m - 2)));
    const long y1461 = 1461L * y;
    const long yearDays = y1461 >= 0 ? y1461 / 4 : -((-y1461 + 3) / 4);
    double j = static_cast<double>(monthDays + yearDays + day) +
               (hour + (minute + centisec / 100.0 / 60.0) / 60.0) / 24.0 + 1721086.5;
    // The Gregorian test is made on the Julian-calendar value, so the ten
    // missing days of October 1582 are read as Gregorian dates.
    if (j >= kGregorianStart) j += (y / 400) - (y / 100) + 2;
    return j - 0.000001;
}

double calendar_from_julian_day(JulianDay jd, CalendarTime* out) {
    const double j = clamp_to_calendar_range(jd);
    int year = static_cast<int>(std::floor(j / 365.2421988 - 4712.0));
    double r = day_of_year(j, year);

    // The estimate is good to a few weeks from about year -8700 on; before
    // that the Julian year drifts it further than the month walk and the
    // December/November steps can absorb, so it is first brought within
    // their reach. Within reach the walk below runs unchanged.
    while (static_cast<int>(r) > 365 + is_leap_year(year, j >= kGregorianStartAsWritten) + 31) {
        ++year;
        r = day_of_year(j, year);
    }
    while (r < -60.0) {
        --year;
        r = day_of_year(j, year);
    }

    int monthLength[12];
    for (int i = 0; i < 12; ++i) monthLength[i] = kMonthLength[i];
    monthLength[1] = 28 + is_leap_year(year, j >= kGregorianStartAsWritten);

    int month = 0;
    while (month < 12 && static_cast<int>(r) > monthLength[month]) {
        r -= monthLength[month];
        ++month;
    }
    if (month == 12) {
        ++year;
        month = 0;
    }
    month += 1;
    if (r < 1.0) {
        year -= 1;
        month = 12;
        r += 31.0;
        if (r < 1.0) {
            month = 11;
            r += 30.0;
        }
    }

    const int day = static_cast<int>(r);
    const double f = r - day;
    const double h24 = 24.0 * f;
    const int hour = static_cast<int>(h24);
    const double m60 = 60.0 * (h24 - hour);
    const int minute = static_cast<int>(m60);
    const int centisec = static_cast<int>(6000.0 * (m60 - minute) + 0.5);

    out->year = static_cast<int16_t>(year);
    out->month = static_cast<int16_t>(month);
    out->day = static_cast<int16_t>(day);
    out->hour = static_cast<int16_t>(hour);
    out->minute = static_cast<int16_t>(minute);
    out->centisec = static_cast<int16_t>(centisec);
    return r;
}

JulianDay julian_day_from_day_fraction(int year, int month, double dayWithFraction) {
    // The day comes from element files: keep it where the integer parts are
    // defined (NaN reads as day 0; days run on linearly anyway).
    double dx = dayWithFraction;
    if (std::isnan(dx)) dx = 0.0;
    if (dx > 1e7) dx = 1e7;
    if (dx < -1e7) dx = -1e7;
    const int day = static_cast<int>(dx);
    const double f = dx - day;
    const double h24 = 24.0 * f;
    const int hour = static_cast<int>(h24);
    const double m60 = 60.0 * (h24 - hour);
    const int minute = static_cast<int>(m60);
    const int centisec = static_cast<int>(6000.0 * (m60 - minute));
    return julian_day_from_calendar(year, month, day, hour, minute, centisec);
}

double greenwich_sidereal_angle(JulianDay jd) {
    // Revolutions: 18.6460656 h at 1900 January 0.5, then the linear rate of
    // Newcomb's expression. fmod keeps the sign of x.
    const double x = 0.7769194 + 1.002737909265 * (jd - 2415020.0);
    return kTwoPi * std::fmod(x, 1.0);
}

double dynamical_time_offset(JulianDay jd) {
    const DeltaTRow* row = kDeltaT;
    while (row->threshold != kTableEnd && !(row->threshold < jd)) ++row;
    return row->value * 0.000001;  // the closing row gives 0
}

double moon_age(JulianDay jd) {
    const double t = jd + 20.3;
    return t - std::floor(t / kSynodicMonthDays) * kSynodicMonthDays;
}

JulianDay chart_julian_day_from_civil(const CalendarTime& jst) {
    double j = julian_day_from_calendar(jst.year, jst.month, jst.day, jst.hour, jst.minute, jst.centisec) -
               kJstOffsetDays + 0.00001;
    j += dynamical_time_offset(j);
    return j;
}

void civil_from_chart_julian_day(JulianDay chartJD, CalendarTime* jst) {
    calendar_from_julian_day(chartJD + kJstOffsetDays - dynamical_time_offset(chartJD), jst);
}

double local_sidereal_time(JulianDay chartJD, double eastLongitudeRad) {
    double deg = (greenwich_sidereal_angle(chartJD) + eastLongitudeRad) * kDegPerRad;
    // One step of 360 suffices for the usual longitudes; fmod also covers
    // west longitudes before 1900 and keeps the result in [0, 360).
    if (!std::isfinite(deg)) return 0.0;
    deg = std::fmod(deg, 360.0);
    if (deg < 0.0) deg += 360.0;
    if (deg >= 360.0) deg -= 360.0;
    return deg;
}

int gregorian_month_length(int year, int month) {
    return kMonthLength[month - 1] + (month == 2 ? is_leap_year(year, true) : 0);
}
