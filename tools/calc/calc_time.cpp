// zeda-calc commands over the calendar and time routines. Julian Days are
// as the routines take them: `jd` and `cal` convert without any time-scale
// change; gmst, deltat, moonage and lst take the chart JulianDay (dynamical
// time). Numbers are printed with 17 significant digits.
#include <cstdio>
#include <string>

#include "astro/time.h"
#include "tools/calc/calc_commands.h"

namespace {

// Reads argc numbers into v; 1 when all are finite numbers, else 0.
int parse_doubles(int argc, char** argv, double* v) {
    for (int i = 0; i < argc; ++i)
        if (!calc_parse_double(argv[i], &v[i])) return 0;
    return 1;
}

int wrong_count(const char* name, int expected, int got) {
    const std::string what = "expected " + std::to_string(expected) + (expected == 1 ? " argument" : " arguments") +
                             ", got " + std::to_string(got);
    return calc_bad_arguments(name, what.c_str());
}

// The commands of one Julian Day argument and one number as the result.
int one_jd_command(const char* name, int argc, char** argv, double (*f)(JulianDay)) {
    if (argc != 1) return wrong_count(name, 1, argc);
    double jd;
    if (!parse_doubles(1, argv, &jd)) return calc_bad_arguments(name, "JD is not a number");
    std::printf("%.17g\n", f(jd));
    return 0;
}

}  // namespace

int calc_jd(int argc, char** argv) {
    if (argc != 6) return wrong_count("jd", 6, argc);
    // The routine takes six 16-bit fields; each may run outside its usual
    // range (day 0, day 32) but must fit 16 bits.
    long f[6];
    for (int i = 0; i < 6; ++i)
        if (!calc_parse_int(argv[i], -32768, 32767, &f[i]))
            return calc_bad_arguments("jd", "every field must be an integer from -32768 to 32767");
    const JulianDay jd = julian_day_from_calendar(static_cast<int>(f[0]), static_cast<int>(f[1]), static_cast<int>(f[2]),
                                                  static_cast<int>(f[3]), static_cast<int>(f[4]), static_cast<int>(f[5]));
    std::printf("%.17g\n", jd);
    return 0;
}

int calc_cal(int argc, char** argv) {
    if (argc != 1) return wrong_count("cal", 1, argc);
    double jd;
    if (!parse_doubles(1, argv, &jd)) return calc_bad_arguments("cal", "JD is not a number");
    CalendarTime t;
    calendar_from_julian_day(jd, &t);
    std::printf("%d %d %d %d %d %d\n", t.year, t.month, t.day, t.hour, t.minute, t.centisec);
    return 0;
}

int calc_gmst(int argc, char** argv) { return one_jd_command("gmst", argc, argv, greenwich_sidereal_angle); }

int calc_deltat(int argc, char** argv) { return one_jd_command("deltat", argc, argv, dynamical_time_offset); }

int calc_moonage(int argc, char** argv) { return one_jd_command("moonage", argc, argv, moon_age); }

int calc_lst(int argc, char** argv) {
    if (argc != 2) return wrong_count("lst", 2, argc);
    double v[2];
    if (!parse_doubles(2, argv, v)) return calc_bad_arguments("lst", "JD and LONGITUDE_DEG must be numbers");
    std::printf("%.17g\n", local_sidereal_time(v[0], v[1] * kRadPerDeg));
    return 0;
}
