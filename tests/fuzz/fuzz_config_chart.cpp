// Fuzz target: a zeda.ini as the program reads it, then a whole chart drawn
// from it on the headless host: Atlas -> Drawing's control panel, " O K  ",
// every reader and plotter the file switches on, the atlas menu left with a
// right click. The catalogue directories are the scratch directory, which
// holds a small sky cut from the other targets' seeds (ZEDA_FUZZ_CORPUS);
// a catalogue without a file there gets its missing-file prompt answered.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chart/star_atlas.h"
#include "fuzz_support.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "ui/host/batch_script.h"
#include "ui/host/headless.h"

namespace {

struct ProgramEnded {
    int code;
};

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_config_chart: %s\n", what);
        std::abort();
    }
}

// A seed file of another target without its leading choice bytes.
void copy_seed(const char* seed, size_t skip, const char* name) {
    std::ifstream in(std::string(ZEDA_FUZZ_CORPUS) + "/" + seed, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    check(bytes.size() > skip, "a seed of the small sky is missing");
    fuzz::write_scratch_file(name, bytes.data() + skip, bytes.size() - skip);
}

// O K, the missing-file prompts answered, the atlas left by its cross icon
// (or, for a wide chart, the Wide-chart menu's " End "); then a day to spare
// (virtual time, run in steps) before the script would end the run.
const char kScript[] =
    "wait 20\nclick left 100 272\nwait 300\n"
    "key n\nwait 20\nkey n\nwait 20\nkey n\nwait 20\nkey n\nwait 20\n"
    "click left 620 10\nwait 300\nkey n\nwait 20\nclick left 620 10\nwait 300\n"
    "click right 200 200\nwait 300\nmove 220 352\nwait 100\nclick left 220 352\nwait 300\n"
    "key n\nwait 20\nclick left 620 10\nwait 86400000\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        if (::chdir(fuzz::scratch_dir().c_str()) != 0) std::abort();
        copy_seed("bright_stars/orion_simple", 1, "YCBS.BIN");
        copy_seed("skycat/orion", 2, "SKYCAT.DAT");
        copy_seed("nonstellar/orion_ngc", 3, "NGC2000.DAT");
        copy_seed("orbit_files/mpla_elements", 2, "MPLA.DAT");
        copy_seed("orbit_files/comet_elements", 2, "COMET.DAT");
        return true;
    }();
    (void)ready;
    fuzz::quiet_stdout();
    fuzz::write_scratch_file("zeda.ini", data, size);

    settings_reset(&g_settings);
    read_configuration();
    for (std::string& dir : g_settings.directories) dir = ".";
    g_settings.chartJD = 2461406.0;  // the main screen's clock: 2026-12-31 12h
    update_capacities();
    estimate_free_memory();
    gfx_open(g_settings.eightColour);
    gfx_clear_device();
    text_clear();
    fuzz::drain_keys();
    headless_set_buttons(0, 0);

    BatchScript script;
    std::vector<std::string> errors;
    check(batch_script_parse("chart.zs", kScript, &script, &errors) == 1, "the script does not parse");
    headless_set_exit_hook([](int code) { throw ProgramEnded{code}; });
    batch_script_play(script);
    int ended = -1;
    try {
        star_atlas();
    } catch (const ProgramEnded& e) {
        ended = e.code;
    }
    batch_script_stop();
    headless_set_exit_hook(nullptr);
    headless_set_buttons(0, 0);
    fuzz::drain_keys();
    // The chart came and went within the script; "Data memory over" ends the
    // program as it should (code 1), anything else is a fault.
    check(ended == -1 || ended == 1, "the chart did not finish within the script");
    return 0;
}
