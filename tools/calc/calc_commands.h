// zeda-calc: one command a row. A command gets the words after its name
// (argc of them in argv), prints one result line on the standard output and
// returns 0, or prints a line on the error stream and returns 2 on bad
// arguments. Julian Days are dynamical time unless a command says otherwise.
#pragma once
#include <string>
#include <vector>

struct CalcCommand {
    const char* name;
    const char* usage;  // the arguments, as shown after the name
    int (*run)(int argc, char** argv);
};

// The commands, closed by a row whose name is null.
const CalcCommand* calc_command_table();

// Strict parsing of one argument: the whole word must be a finite decimal
// number (or an integer in [lo, hi]). Return 1 when parsed, 0 otherwise.
int calc_parse_double(const char* text, double* out);
int calc_parse_int(const char* text, long lo, long hi, long* out);
// "zeda-calc: NAME: WHAT" and the usage line on the error stream; returns 2.
int calc_bad_arguments(const char* name, const char* what);

// Commands written against a word list run through this adapter.
template <int (*F)(const std::vector<std::string>&)>
int calc_with_words(int argc, char** argv) {
    std::vector<std::string> words(argv, argv + argc);
    return F(words);
}

// calc_time.cpp: calendar, Julian Day and sidereal time.
int calc_jd(int argc, char** argv);
int calc_cal(int argc, char** argv);
int calc_gmst(int argc, char** argv);
int calc_deltat(int argc, char** argv);
int calc_moonage(int argc, char** argv);
int calc_lst(int argc, char** argv);

// calc_catalog.cpp: the bright-star and Sky Catalogue 2000 readers for a field.
int calc_ycbs(const std::vector<std::string>& args);
int calc_skycat(const std::vector<std::string>& args);

// calc_orbit.cpp: one line of a comet or minor-planet element file placed for a date.
int calc_orbit(const std::vector<std::string>& args);
// calc_sun_moon.cpp: the Sun and the Moon as the charts show them.
int calc_sun(int argc, char** argv);
int calc_moon(int argc, char** argv);
