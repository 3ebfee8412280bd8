// Shared set-up of the catalogue tests: a scratch directory for the fixture
// files the tests write, a fresh chart and screen, and builders of YCBS.BIN
// records and SKYCAT.DAT lines.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/projection.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace catalog_test {

inline std::string make_scratch_dir() {
    char pattern[] = "/tmp/zeda_catalog_XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? dir : "/tmp";
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline void put16(std::string* out, int v) {
    const uint16_t u = static_cast<uint16_t>(static_cast<int16_t>(v));
    out->push_back(static_cast<char>(u & 0xFF));
    out->push_back(static_cast<char>(u >> 8));
}

// One 10-byte YCBS.BIN record: RA 1/40 degree, Dec arc minutes, magnitude
// tenths, spectral code, proper motions mas per year.
inline std::string ycbs_record(int ra, int dec, int mag, int spectral, int pmRa, int pmDec) {
    std::string r;
    put16(&r, ra);
    put16(&r, dec);
    r.push_back(static_cast<char>(static_cast<int8_t>(mag)));
    r.push_back(static_cast<char>(static_cast<uint8_t>(spectral)));
    put16(&r, pmRa);
    put16(&r, pmDec);
    return r;
}

// One SKYCAT.DAT line of 50 characters and CR LF. dec is the 3-character
// degree field of columns 13..15 as written ("+05", "-05", " -5", "-00").
inline std::string skycat_line(int seq, int h, int m, int tenthsOfSec, const char* dec, int decMin,
                               int decSec, int pmRa, int pmDec, int mag10, const char* spectral) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%6d%02d%02d%03d%3.3s%02d%02d%+05d%+04d %2d     %-2.2s           ", seq, h,
                  m, tenthsOfSec, dec, decMin, decSec, pmRa, pmDec, mag10, spectral);
    std::string line(buf);
    line.resize(50, ' ');
    return line + "\r\n";
}

// Fresh settings, screen, text layer and key queue for each test.
class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_settings;
        settings_reset(&g_settings);
        gfx_open(0);
        gfx_clear_device();
        text_clear();
        headless_set_poll_hook(nullptr);
        while (key_hit()) key_read();
        dir_ = make_scratch_dir();
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        while (key_hit()) key_read();
        g_settings = saved_;
    }

    // A Simple chart about (ra, dec) and the field bounds the atlas gives it
    // (compute_field_bounds).
    static void chart(double ra, double dec, double halfRange, int limit10) {
        ChartSettings& s = g_settings;
        s.centerRA = ra;
        s.centerDecl = dec;
        s.halfRange = halfRange;
        s.mapType = kMapSimple;
        s.limitingMag10 = static_cast<int16_t>(limit10);
        settings_derive_centre(&s);
        s.wideChart = 0;
        set_chart_geometry(0);
        compute_field_bounds(0);
    }

    static int pixel(int x, int y) { return gfx_get_pixel(x, y); }

    std::string dir_;
    ChartSettings saved_;
};

}  // namespace catalog_test
