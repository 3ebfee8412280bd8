// The non-stellar and variable-star readers on charts across R.A. 0h: each
// member's file, sorted by R.A. with lines all round the sky, holds objects
// from 23h55m to 0h05m; every object that lands on the chart is drawn at the
// pixel of its chart-equinox position and stored once, for every map type,
// on the 2000 and the 1950 equinox, with the centre at 0h, just above and
// just below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/coordinates.h"
#include "catalog/catalog_precession.h"
#include "catalog/reading_panel.h"
#include "catalog_fixture.h"
#include "nonstellar_fixture.h"

namespace {

using namespace nonstellar_fixture;

// The catalogue position on the chart equinox, as the member's epoch gives it.
void chart_position(Epoch e, double ra, double dec, double* outRa, double* outDec) {
    switch (e) {
    case kB1950: precess_from_b1950(ra, dec, outRa, outDec); return;
    case kJ2000: precess_from_j2000(ra, dec, outRa, outDec); return;
    case nonstellar_fixture::kRngc: {
        const double to = g_settings.equinox == kEquinox2000 ? kJdJ2000 : kJdB1950;
        precess_degrees(2442413.0, to, ra, dec, outRa, outDec);
        return;
    }
    }
}

// The objects near 0h: whole minutes of R.A. (every member's columns hold
// them exactly) half a degree apart, so that their marks stay apart.
struct Object {
    int h, m;
    int decMin;  // of +10 degrees
};
constexpr Object kObjects[] = {{23, 55, 10}, {23, 57, 40}, {23, 59, 20}, {0, 0, 35},
                               {0, 1, 50},   {0, 3, 0},    {0, 5, 30}};

double ra_of(const Object& o) { return (o.h + o.m / 60.0) * 15.0; }
double dec_of(const Object& o) { return 10.0 + o.decMin / 60.0; }

class NonstellarAcrossZero : public catalog_test::CatalogTest {
protected:
    void SetUp() override {
        CatalogTest::SetUp();
        reading_slot = 0;
    }

    // Lines every 3 degrees of R.A. at Decl. -60 (outside the field) and the
    // objects, sorted by R.A.
    static std::string file_of(std::string (*line)(Pos)) {
        struct L {
            int sec;
            std::string text;
        };
        std::vector<L> lines;
        for (int d = 0; d < 360; d += 3) {
            const int sec = d * 240 + 7;
            lines.push_back({sec, line({sec / 3600, sec / 60 % 60, sec % 60, "-60", 0})});
        }
        for (const Object& o : kObjects) lines.push_back({o.h * 3600 + o.m * 60, line({o.h, o.m, 0, "+10", o.decMin})});
        std::stable_sort(lines.begin(), lines.end(), [](const L& a, const L& b) { return a.sec < b.sec; });
        std::string bytes;
        for (const L& l : lines) bytes += l.text + "\r\n";
        return bytes;
    }

};

TEST_F(NonstellarAcrossZero, ObjectsOnBothSidesAreDrawnAndStoredOnce) {
    for (const Member& m : kFamily) {
        g_settings.directories[m.dir] = dir_;
        catalog_test::write_bytes(dir_ + "/" + m.datFile, file_of(m.datLine));
        for (int16_t equinox : {kEquinox2000, kEquinox1950}) {
            for (double centre : {0.3, 0.0, 359.7}) {
                for (int16_t type : {kMapSimple, kMapOrtho, kMapRadial, kMapPara}) {
                    SCOPED_TRACE(std::string(m.name) + " equinox " + std::to_string(equinox) + " centre " +
                                 std::to_string(centre) + " type " + std::to_string(type));
                    g_settings.equinox = equinox;
                    chart(centre, 10.0, 1.5, 80);
                    ASSERT_EQ(g_settings.raWraps, 1);
                    g_settings.mapType = type;
                    gfx_clear_device();
                    std::vector<unsigned char> records(17 * m.recordBytes, 0);
                    const int n = m.read(records.data(), 16);
                    int expected = 0, below = 0, above = 0;
                    for (const Object& o : kObjects) {
                        double ra = 0, dec = 0;
                        chart_position(m.epoch, ra_of(o), dec_of(o), &ra, &dec);
                        int16_t x = 0, y = 0;
                        sky_to_screen(ra, dec, &x, &y);
                        const bool on = x >= 1 && x <= 399 && y >= 1 && y <= 398;
                        int stored = 0;
                        for (int i = 0; i < n; ++i) {
                            double r = 0, d = 0;
                            position_of(m, records.data() + static_cast<size_t>(i) * m.recordBytes, &r, &d);
                            stored += std::fabs(r - ra) < 1e-4 && std::fabs(d - dec) < 1e-4;
                        }
                        EXPECT_EQ(stored, on ? 1 : 0) << o.h << "h" << o.m << "m at " << x << "," << y;
                        if (!on) continue;
                        ++expected;
                        (ra > 180.0 ? below : above) += 1;
                        EXPECT_EQ(around(x, y), mark_alone(m.mark, x, y, m.colour))
                            << o.h << "h" << o.m << "m at " << x << "," << y;
                    }
                    EXPECT_EQ(n, expected);
                    EXPECT_GT(below, 0);
                    EXPECT_GT(above, 0);
                }
            }
        }
        std::remove((dir_ + "/" + m.datFile).c_str());
    }
}

}  // namespace
