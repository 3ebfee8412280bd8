// Shared set-up of the identification and selection tests: a fresh screen
// and text layer, a Simple chart about R.A. 83.6, Decl. 22 with a half range
// of 5 degrees (r = 0.1 degree, 4 pixels), and catalogue tables pointed at
// records the test owns.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/orbit_readers.h"
#include "catalog/catalog_tables.h"
#include "chart/projection.h"
#include "shell/chart_settings.h"
#include "tests/support/scripted_input.h"
#include "ui/host/host.h"
#include "ui/input.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

// Puts the global chart settings, screen, text layer, mouse and catalogue tables into one known
// state before a test, then puts the settings back and empties the tables. A test fills its own
// vectors, with positions converted by ra_units and decl_units, and hands them to a table through
// borrow. ra_at and decl_at give the sky position under a pixel, so records can be placed at a
// chosen pixel distance from the pointer. Tables keep bare pointers, so a vector must not grow or
// die while its table is in use.
class IdentifyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = g_settings;
        settings_reset(&g_settings);
        host_open();
        gfx_open(0);
        gfx_set_active_page(0);
        text_clear();
        mouse_reset();
        ChartSettings& s = g_settings;
        s.mapType = kMapSimple;
        s.centerRA = 83.6;
        s.centerDecl = 22.0;
        s.halfRange = 5.0;
        // Must follow the centre assignments; a test that moves the centre calls it again before
        // using ra_at or decl_at.
        settings_derive_centre(&s);
        set_chart_geometry(0);
        s.chartJD = 2451545.0;
        clear_tables();
        while (key_hit()) key_read();
    }
    void TearDown() override {
        headless_set_poll_hook(nullptr);
        while (key_hit()) key_read();
        clear_tables();
        g_settings = saved_;
    }

    // The tables here only borrow the tests' records: forget them without
    // freeing.
    static void clear_tables() {
        g_brightStarTable = {};
        g_skycatTable = {};
        g_ppmTable = {};
        g_acrsTable = {};
        g_saoJ2000Table = {};
        g_saoTable = {};
        g_agk3Table = {};
        g_gscTable = {};
        g_ngcTable = {};
        g_rngcTable = {};
        g_gcvsTable = {};
        g_nsvTable = {};
        g_ugcTable = {};
        g_esoTable = {};
        g_mercgTable = {};
        g_plnTable = {};
        g_qsoTable = {};
        g_r4cTable = {};
        g_sssTable = {};
        g_pscTable = {};
        g_ansTable = {};
        g_mplaTable = {};
        g_unmpTable = {};
        g_cometTable = {};
    }

    template <typename Table, typename Record>
    static void borrow(Table* table, std::vector<Record>* records) {
        table->records = records->data();
        // The count is 16 bits wide, so a vector may hold at most 32767 records.
        table->count = static_cast<int16_t>(records->size());
        table->capacity = table->count;
    }
    template <typename Table, typename Record, typename Parallel>
    static void borrow(Table* table, std::vector<Record>* records, std::vector<Parallel>* parallel) {
        // Only the size of records is taken, so parallel needs at least as many entries, in the
        // same order.
        borrow(table, records);
        table->parallel = parallel->data();
    }

    // Table units of a position in degrees.
    static uint32_t ra_units(double ra) { return static_cast<uint32_t>(ra * 10000000.0 + 0.5); }
    static int32_t decl_units(double decl) {
        // The cast drops the fraction towards zero, so the half is added away from zero to round
        // both signs alike: -0.50125 becomes -5012500.
        return static_cast<int32_t>(decl * 10000000.0 + (decl < 0 ? -0.5 : 0.5));
    }

    static double ra_at(int x, int y) {
        double ra = 0, decl = 0;
        screen_to_sky(static_cast<int16_t>(x), static_cast<int16_t>(y), &ra, &decl);
        return ra;
    }
    static double decl_at(int x, int y) {
        double ra = 0, decl = 0;
        screen_to_sky(static_cast<int16_t>(x), static_cast<int16_t>(y), &ra, &decl);
        return decl;
    }

    ChartSettings saved_;
};
