// zeda-calc commands of the coordinate and projection routines. Each takes
// the words after the command name and returns the exit code: 0, or 2 on
// bad arguments. Angles in degrees, Julian Days dynamical time.
#pragma once
#include <string>
#include <vector>

int calc_precess(const std::vector<std::string>& args);
int calc_fk5to4(const std::vector<std::string>& args);
int calc_b1950(const std::vector<std::string>& args);
int calc_j2000(const std::vector<std::string>& args);
int calc_horizon(const std::vector<std::string>& args);
int calc_offset(const std::vector<std::string>& args);
int calc_sep(const std::vector<std::string>& args);
int calc_project(const std::vector<std::string>& args);
int calc_unproject(const std::vector<std::string>& args);
