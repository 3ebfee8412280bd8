// The global ChartSettings and its defaults.
#include "shell/chart_settings.h"

#include "shell/configuration.h"

namespace {

// Default table limits (objects per table), the values before zeda.ini.
void set_default_limits(ChartSettings* s) {
    for (int16_t& limit : s->limits) limit = 0;
    s->limits[kYcbs] = kBrightStarCapacity;  // not configurable
    for (const TableLimit& t : kTableLimits) s->limits[t.id] = t.defaultValue;
}

ChartSettings default_settings() {
    ChartSettings s;
    set_default_limits(&s);
    return s;
}

}  // namespace

ChartSettings g_settings = default_settings();

void settings_reset(ChartSettings* s) {
    *s = ChartSettings{};
    set_default_limits(s);
}
