#include "catalog/field_window.h"

#include "shell/chart_settings.h"

// One window for now: the field as compute_field_bounds leaves it.
int field_ra_windows(RaWindow out[2]) {
    out[0] = {g_settings.raMin, g_settings.raMax};
    return 1;
}

int ra_in_field(double ra) { return g_settings.raMin <= ra && ra <= g_settings.raMax ? 1 : 0; }
