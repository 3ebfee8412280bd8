// zeda-picture: converts between saved screens, PNG pictures and the printer
// stream of a hard copy.
//   zeda-picture planes NAME OUT.png    saved planes -> 8-colour indexed PNG
//   zeda-picture png IN.png NAME        640 x 400 PNG, at most 8 colours -> planes
//   zeda-picture paper zeda.prn OUT.png hard-copy stream -> the paper, one dot a bit
// Exit code 0 when done, 1 when an input is wrong or an output cannot be
// written (one line on the error stream), 2 for a bad command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/picture/picture.h"

namespace {

void usage(FILE* to) {
    std::fputs(
        "usage: zeda-picture planes NAME OUT.png\n"
        "       zeda-picture png IN.png NAME\n"
        "       zeda-picture paper PRINTER_FILE OUT.png\n",
        to);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        usage(stdout);
        return 0;
    }
    if (argc != 4) {
        usage(stderr);
        return 2;
    }
    const std::string command = argv[1];
    std::string error;
    int done;
    if (command == "planes") {
        done = picture_planes_to_png(argv[2], argv[3], &error);
    } else if (command == "png") {
        done = picture_png_to_planes(argv[2], argv[3], &error);
    } else if (command == "paper") {
        done = picture_paper_to_png(argv[2], argv[3], &error);
    } else {
        std::fprintf(stderr, "zeda-picture: unknown command '%s'\n", argv[1]);
        usage(stderr);
        return 2;
    }
    if (!done) {
        std::fprintf(stderr, "zeda-picture: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
