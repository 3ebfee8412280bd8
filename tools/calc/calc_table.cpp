// zeda-calc's command table and the argument helpers every command uses.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_coordinates.h"

// Every command of zeda-calc: add a row here for a new one.
const CalcCommand* calc_command_table() {
    // The table is static, so the pointer handed out stays valid for the whole run. Every reader
    // walks it from the first row until a null name, so the null row must stay last and a new
    // command goes above it. A run function takes the count and array of words after the command
    // name; commands written over a vector of strings are wrapped in calc_with_words to fit that
    // shape.
    static const CalcCommand table[] = {
        // Calendar, Julian Day and sidereal time (calc_time.cpp).
        {"jd", "Y M D h m c  (calendar date and time, c = seconds x 100) -> JulianDay", calc_jd},
        {"cal", "JD  -> year month day hour minute centisec", calc_cal},
        {"gmst", "JD  -> Greenwich mean sidereal time, radians in (-2pi, 2pi)", calc_gmst},
        {"deltat", "JD  -> ephemeris time minus universal time, days", calc_deltat},
        {"moonage", "JD  -> days since the last mean new moon", calc_moonage},
        {"lst", "JD LONGITUDE_DEG  (east positive) -> local sidereal time, degrees", calc_lst},
        // Coordinates, precession and projection (calc_coordinates.cpp).
        {"precess", "JD_FROM JD_TO RA DEC", calc_with_words<calc_precess>},
        {"fk5to4", "RA DEC", calc_with_words<calc_fk5to4>},
        {"b1950", "JD RA DEC PMRA PMDEC [--equinox 1950|2000|orig|date] [--pm]", calc_with_words<calc_b1950>},
        {"j2000", "JD RA DEC PMRA PMDEC [--equinox 1950|2000|orig|date] [--pm]", calc_with_words<calc_j2000>},
        {"horizon", "JD LONGITUDE LATITUDE RA DEC", calc_with_words<calc_horizon>},
        {"offset", "RA DEC PA DISTANCE", calc_with_words<calc_offset>},
        {"sep", "RA1 DEC1 RA2 DEC2", calc_with_words<calc_sep>},
        {"project",
         "MAPTYPE CENTER_RA CENTER_DEC HALF_RANGE RA DEC [--wide | --allsky | --planetarium LONGITUDE LATITUDE JD]",
         calc_with_words<calc_project>},
        {"unproject", "MAPTYPE CENTER_RA CENTER_DEC HALF_RANGE X Y [--wide]", calc_with_words<calc_unproject>},
        // Catalogue readers (calc_catalog.cpp).
        {"ycbs", "FILE --center RA DEC --range DEGREES --equinox 1950|2000|Date|Orig. [--date JD] [--pm]",
         calc_with_words<calc_ycbs>},
        {"skycat", "FILE --center RA DEC --range DEGREES --equinox 1950|2000|Date|Orig. [--date JD] [--pm]",
         calc_with_words<calc_skycat>},
        // Comets and minor planets (calc_orbit.cpp).
        {"orbit", "FILE LINE_NUMBER JD [--site LONGITUDE LATITUDE HEIGHT] [--equinox 1950|2000] [--elements 1950|2000]",
         calc_with_words<calc_orbit>},
        // The Sun and the Moon (calc_sun_moon.cpp).
        {"sun", "JD  -> R.A., Decl. (degrees, B1950.0), R (AU)", calc_sun},
        {"moon", "JD LONGITUDE LATITUDE HEIGHT  -> topocentric R.A., Decl. (degrees, B1950.0), sigma (degrees)",
         calc_moon},
        {nullptr, nullptr, nullptr},
    };
    return table;
}

// Returns 1 and writes the number only when the whole text is one finite number; otherwise returns
// 0 and leaves out as it was. "12.5" passes, while "12.5x" fails because strtod stops at the x.
int calc_parse_double(const char* text, double* out) {
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text, &end);
    // strtod also reads "nan" and "inf", and turns 1e999 into infinity, so the finite test is what
    // keeps these from the astronomical routines.
    if (end == text || *end != '\0' || !std::isfinite(v)) return 0;
    *out = v;
    return 1;
}

// Both bounds are allowed values. Base 10 is fixed, so "010" is ten and "0x10" is refused at the
// x.
int calc_parse_int(const char* text, long lo, long hi, long* out) {
    if (text == nullptr || *text == '\0') return 0;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // On overflow strtol returns the nearest long, which could still lie within lo and hi, so
    // ERANGE is tested too. errno is cleared beforehand because a successful strtol leaves an old
    // value standing.
    if (end == text || *end != '\0' || errno == ERANGE || v < lo || v > hi) return 0;
    *out = v;
    return 1;
}

// Returns the exit code itself, so a command can report and leave in one return statement. The
// usage line appears only if name matches a table row exactly.
int calc_bad_arguments(const char* name, const char* what) {
    std::fprintf(stderr, "zeda-calc: %s: %s\n", name, what);
    for (const CalcCommand* c = calc_command_table(); c->name != nullptr; ++c) {
        if (std::strcmp(c->name, name) == 0) {
            std::fprintf(stderr, "usage: zeda-calc %s %s\n", c->name, c->usage);
            break;
        }
    }
    return 2;
}
