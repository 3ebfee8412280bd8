// Shared set-up of the fuzz targets: one scratch directory a process for the
// files a target writes, a fresh chart picked by one input byte, and a key
// queue that never leaves a prompt waiting.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/projection.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace fuzz {

// The scratch directory of this process, made on first use; at a normal
// exit every file in it (those the targets wrote and any a library put
// beside them, such as SQLite's -wal and -shm files) and the directory go.
inline const std::string& scratch_dir() {
    static std::string dir;
    if (dir.empty()) {
        char pattern[] = "/tmp/zeda_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        dir = made;
        std::atexit([] {
            if (DIR* d = ::opendir(dir.c_str())) {
                while (const dirent* e = ::readdir(d))
                    if (e->d_name[0] != '.') std::remove((dir + "/" + e->d_name).c_str());
                ::closedir(d);
            }
            ::rmdir(dir.c_str());
        });
    }
    return dir;
}

// Writes the bytes to name in the scratch directory and returns its path.
inline std::string write_scratch_file(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = scratch_dir() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

// The program rings the bell on the standard output; a fuzz run would print
// thousands of them.
inline void quiet_stdout() {
    static bool done = false;
    if (!done) {
        done = true;
        if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    }
}

inline void drain_keys() {
    while (key_hit()) key_read();
}

// A key that is not ESC, so a missing-file prompt (which should not come:
// the targets write their files first) cannot wait. The readers take it at
// their first ESC poll; drain_keys removes what is left.
inline void push_harmless_key() { headless_push_key('x'); }

// A fresh chart as the atlas view sets it up, picked by one byte:
//   bits 0-1  map type (Simple, Ortho, Radial, Para)
//   bit 2     equinox 1950.0 (else 2000.0)
//   bit 3     proper motion applied
//   bits 4-5  centre: Orion, near 0h, near the north pole, at the south pole
//   bit 6     spectral colours
//   bit 7     chart date in year 0 (else J2000.0)
inline void fresh_chart(uint8_t choice) {
    struct Centre {
        double ra, dec, halfRange;
    };
    static const Centre kCentres[4] = {{83.0, 22.0, 5.0}, {0.5, -10.0, 10.0}, {200.0, 80.0, 15.0}, {300.0, -90.0, 30.0}};
    const Centre& c = kCentres[(choice >> 4) & 3];

    settings_reset(&g_settings);
    gfx_open(0);
    gfx_clear_device();
    text_clear();
    drain_keys();

    ChartSettings& s = g_settings;
    s.centerRA = c.ra;
    s.centerDecl = c.dec;
    s.halfRange = c.halfRange;
    s.mapType = static_cast<int16_t>(choice & 3);
    s.equinox = (choice & 4) ? kEquinox1950 : kEquinox2000;
    s.applyProperMotion = (choice & 8) ? 1 : 0;
    s.spectralColours = (choice & 64) ? 1 : 0;
    s.chartJD = (choice & 128) ? 1721057.5 : 2451545.0;
    s.limitingMag10 = 65;
    settings_derive_centre(&s);
    set_chart_geometry(0);
    s.wideChart = 0;
    compute_field_bounds(0);
}

}  // namespace fuzz
