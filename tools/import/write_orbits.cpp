// MPLA.DAT / UNMP.DAT and COMET.DAT lines, elements on the ecliptic and
// equinox J2000.0 (zeda.ini says "Orbit_Equinox=2000"), angles in degrees,
// distances in AU, times as Julian Days (TDB, as given by the sources).
//
// Minor planet, 161 characters and LF (162 bytes):
//   [0,5) number (MPC packed form from 100000 on; blank when unnumbered)
//   [6,10) name or provisional designation  [22,10) epoch JD
//   [33,6) H  [39,5) G (0.15 when unknown)  [44,10) M  [54,10) perihelion
//   argument  [64,10) node  [74,10) inclination  [84,10) e
//   [94,11) n, degrees a day  [105,11) a  [117,43) remark (the full name)
// Comet, 256 characters and LF (257 bytes):
//   [0,4) perihelion year  [5,6) periodic number ("1P") or orbit type ("C")
//   [11,2) perihelion year in the century  [14,5) month name  [19,8) day
//   [27,11) q  [38,9) e  [54,10) perihelion argument  [64,10) node
//   [74,10) inclination  [84,2) epoch year in the century (left blank when
//   the epoch lies in another century)  [87,5) month name  [92,2) day
//   [101,23) orbit reference  [132,28) designation and name
//   [161,5) [166,5) total magnitude and its slope (10)  [171,5) [176,5)
//   nuclear magnitude and its slope (5)  [182,74) note
#include <cmath>
#include <cstdio>

#include "astro/time.h"
#include "tools/import/zeda_import.h"

namespace {

// Gaussian gravitational constant in degrees a day.
constexpr double kGaussDegPerDay = 0.01720209895 * 57.29577951308232;

const char* const kMonthNames[12] = {"Jan. ", "Feb. ", "Mar. ", "Apr. ", "May  ", "June ",
                                     "July ", "Aug. ", "Sept.", "Oct. ", "Nov. ", "Dec. "};

std::string formatted(const char* format, long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string minor_planet_number_text(long number) {
    static const char kDigits62[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    if (number < 0) return "     ";
    if (number < 100000) return formatted("%5ld", number);
    if (number < 620000) {
        // Built in place: GCC 12 at -O3 warns falsely (-Wrestrict) on
        // string(1, c) + string.
        std::string text = formatted("%04ld", number % 10000);
        text.insert(text.begin(), kDigits62[number / 10000]);
        return text;
    }
    long rest = number - 620000;
    if (rest >= 62L * 62 * 62 * 62) return "     ";
    std::string text = "~";
    for (long scale = 62L * 62 * 62; scale > 0; scale /= 62) text += kDigits62[rest / scale % 62];
    return text;
}

std::string minor_planet_line(const MinorPlanetEntry& planet) {
    std::string line(kMinorPlanetLineBytes - 1, ' ');
    if (planet.numbered) put_text(line, 0, minor_planet_number_text(planet.number));
    put_text(line, 6, ascii_field(planet.name, 16));
    double n = kGaussDegPerDay / (planet.aAU * std::sqrt(planet.aAU));
    // The elements take every digit their columns hold (a blank kept in
    // front), n of distant objects in exponent form: 4 significant digits
    // of n or 5 decimals of M cost tens of arc seconds for the most
    // eccentric orbits.
    // M is written in (-180, 180]: the reader takes T = epoch - M / n, and an
    // M just short of 360 would put T a whole period back, where the last
    // digit of n moves the object by days.
    double m = std::fmod(planet.meanAnomalyDeg, 360.0);
    if (m > 180.0) m -= 360.0;
    if (m <= -180.0) m += 360.0;
    bool fits = put_number(line, 22, 10, planet.epochJD, 5) && put_number(line, 33, 6, planet.H, 2) &&
                put_number(line, 39, 5, planet.hasG ? planet.G : 0.15, 2) && put_number(line, 44, 10, m, 12, 0) &&
                put_number(line, 54, 10, planet.perihelionArgDeg, 12, 1) &&
                put_number(line, 64, 10, planet.nodeDeg, 12, 1) &&
                put_number(line, 74, 10, planet.inclinationDeg, 12, 1) && put_number(line, 84, 10, planet.e, 12, 1) &&
                put_significant(line, 94, 11, n, 0) && put_number(line, 105, 11, planet.aAU, 12, 1);
    if (!fits) return {};
    std::string remark = planet.fullName;
    if (!planet.orbitClass.empty()) remark += ", " + planet.orbitClass;
    put_text(line, 117, ascii_field(remark, 43));
    return line + "\n";
}

std::string comet_line(const CometEntry& comet) {
    std::string line(kCometLineBytes - 1, ' ');
    CalendarTime perihelion{};
    double day = calendar_from_julian_day(comet.perihelionJD, &perihelion);
    if (perihelion.year < 0 || perihelion.year > 9999 || perihelion.month < 1 || perihelion.month > 12) return {};
    long year = perihelion.year;
    put_text(line, 0, formatted("%04ld", year));
    size_t slash = comet.fullName.find('/');
    std::string number = slash == std::string::npos ? std::string() : comet.fullName.substr(0, slash);
    put_text(line, 5, ascii_field(number, 6));
    put_text(line, 11, formatted("%02ld", year % 100));
    put_text(line, 14, kMonthNames[perihelion.month - 1]);
    bool fits = put_number(line, 19, 8, day, 5) && put_number(line, 27, 11, comet.qAU, 7) &&
                put_number(line, 38, 9, comet.e, 6) && put_number(line, 54, 10, comet.perihelionArgDeg, 5) &&
                put_number(line, 64, 10, comet.nodeDeg, 5) && put_number(line, 74, 10, comet.inclinationDeg, 5);
    if (!fits) return {};
    if (comet.hasEpoch) {
        // The nearest whole day of the osculation epoch.
        CalendarTime epoch{};
        double epochDay = calendar_from_julian_day(comet.epochJD + 0.5, &epoch);
        if (epoch.year >= 0 && epoch.year / 100 == year / 100 && epoch.month >= 1 && epoch.month <= 12) {
            put_text(line, 84, formatted("%02ld", epoch.year % 100));
            put_text(line, 87, kMonthNames[epoch.month - 1]);
            put_text(line, 92, formatted("%2ld", static_cast<long>(std::floor(epochDay))));
        }
    }
    put_text(line, 101, ascii_field(comet.orbitId, 23));
    put_text(line, 132, ascii_field(comet.fullName, 28));
    if (comet.hasM1 && comet.m1 != 0.0) {
        if (!put_number(line, 161, 5, comet.m1, 1)) return {};
        put_number(line, 166, 5, 10.0, 1);
        if (comet.hasM2) {
            if (!put_number(line, 171, 5, comet.m2, 1)) return {};
            put_number(line, 176, 5, 5.0, 1);
        }
    }
    std::string note = comet.fullName;
    if (!comet.orbitClass.empty()) note += ", " + comet.orbitClass;
    put_text(line, 182, ascii_field(note, 74));
    return line + "\n";
}
