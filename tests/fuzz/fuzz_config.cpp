// Fuzz target: zeda.ini as read_configuration reads it from the working
// directory, then the capacities and the free-memory estimate built on it.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "shell/configuration.h"

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_config: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool inScratch = [] {
        if (::chdir(fuzz::scratch_dir().c_str()) != 0) std::abort();
        return true;
    }();
    (void)inScratch;
    fuzz::write_scratch_file("zeda.ini", data, size);

    settings_reset(&g_settings);
    read_configuration();
    update_capacities();
    estimate_free_memory();

    // A table limit is always one the table can take, whatever the file says.
    for (const TableLimit& t : kTableLimits)
        check(g_settings.limits[t.id] >= 1 && g_settings.limits[t.id] <= t.maximum, "table limit out of range");
    const ChartSettings& s = g_settings;
    check(std::isfinite(s.centerRA) && std::isfinite(s.centerDecl) && std::isfinite(s.halfRange) &&
              std::isfinite(s.site.longitude) && std::isfinite(s.site.latitude) && std::isfinite(s.site.height),
          "a numeric setting is not finite");
    check(s.mapType >= kMapSimple && s.mapType <= kMapPara, "map type out of range");
    check(s.equinox >= kEquinoxOrig && s.equinox <= kEquinoxDate, "equinox out of range");
    return 0;
}
