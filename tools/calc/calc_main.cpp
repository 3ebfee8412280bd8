// zeda-calc: a command-line calculator over the system's own astronomical
// routines. `zeda-calc COMMAND ARGS...`; one result line on the standard
// output, exit code 0; bad arguments give a line on the error stream and
// exit code 2. It never opens the screen.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/calc/calc_commands.h"
#include "tools/calc/calc_coordinates.h"

namespace {

void list_commands(FILE* to) {
    std::fprintf(to, "usage: zeda-calc COMMAND ARGS...\n");
    for (const CalcCommand* c = calc_command_table(); c->name != nullptr; ++c)
        std::fprintf(to, "  %s %s\n", c->name, c->usage);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        list_commands(stderr);
        return 2;
    }
    const char* name = argv[1];
    if (std::strcmp(name, "help") == 0 || std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0) {
        list_commands(stdout);
        return 0;
    }
    for (const CalcCommand* c = calc_command_table(); c->name != nullptr; ++c)
        if (std::strcmp(c->name, name) == 0) return c->run(argc - 2, argv + 2);
    std::fprintf(stderr, "zeda-calc: unknown command '%s'\n", name);
    list_commands(stderr);
    return 2;
}
