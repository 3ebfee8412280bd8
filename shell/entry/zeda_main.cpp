// zeda: the program in its window.
#include "shell/startup.h"

int main(int argc, char** argv) { return zeda_main(argc, argv); }
