// Calendar, Julian Day and sidereal time.
//
// A JulianDay is days since the Julian Day epoch in a double. The chart's
// JulianDay is dynamical (ephemeris) time: universal time plus
// dynamical_time_offset. Civil time is Japan Standard Time, UT + 9 h.
// The Julian calendar runs before JulianDay 2299160.5 (1582 October 15, 0h),
// the Gregorian from it on. Angles in radians unless a name says degrees.
#pragma once
#include <cstdint>

using JulianDay = double;

// Six 16-bit fields, astronomical year numbering; centisec is seconds x 100
// and may reach 6000 (seconds are rounded, never carried into the minute).
struct CalendarTime {
    int16_t year;
    int16_t month;
    int16_t day;
    int16_t hour;
    int16_t minute;
    int16_t centisec;
};

constexpr double kDegPerRad = 57.29577951308232;
constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kJstOffsetDays = 0.375;
constexpr double kSynodicMonthDays = 29.53058885;

// Day, hour and minute may run outside their ranges; the result runs on
// linearly. The result lies 1e-6 day before the exact instant.
JulianDay julian_day_from_calendar(int year, int month, int day, int hour, int minute, int centisec);
// Fills out and returns the day of the month with its fraction. A JulianDay
// outside the years -32768 .. 32767 (or NaN) gives the first or last instant
// of that range.
double calendar_from_julian_day(JulianDay jd, CalendarTime* out);
// Day with fraction; the seconds are truncated to the hundredth.
JulianDay julian_day_from_day_fraction(int year, int month, double dayWithFraction);
// Days in a month (1..12) of the Gregorian calendar.
int gregorian_month_length(int year, int month);
// Greenwich mean sidereal time, radians in (-2π, 2π), linear Newcomb formula.
double greenwich_sidereal_angle(JulianDay jd);
// Ephemeris time minus universal time, days (the 69-row table).
double dynamical_time_offset(JulianDay jd);
// Days since the last mean new moon, 0 .. 29.53058885.
double moon_age(JulianDay jd);
// JST calendar fields -> chart JulianDay (dynamical time).
JulianDay chart_julian_day_from_civil(const CalendarTime& jst);
// Chart JulianDay -> the JST date and time shown for it.
void civil_from_chart_julian_day(JulianDay chartJD, CalendarTime* jst);
// Local sidereal time in degrees, 0..360, from the chart JulianDay and the
// east longitude in radians.
double local_sidereal_time(JulianDay chartJD, double eastLongitudeRad);
