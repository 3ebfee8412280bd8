// Not built yet.
#include "identify/identify.h"

void identify_at_pointer() {}
