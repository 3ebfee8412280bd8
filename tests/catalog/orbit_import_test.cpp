// zeda-import's MPLA.DAT / UNMP.DAT and COMET.DAT lines read back with the
// program's own line parsers: every element the writer puts down comes back
// to the precision of its column.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "astro/orbit_lines.h"
#include "astro/orbit_readers.h"
#include "astro/orbits.h"
#include "astro/time.h"
#include "shell/chart_settings.h"
#include "tools/import/zeda_import.h"

namespace {

// Formats entries as catalogue lines, parses those lines again and compares the result with the
// values that went in. The first two tests use a single hand-filled minor planet and comet and
// check field by field, with tolerances that follow the decimals of the columns. The third runs a
// real catalogue through the same path and judges the rounding by its effect on the sky, comparing
// places computed from the parsed and the unrounded elements. It needs the global chart settings,
// which it saves, resets and puts back.
TEST(OrbitImportRoundTrip, MinorPlanetLines) {
    MinorPlanetEntry e;
    e.numbered = true;
    e.name = "Mbabamwanawaresa";
    e.fullName = "184314 Mbabamwanawaresa (2005 EO302)";
    e.orbitClass = "MBA";
    e.epochJD = 2459800.5;
    e.H = 16.1;
    e.hasG = true;
    e.G = 0.25;
    e.meanAnomalyDeg = 300.0;
    e.perihelionArgDeg = 200.12345;
    e.nodeDeg = 100.5;
    e.inclinationDeg = 5.25;
    e.e = 0.1234567;
    e.aAU = 2.5;
    const struct {
        long number;
        bool numbered;
    } numbers[] = {{184314, true}, {433, true}, {620063, true}, {0, false}};
    for (const auto& n : numbers) {
        e.number = n.number;
        e.numbered = n.numbered;
        const std::string line = minor_planet_line(e);
        ASSERT_EQ(line.size(), kMinorPlanetLineBytes);
        MinorPlanetLine p;
        // Reading the line as equinox 1950 leaves the angles unrotated, so they can be compared
        // directly with the entry's own.
        ASSERT_EQ(parse_minor_planet_line(line, kOrbitEquinox1950, &p), 1);
        // An unnumbered object has to come back as 0.
        EXPECT_EQ(minor_planet_number(p.number), n.numbered ? n.number : 0) << p.number;
        EXPECT_EQ(p.name, "Mbabamwanawaresa") << "the writer keeps the 16 characters of the field";
        EXPECT_DOUBLE_EQ(p.epoch, 2459800.5);
        EXPECT_DOUBLE_EQ(p.h, 16.1);
        EXPECT_DOUBLE_EQ(p.g, 0.25);
        EXPECT_DOUBLE_EQ(p.meanAnomalyDeg, -60.0) << "M is written in (-180, 180]";
        EXPECT_NEAR(p.elements.argPerihelion * kDegPerRad, 200.12345, 1e-9);
        EXPECT_NEAR(p.elements.ascendingNode * kDegPerRad, 100.5, 1e-9);
        EXPECT_NEAR(p.elements.inclination * kDegPerRad, 5.25, 1e-9);
        EXPECT_DOUBLE_EQ(p.elements.eccentricity, 0.1234567);
        EXPECT_DOUBLE_EQ(p.elements.semiMajorAxis, 2.5);
        // n from k / a^1.5, with the 11 characters' 9 decimals.
        EXPECT_NEAR(p.elements.meanMotion, 0.01720209895 / (2.5 * std::sqrt(2.5)), 5e-10 * kRadPerDeg);
        // The perihelion time is not a column of its own but follows from M and n: at 0.249341
        // degrees a day, M = -60 puts it 240.6 days after the epoch. Rounding n by 5e-10 shifts
        // that by about 5e-7 day, hence the 1e-6.
        EXPECT_NEAR(p.elements.perihelionTime, 2459800.5 + 60.0 / (0.01720209895 * kDegPerRad / (2.5 * std::sqrt(2.5))),
                    1e-6);
        // The remark is the full name, a comma and the orbit class; the 40 characters compared end
        // inside "MBA".
        EXPECT_EQ(p.remark.substr(0, 40), "184314 Mbabamwanawaresa (2005 EO302), MB");
    }
}

TEST(OrbitImportRoundTrip, CometLines) {
    CometEntry c;
    c.fullName = "1P/Halley";
    c.orbitClass = "HTC";
    c.orbitId = "JPL J863/77";
    // This is 1986 February 5.895317, so the line carries 5.89532, about 3e-6 day off.
    c.perihelionJD = 2446467.395317;
    c.qAU = 0.5859781;
    c.e = 0.967143;
    c.perihelionArgDeg = 111.33249;
    c.nodeDeg = 58.42008;
    c.inclinationDeg = 162.26269;
    c.hasEpoch = true;
    c.epochJD = 2449400.5;
    c.hasM1 = true;
    c.m1 = 5.5;
    c.hasM2 = true;
    c.m2 = 13.6;
    std::string line = comet_line(c);
    ASSERT_EQ(line.size(), kCometLineBytes);
    CometLine p;
    ASSERT_EQ(parse_comet_line(line, kOrbitEquinox1950, 0, &p), 1);
    EXPECT_EQ(p.perihelionYear, 1986);
    EXPECT_EQ(p.perihelionMonth, 2);
    // The day is written with five decimals (0.864 s).
    EXPECT_NEAR(p.elements.perihelionTime, 2446467.395317, 1e-5);
    EXPECT_DOUBLE_EQ(p.elements.perihelionDistance, 0.5859781);
    EXPECT_DOUBLE_EQ(p.elements.eccentricity, 0.967143);
    EXPECT_NEAR(p.elements.argPerihelion * kDegPerRad, 111.33249, 1e-9);
    EXPECT_NEAR(p.elements.ascendingNode * kDegPerRad, 58.42008, 1e-9);
    EXPECT_NEAR(p.elements.inclination * kDegPerRad, 162.26269, 1e-9);
    // The perihelion year is followed by the part of the full name before the slash, padded to 11
    // characters.
    EXPECT_EQ(p.designation, "1986 1P    ");
    EXPECT_EQ(p.name.substr(0, 10), "1P/Halley ");
    EXPECT_EQ(p.reference.substr(0, 11), "JPL J863/77");
    EXPECT_EQ(p.secondDesignation, "      ");
    EXPECT_DOUBLE_EQ(p.magnitude[0], 5.5);
    // The entry has no source for magnitude[1] and magnitude[3]; m1 and m2 land in magnitude[0]
    // and magnitude[2].
    EXPECT_DOUBLE_EQ(p.magnitude[1], 10.0);
    EXPECT_DOUBLE_EQ(p.magnitude[2], 13.6);
    EXPECT_DOUBLE_EQ(p.magnitude[3], 5.0);
    EXPECT_EQ(p.note.substr(0, 14), "1P/Halley, HTC");
    // The osculation epoch, to its whole day.
    CalendarTime epoch{};
    // Half a day on from 2449400.5 is noon of 1994 February 17, clear of the midnight where
    // rounding could tip the date.
    calendar_from_julian_day(c.epochJD + 0.5, &epoch);
    EXPECT_DOUBLE_EQ(p.osculationEpoch, julian_day_from_day_fraction(epoch.year, epoch.month, epoch.day));

    // Without magnitudes the writer leaves the columns blank: the defaults.
    c.hasM1 = c.hasM2 = false;
    // p still holds 5.5 and 13.6 from the first parse, so 10 and 15 show that blank columns
    // overwrite old values.
    ASSERT_EQ(parse_comet_line(comet_line(c), kOrbitEquinox1950, 0, &p), 1);
    EXPECT_DOUBLE_EQ(p.magnitude[0], 10.0);
    EXPECT_DOUBLE_EQ(p.magnitude[2], 15.0);
}

// Every minor planet of the real JPL file, as zeda-import writes it, is
// placed within 2" of where its full-precision elements put it, at the
// elements' epoch and up to 5 years either side, as seen from the default
// site (with 5 decimals of M and 8 of n it was 25" off).
// The source is the kstars-data tree zeda-import fetches
// (ZEDA_KSTARS_DIR, else ~/.cache/zeda/kstars-data/tree/usr/share/kstars);
// without it the test is skipped.
TEST(OrbitImportRoundTrip, EveryRealMinorPlanetPlacedWithinTwoArcSeconds) {
    const char* dirEnv = std::getenv("ZEDA_KSTARS_DIR");
    const char* home = std::getenv("HOME");
    // An unset HOME is replaced by an empty string because std::string must not be built from a
    // null pointer.
    const std::string dir = dirEnv ? dirEnv
                                   : std::string(home ? home : "") + "/.cache/zeda/kstars-data/tree/usr/share/kstars";
    const std::string path = dir + "/asteroids.dat";
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
    } else {
        GTEST_SKIP() << "no " << path;
    }
    OrbitSource source;
    std::string error;
    ASSERT_EQ(read_asteroids_json(path, &source, &error), 1) << error;
    // A source with few objects would let the accuracy check below pass while proving little.
    ASSERT_GT(source.planets.size(), 1000u);

