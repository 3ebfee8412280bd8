// Not built yet.
#include "identify/search.h"

int search_dialog(int, int) { return 0; }
int search_run(int, int) { return 0; }
void show_search_result(int, int, const char*, double, double) {}
