/*
 * Splits the chart's right ascension range into windows that do not cross 0h and tests positions
 * against them: 350 to 10 becomes 350..360 and 0..10.
 */
#include "catalog/field_window.h"

#include "shell/chart_settings.h"

int field_ra_windows(RaWindow out[2]) {
    const ChartSettings& s = g_settings;
    if (s.raWraps && s.raMin > s.raMax) {
        out[0] = {s.raMin, 360.0};
        out[1] = {0.0, s.raMax};
        return 2;
    }
    out[0] = {s.raMin, s.raMax};
    return 1;
}

int ra_in_field(double ra) {
    RaWindow w[2];
    const int n = field_ra_windows(w);
    for (int i = 0; i < n; ++i)
        if (w[i].lo <= ra && ra <= w[i].hi) return 1;
    return 0;
}