    const ChartSettings saved = g_settings;
    settings_reset(&g_settings);
    g_settings.equinox = kEquinox2000;
    double worst = 0.0;
    std::string worstName;
    int placed = 0, unfit = 0, longNames = 0;
    for (const MinorPlanetEntry& e : source.planets) {
        const std::string line = minor_planet_line(e);
        // An empty line means the writer could not fit the entry; such objects are counted here
        // and must total 0 at the end.
        if (line.empty()) {
            ++unfit;
            continue;
        }
        MinorPlanetLine p;
        ASSERT_EQ(parse_minor_planet_line(line, kOrbitEquinox2000, &p), 1);
        // The name keeps its 16 characters.
        const std::string name = ascii_field(e.name, 16);
        EXPECT_EQ(p.name.substr(0, name.size()), name);
        longNames += e.name.size() > 10;

        // The same elements at full precision.
        OrbitElements full = p.elements;
        // Degrees per day, so that dividing M in degrees by it gives days.
        const double n = 0.01720209895 * kDegPerRad / (e.aAU * std::sqrt(e.aAU));
        full.eccentricity = e.e;
        full.semiMajorAxis = e.aAU;
        full.meanMotion = n * kRadPerDeg;
        // M is used as the source gives it, while the line holds it folded to (-180, 180]. For M =
        // 300 and a = 2.5 this lies 1203.2 days before the epoch and the line's time 240.6 days
        // after it: one period of 1443.8 days apart, hence the same place.
        full.perihelionTime = e.epochJD - e.meanAnomalyDeg / n;
        full.perihelionDistance = e.aAU * (1.0 - e.e);
        double w = e.perihelionArgDeg * kRadPerDeg, node = e.nodeDeg * kRadPerDeg, incl = e.inclinationDeg * kRadPerDeg;
        // The parser turns a line read as equinox 2000 to 1950, so the unrounded angles need the
        // same rotation.
        elements_2000_to_1950(w, node, incl, &w, &node, &incl);
        full.argPerihelion = w;
        full.ascendingNode = node;
        full.inclination = incl;
        // The vectors copied from p.elements come from the rounded angles and must be rebuilt from
        // these.
        orbit_vectors(w, node, incl, &full.p, &full.q);

        for (double years : {-5.0, -2.5, 0.0, 2.5, 5.0}) {
            // An error in n grows with the time from the epoch, so the outer dates test that
            // column hardest.
            const JulianDay jd = e.epochJD + years * 365.25;
            double distance = 0.0;
            const Vec3 sun = sun_from_site(jd, g_settings.site, &distance);
            double ra1, dec1, r1, d1, ra2, dec2, r2, d2;
            // A place that fails even with unrounded elements is left out; where it succeeds, the
            // parsed elements must succeed too.
            if (!orbit_sky_position(jd, full, sun, &ra1, &dec1, &r1, &d1)) continue;
            ASSERT_EQ(orbit_sky_position(jd, p.elements, sun, &ra2, &dec2, &r2, &d2), 1) << e.fullName;
            double sep = 0.0, pa = 0.0;
            angular_distance_pa(ra1 * kRadPerDeg, dec1 * kRadPerDeg, ra2 * kRadPerDeg, dec2 * kRadPerDeg, &sep, &pa);
            const double arcsec = sep * kDegPerRad * 3600.0;
            if (arcsec > worst) {
                worst = arcsec;
                worstName = e.fullName + " at " + std::to_string(years) + " years";
            }
            ++placed;
        }
    }
    g_settings = saved;
    std::printf("%d places, %d objects unfit, %d names over 10 characters; worst %.4f\" (%s)\n", placed, unfit,
                longNames, worst, worstName.c_str());
    EXPECT_EQ(unfit, 0);
    EXPECT_LT(worst, 2.0) << worstName;
}

}  // namespace
