// zeda-pack ppm|sao|saoj2000|acrs DIR OUT [--single|--zones]
#include <cstdio>
#include <string>

#include "tools/pack/zeda_pack.h"

// Checks the arguments, runs one packing and hands its result on as the exit code: 0 done, 1 bad
// arguments, 2 unusable input, 3 output not written.
int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fputs("usage: zeda-pack ppm|sao|saoj2000|acrs DIR OUT [--single|--zones]\n", stderr);
        return 1;
    }
    PackForms forms = kPackBoth;
    if (argc == 5) {
        const std::string opt = argv[4];
        if (opt == "--single")
            forms = kPackSingle;
        else if (opt == "--zones")
            forms = kPackZones;
        else {
            std::fprintf(stderr, "zeda-pack: unknown option %s\n", argv[4]);
            return 1;
        }
    }
    std::string report, error;
    const int rc = pack_catalogue(argv[1], argv[2], argv[3], forms, &report, &error);
    // Printed on failure too: the star counts are added before any file is written, so a run that
    // ends with 3 still shows them.
    std::fputs(report.c_str(), stdout);
    if (rc != 0) std::fprintf(stderr, "zeda-pack: %s\n", error.c_str());
    return rc;
}
