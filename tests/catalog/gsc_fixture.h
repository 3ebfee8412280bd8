// A small Guide Star Catalog tree written by the tests: 30 large regions a
// band, each of 2 x 2 small regions (6 degrees of R.A. by 3.75 of Decl.),
// southern small regions numbered from 4663 with their Decl. edges listed
// upper edge first, as the catalogue lists them.
#pragma once
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "catalog/gsc_reader.h"
#include "tests/catalog/astrometric_fixture.h"

namespace gsc_fixture {

constexpr int kPerBand = 30;

inline int large_of(int band, int j) { return band * kPerBand + j; }  // 0-based
inline int first_small(int large) { return large < 360 ? large * 4 + 1 : 4663 + (large - 360) * 4; }

// Box of small region s (0..3) of large region j of a band, degrees.
struct Box {
    double ra1, ra2, lo, hi;
};
inline Box box_of(int band, int j, int s) {
    const double ra1 = j * 12.0 + (s % 2) * 6.0;
    const bool south = band >= 12;
    const double bandLo = south ? -(band - 11) * 7.5 : band * 7.5;
    const double lo = bandLo + (s / 2) * 3.75;
    return {ra1, ra1 + 6.0, lo, lo + 3.75};
}

inline std::string ra_text(double ra) {
    const double hours = ra / 15.0;
    const int h = static_cast<int>(hours);
    const int m = static_cast<int>((hours - h) * 60.0 + 1e-9);
    const double sec = ((hours - h) * 60.0 - m) * 60.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d %02d %05.2f", h, m, std::fabs(sec) < 0.005 ? 0.0 : sec);
    return buf;
}
inline std::string dec_text(double dec) {
    const double a = std::fabs(dec);
    const int d = static_cast<int>(a);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%02d %04.1f", dec < 0 || (dec == 0 && std::signbit(dec)) ? '-' : '+', d,
                  (a - d) * 60.0);
    return buf;
}

// One star row of a region file.
struct Row {
    int number;
    double ra, dec;
    int posError10, mag100, magError100, bandCode, objectClass;
};

inline std::string row_text(const Row& r) {
    char buf[800];
    std::snprintf(buf, sizeof buf, "%5d%9.5f%+9.5f%3d.%1d%2d.%02d%1d.%02d%2d%1d     ", r.number, r.ra, r.dec,
                  r.posError10 / 10, r.posError10 % 10, r.mag100 / 100, r.mag100 % 100, r.magError100 / 100,
                  r.magError100 % 100, r.bandCode, r.objectClass);
    return std::string(buf, 45);
}

inline void write_gsc_tables(const std::string& dir) {
    mkdir((dir + "/tables").c_str(), 0755);
    mkdir((dir + "/GSC").c_str(), 0755);
    for (const char* b : kGscBandDirectories) mkdir((dir + "/GSC/" + b).c_str(), 0755);
    std::string lg(8640, 'h');
    for (int band = 0; band < 24; ++band) {
        char line[32];
        std::snprintf(line, sizeof line, "%7s%3d  %3d\n", "", kPerBand, band * kPerBand + 1);
        lg += line;
    }
    astro_fixture::write_file(dir + "/tables/lg_reg_x.tbl", lg);
    std::string sm(8640, 'h');
    std::string regions(14400, 'h');
    std::map<int, std::string> rows;
    for (int large = 0; large < 732; ++large) {
        char line[32];
        std::snprintf(line, sizeof line, "%5s%4d  %1d\n", "", large < 720 ? first_small(large) : 9000, 2);
        sm += line;
        if (large >= 720) continue;
        const int band = large / kPerBand, j = large % kPerBand;
        for (int s = 0; s < 4; ++s) {
            const Box b = box_of(band, j, s);
            // The south lists its upper Decl. edge first.
            const double d1 = band >= 12 ? b.hi : b.lo, d2 = band >= 12 ? b.lo : b.hi;
            std::string row = "      " + std::string(" ") + ra_text(b.ra1) + " " + ra_text(b.ra2) + " " +
                              dec_text(d1 == 0 && band >= 12 ? -0.0 : d1) + " " + dec_text(d2);
            row.resize(48, ' ');
            rows[first_small(large) + s] = row;
        }
    }
    astro_fixture::write_file(dir + "/tables/sm_reg_x.tbl", sm);
    const int last = rows.rbegin()->first;
    for (int r = 1; r <= last; ++r) regions += rows.count(r) ? rows[r] : std::string(48, ' ');
    astro_fixture::write_file(dir + "/tables/REGIONS.TBL", regions);
}

// Region files, header only, for every small region of the bands; then
// the rows given for some of them.
inline void write_gsc_regions(const std::string& dir, std::initializer_list<int> bands,
                              const std::map<int, std::vector<Row>>& stars,
                              const std::map<int, std::string>& tails = {}) {
    for (int band : bands)
        for (int j = 0; j < kPerBand; ++j)
            for (int s = 0; s < 4; ++s) {
                const int region = first_small(large_of(band, j)) + s;
                std::string bytes(8640, 'h');
                if (auto it = stars.find(region); it != stars.end())
                    for (const Row& r : it->second) bytes += row_text(r);
                if (auto it = tails.find(region); it != tails.end()) bytes += it->second;
                char name[16];
                std::snprintf(name, sizeof name, "%04d.GSC", region);
                astro_fixture::write_file(dir + "/GSC/" + kGscBandDirectories[band] + "/" + name, bytes);
            }
}

// Small region of (band, R.A., Decl.) in the fixture.
inline int region_at(int band, double ra, double dec) {
    const int j = static_cast<int>(ra / 12.0);
    const Box b0 = box_of(band, j, 0);
    const int s = (ra - b0.ra1 >= 6.0 ? 1 : 0) + (dec - b0.lo >= 3.75 ? 2 : 0);
    return first_small(large_of(band, j)) + s;
}

}  // namespace gsc_fixture
