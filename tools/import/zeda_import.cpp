// zeda-import: builds ZEDA's default sky data from the Debian package
// kstars-data. See docs/zeda-import.md.
#include "tools/import/zeda_import.h"

int main(int argc, char** argv) { return zeda_import_main(argc, argv); }
