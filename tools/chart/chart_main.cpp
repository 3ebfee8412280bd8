// zeda-chart: draws the star atlas's chart of one field, as the atlas draws
// it after " O K  " of its control panel, and writes the picture.
//   zeda-chart [options] --out FILE.png      (zeda-chart --help)
// The chart is made by the atlas's own steps on the headless host; only the
// control panel's answers come from the command line.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "catalog/catalog_files.h"
#include "chart/star_atlas.h"
#include "shell/chart_settings.h"
#include "shell/configuration.h"
#include "shell/startup.h"
#include "tools/chart/chart_tool.h"
#include "ui/frame.h"
#include "ui/host/headless.h"
#include "ui/input.h"
#include "ui/png_writer.h"
#include "ui/screen.h"
#include "ui/text_screen.h"

namespace {

// The half-range factor of the atlas's square icon: the wide chart keeps
// the chart's width in degrees as its width.
constexpr double kWideHalfRange = 0.6234375;

[[noreturn]] void refuse(const std::string& message) {
    std::fprintf(stderr, "zeda-chart: %s\n", message.c_str());
    std::exit(kChartExitUsage);
}

HostClock utc_now() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    gmtime_r(&now, &t);
    return HostClock{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0};
}

// Start-up as the program makes it, then zeda.ini (or --ini), then the
// options over them.
void settle_settings(const ChartRequest& req) {
    ChartSettings& s = g_settings;
    headless_set_clock(req.haveDate ? req.date : utc_now());
    set_start_chart();
    if (!req.ini.empty()) {
        if (!read_configuration_file(req.ini)) refuse("--ini: cannot read '" + req.ini + "'");
    } else {
        read_configuration();
    }
    if (req.haveSite) {
        s.site.longitude = req.longitudeDeg * kRadPerDeg;
        s.site.latitude = req.latitudeDeg * kRadPerDeg;
    }
    if (req.haveCenter) {
        s.centerRA = req.centerRaDeg;
        s.centerDecl = req.centerDeclDeg;
    }
    if (req.haveRange) s.halfRange = req.rangeDeg / 2.0;
    if (req.mapType >= 0) s.mapType = static_cast<int16_t>(req.mapType);
    if (req.equinox >= 0) s.equinox = static_cast<int16_t>(req.equinox);
    if (req.mono) s.mono = 1;
    for (const std::string& kv : req.settings) {
        const std::string key = kv.substr(0, kv.find('='));
        const std::string value = kv.substr(kv.find('=') + 1);
        if (configuration_switch_key(key) && (value == "OFF" || value == "off" || value == "Off")) {
            clear_configuration_switch(key);
        } else if (!apply_configuration_line(kv)) {
            refuse("--set: unknown key '" + key + "'");
        }
    }
    settle_start_chart();
    update_capacities();
}

// The picture as the screen shows it, cut to the chart and enlarged.
std::vector<uint8_t> picture(const ChartRequest& req, int* width, int* height) {
    static uint8_t frame[kScreenHeight][kScreenWidth];
    frame_compose(frame);
    const int w = (req.chartOnly && !req.wide) ? 400 : kScreenWidth;
    const int h = kScreenHeight;
    const int n = req.scale;
    std::vector<uint8_t> image(static_cast<size_t>(w) * n * h * n);
    for (int y = 0; y < h * n; ++y) {
        uint8_t* row = image.data() + static_cast<size_t>(y) * w * n;
        const uint8_t* src = frame[y / n];
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < n; ++k) row[x * n + k] = src[x];
    }
    *width = w * n;
    *height = h * n;
    return image;
}

// A file made beside its target (mkstemp), to be renamed over it.
struct PendingFile {
    std::string path, temp;
};

int write_pending(const std::string& path, const void* data, size_t size, PendingFile* pending) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string name = dir + "/.zeda-chart-XXXXXX";
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    const int fd = mkstemp(buf.data());
    if (fd < 0) return 0;
    pending->path = path;
    pending->temp = buf.data();
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, static_cast<mode_t>(0666 & ~mask));
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0 && ok) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) ok = false;
        else {
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        std::remove(pending->temp.c_str());
        pending->temp.clear();
        return 0;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    ChartRequest req;
    std::string message;
    const int parsed = parse_chart_arguments(argc, argv, &req, &message);
    if (parsed < 0) {
        std::fputs(chart_usage(), stdout);
        return kChartExitOk;
    }
    if (parsed == 0) refuse(message);

    // Missing catalogues are told on the error stream; nobody is there to
    // press a key.
    g_catalogNoPrompts = "zeda-chart";
    host_open();
    gfx_open(0);
    gfx_set_fill_style(kSolidFill, 0);
    gfx_clear_device();
    mouse_reset();
    // The main screen's light red, in force in every view it opens.
    gfx_set_rgb_palette(12, 15, 0, 0);

    settle_settings(req);
    const long free = estimate_free_memory();
    if (free <= 0) {
        std::fprintf(stderr, "zeda-chart: the tables of the switched-on catalogues need %ld bytes more memory\n",
                     -free);
        return kChartExitOutput;
    }

    // The atlas: entry, the control-panel page, " O K  ", the reading pass.
    atlas_enter();
    if (req.haveLimit) g_settings.limitingMag10 = static_cast<int16_t>(req.limitMag10);
    atlas_draw_panel_screen();
    atlas_prepare_chart();
    atlas_reading_pass();
    if (req.wide) {
        // The atlas menu's square icon.
        g_settings.wideChart = 1;
        g_settings.halfRange *= kWideHalfRange;
        compute_field_bounds(1);
        atlas_redraw_pass();
    } else if (g_settings.mono) {
        // The reading pass draws a mono chart's objects in colour 0 on the
        // black page; only the redraw from the tables (the atlas menu's
        // redraw) puts them on the white chart.
        compute_field_bounds(1);
        atlas_redraw_pass();
    }

    int width = 0, height = 0;
    const std::vector<uint8_t> image = picture(req, &width, &height);
    uint8_t palette[16][3];
    frame_palette(palette);
    std::vector<uint8_t> png;
    if (!png_encode_indexed(image.data(), width, height, palette, 16, &png)) {
        std::fprintf(stderr, "zeda-chart: cannot encode the picture\n");
        return kChartExitOutput;
    }

    // Both files are written whole before either is put in place.
    std::vector<PendingFile> pending(2);
    int ok = write_pending(req.out, png.data(), png.size(), &pending[0]);
    std::string failed = ok ? "" : req.out;
    if (ok && !req.list.empty()) {
        const std::string list = chart_object_list(req.wide || g_settings.mono);
        ok = write_pending(req.list, list.data(), list.size(), &pending[1]);
        if (!ok) failed = req.list;
    }
    for (PendingFile& p : pending) {
        if (p.temp.empty()) continue;
        if (ok && std::rename(p.temp.c_str(), p.path.c_str()) != 0) {
            ok = 0;
            failed = p.path;
        }
        if (!ok) std::remove(p.temp.c_str());
    }
    if (!ok) {
        std::fprintf(stderr, "zeda-chart: cannot write '%s'\n", failed.c_str());
        return kChartExitOutput;
    }
    return kChartExitOk;
}
