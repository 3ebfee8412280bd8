// Window host (SDL2): the 640 x 400 screen shown at an integer scale with
// nearest-neighbour pixels, the pointer drawn by the host, keys and buttons
// from window events, tones through SDL audio, the system clock (UTC).
//
// Settings (environment):
//   ZEDA_SCALE                  window scale, 1..8 (default: the largest that fits
//                               the screen; a larger one is reduced with a warning)
// F11 or Alt+Enter toggles a full screen (square pixels, letterboxed).
//   ZEDA_SCREENSHOT=FILE.png    after ZEDA_SCREENSHOT_MS ms (default 3000) of
//                               running, write the presented window as an RGB PNG
//   ZEDA_QUIT_AFTER_SCREENSHOT=1  then end with code 0 (1 if it could not be written)
// Closing the window ends the program as Quit does, with code 0.
#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "ui/frame.h"
#include "ui/host/button_latch.h"
#include "ui/host/host.h"
#include "ui/png_writer.h"

extern char** environ;

namespace {

constexpr int kDefaultScale = 2;
constexpr int kMaxScale = 8;
constexpr uint64_t kFrameMs = 16;       // at most about 60 presents a second
constexpr uint64_t kIdleFrameMs = 100;  // how often an unchanging picture is looked at
constexpr uint64_t kBusyPumpMs = 1;     // events taken at most this often while working
constexpr int kWaitingPollMs = 20;      // longest sleep of a waiting poll without events, while things change
constexpr int kDefaultScreenshotMs = 3000;
constexpr int kAudioRate = 22050;
constexpr int16_t kToneAmplitude = 4000;
constexpr size_t kKeyQueueMax = 64;     // keys beyond this are dropped, as a full type-ahead buffer does

// The pointer: an arrow with its tip at the mouse position. 'X' outline
// (black), 'o' inside (white).
const char* const kArrow[] = {
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooXXXXX",
    "XoXooX",
    "XX XooX",
    "X  XooX",
    "    XooX",
    "    XooX",
    "     XX",
};

struct WindowHost {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // the window's own pixels, 4 bytes a pixel
    int open = 0;
    int fullscreen = 0;
    int scale = kDefaultScale;
    SDL_Rect picture{0, 0, kScreenWidth * kDefaultScale, kScreenHeight * kDefaultScale};  // window pixels

    int mouseX = kScreenWidth / 2, mouseY = kScreenHeight / 2;
    ButtonLatch left, right;
    int pointerVisible = 0;
    std::deque<int> keys;

    uint64_t openedMs = 0;
    uint64_t lastPumpMs = 0;
    uint64_t lastFrameMs = 0;
    uint64_t frameMs = kFrameMs;  // grows while nothing changes, back to kFrameMs on input
    int haveShown = 0;
    int mustPresent = 1;  // the window needs drawing whatever the frame is
    int shownPointerX = -1, shownPointerY = -1, shownPointerVisible = -1;
    uint8_t shownPalette[16][3] = {};

    SDL_AudioDeviceID audio = 0;
    int audioTried = 0;

    std::string screenshotPath;
    uint64_t screenshotAtMs = 0;
    int quitAfterScreenshot = 0;
    int screenshotDone = 0;

    int inShell = 0;
    int closeRequested = 0;
};

WindowHost g_win;
uint8_t g_frame[kScreenHeight][kScreenWidth];  // being composed
uint8_t g_shown[kScreenHeight][kScreenWidth];  // on the window now
uint32_t g_lut[16];                             // palette in the surface's pixel format

uint64_t now_ms() { return SDL_GetTicks64(); }

// A whole number from the environment in lo..hi, or `fallback` when unset.
int env_int(const char* name, int lo, int hi, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v, &end, 10);
    if (errno || *end || n < lo || n > hi) {
        std::fprintf(stderr, "ZEDA: %s wants a whole number %d..%d; using %d\n", name, lo, hi, fallback);
        return fallback;
    }
    return static_cast<int>(n);
}

// Places the picture at the largest integer scale that fits, centred, with
// black bars around it (square pixels in any window or on a full screen).
// The window's surface is fetched anew: a resize invalidates the old one.
void layout() {
    g_win.surface = SDL_GetWindowSurface(g_win.window);
    const int w = g_win.surface ? g_win.surface->w : kScreenWidth;
    const int h = g_win.surface ? g_win.surface->h : kScreenHeight;
    int s = std::min(w / kScreenWidth, h / kScreenHeight);
    if (s < 1) s = 1;
    g_win.scale = s;
    g_win.picture = SDL_Rect{(w - kScreenWidth * s) / 2, (h - kScreenHeight * s) / 2, kScreenWidth * s,
                             kScreenHeight * s};
    if (g_win.picture.x < 0) g_win.picture.x = 0;
    if (g_win.picture.y < 0) g_win.picture.y = 0;
    if (g_win.surface) SDL_FillRect(g_win.surface, nullptr, SDL_MapRGB(g_win.surface->format, 0, 0, 0));
    g_win.mustPresent = 1;
}

// The largest whole scale at which the window fits the display's usable area
// (less an allowance for the window's title bar).
int fitting_scale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return kDefaultScale;
    constexpr int kDecoration = 32;
    int s = std::min(usable.w / kScreenWidth, (usable.h - kDecoration) / kScreenHeight);
    if (s > kMaxScale) s = kMaxScale;
    return s < 1 ? 1 : s;
}

void toggle_fullscreen() {
    g_win.fullscreen = !g_win.fullscreen;
    SDL_SetWindowFullscreen(g_win.window, g_win.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    layout();
}

void map_pointer(int windowX, int windowY) {
    int x = (windowX - g_win.picture.x) / g_win.scale;
    int y = (windowY - g_win.picture.y) / g_win.scale;
    g_win.mouseX = x < 0 ? 0 : (x >= kScreenWidth ? kScreenWidth - 1 : x);
    g_win.mouseY = y < 0 ? 0 : (y >= kScreenHeight ? kScreenHeight - 1 : y);
}

void push_key(int code) {
    if (g_win.keys.size() < kKeyQueueMax) g_win.keys.push_back(code);
}

void request_close() {
    if (g_win.inShell) {
        g_win.closeRequested = 1;  // acted on once the shell has ended
        return;
    }
    host_exit(0);
}

void handle_event(const SDL_Event& e) {
    // The program answers input by drawing: look at the picture again soon.
    if (e.type != SDL_QUIT) g_win.frameMs = kFrameMs;
    switch (e.type) {
        case SDL_QUIT:
            request_close();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                layout();
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                g_win.mustPresent = 1;
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                request_close();
            }
            break;
        case SDL_MOUSEMOTION:
            map_pointer(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int down = e.type == SDL_MOUSEBUTTONDOWN ? 1 : 0;
            map_pointer(e.button.x, e.button.y);
            ButtonLatch* b = e.button.button == SDL_BUTTON_LEFT    ? &g_win.left
                             : e.button.button == SDL_BUTTON_RIGHT ? &g_win.right
                                                                   : nullptr;
            if (b && down) button_press(b);
            if (b && !down) button_release(b);
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11 ||
                ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                 (e.key.keysym.mod & KMOD_ALT))) {
                if (!e.key.repeat) toggle_fullscreen();
                break;
            }
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE: push_key(27); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: push_key(13); break;
                case SDLK_BACKSPACE: push_key(8); break;
                default: break;
            }
            break;
        case SDL_TEXTINPUT:
            // Printable ASCII only; other characters have no code on the old keyboard.
            for (const char* p = e.text.text; *p; ++p) {
                const unsigned char c = static_cast<unsigned char>(*p);
                if (c >= 0x20 && c < 0x7F) push_key(c);
            }
            break;
        default:
            break;
    }
}

void take_events(int always) {
    const uint64_t now = now_ms();
    if (!always && now - g_win.lastPumpMs < kBusyPumpMs) return;
    g_win.lastPumpMs = now;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
}

constexpr int kPointerRows = static_cast<int>(sizeof kArrow / sizeof kArrow[0]);

// One screen row of g_shown, with the pointer over it, scaled into the
// window surface (scale x scale window pixels a screen pixel).
void render_row(int y, int pointerX, int pointerY, int pointerVisible) {
    uint32_t line[kScreenWidth];
    const uint8_t* src = g_shown[y];
    for (int x = 0; x < kScreenWidth; ++x) line[x] = g_lut[src[x] & 15];
    const int r = y - pointerY;
    if (pointerVisible && r >= 0 && r < kPointerRows) {
        const uint32_t black = SDL_MapRGB(g_win.surface->format, 0, 0, 0);
        const uint32_t white = SDL_MapRGB(g_win.surface->format, 255, 255, 255);
        for (int c = 0; kArrow[r][c] && pointerX + c < kScreenWidth; ++c) {
            if (kArrow[r][c] == 'X') line[pointerX + c] = black;
            if (kArrow[r][c] == 'o') line[pointerX + c] = white;
        }
    }
    SDL_Surface* sf = g_win.surface;
    const int s = g_win.scale;
    auto* first = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sf->pixels) +
                                              static_cast<size_t>(g_win.picture.y + y * s) * sf->pitch) +
                  g_win.picture.x;
    uint32_t* out = first;
    for (int x = 0; x < kScreenWidth; ++x)
        for (int k = 0; k < s; ++k) *out++ = line[x];
    for (int k = 1; k < s; ++k) {
        std::memcpy(reinterpret_cast<uint8_t*>(first) + static_cast<size_t>(k) * sf->pitch, first,
                    static_cast<size_t>(kScreenWidth) * s * 4);
    }
}

// Draws the screen rows marked in `dirty` (all when `all`) into the window
// surface and shows just those bands. Returns 0 when the window has no
// usable surface.
int render(const uint8_t dirty[kScreenHeight], int all) {
    if (!g_win.surface) layout();
    SDL_Surface* sf = g_win.surface;
    if (!sf || sf->format->BytesPerPixel != 4 || sf->w < g_win.picture.w || sf->h < g_win.picture.h) return 0;
    for (int i = 0; i < 16; ++i) {
        const uint8_t* c = g_win.shownPalette[i];
        g_lut[i] = SDL_MapRGB(sf->format, c[0], c[1], c[2]);
    }
    if (SDL_MUSTLOCK(sf)) SDL_LockSurface(sf);
    std::vector<SDL_Rect> bands;
    for (int y = 0; y < kScreenHeight;) {
        if (!all && !dirty[y]) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < kScreenHeight && (all || dirty[y])) {
            render_row(y, g_win.mouseX, g_win.mouseY, g_win.pointerVisible);
            ++y;
        }
        bands.push_back(SDL_Rect{g_win.picture.x, g_win.picture.y + top * g_win.scale, g_win.picture.w,
                                 (y - top) * g_win.scale});
    }
    if (SDL_MUSTLOCK(sf)) SDL_UnlockSurface(sf);
    if (all) {
        SDL_UpdateWindowSurface(g_win.window);
    } else if (!bands.empty()) {
        SDL_UpdateWindowSurfaceRects(g_win.window, bands.data(), static_cast<int>(bands.size()));
    }
    g_win.mustPresent = 0;
    return 1;
}

// The presented picture (picture.w x picture.h, 3 bytes a pixel), read back
// from the window surface.
int read_back(std::vector<uint8_t>* rgb) {
    SDL_Surface* sf = g_win.surface;
    if (!sf || sf->format->BytesPerPixel != 4) return 0;
    rgb->assign(static_cast<size_t>(g_win.picture.w) * static_cast<size_t>(g_win.picture.h) * 3, 0);
    if (SDL_MUSTLOCK(sf)) SDL_LockSurface(sf);
    uint8_t* out = rgb->data();
    for (int y = 0; y < g_win.picture.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sf->pixels) +
                                                            static_cast<size_t>(g_win.picture.y + y) * sf->pitch) +
                          g_win.picture.x;
        for (int x = 0; x < g_win.picture.w; ++x) {
            SDL_GetRGB(row[x], sf->format, out, out + 1, out + 2);
            out += 3;
        }
    }
    if (SDL_MUSTLOCK(sf)) SDL_UnlockSurface(sf);
    return 1;
}

// Marks the rows a pointer at (x, y) covers.
void mark_pointer_rows(uint8_t dirty[kScreenHeight], int y) {
    for (int r = 0; r < kPointerRows && y + r < kScreenHeight; ++r)
        if (y + r >= 0) dirty[y + r] = 1;
}

// Composes the frame and shows the rows that differ from what is shown, at
// most once a frame time unless `force`. A read-back, when asked for, is
// taken of the whole picture after it is shown.
void present(int force, std::vector<uint8_t>* readBack, int* readOk) {
    const uint64_t now = now_ms();
    if (!force && now - g_win.lastFrameMs < g_win.frameMs) return;
    g_win.lastFrameMs = now;
    frame_compose(g_frame);
    uint8_t palette[16][3];
    frame_palette(palette);
    const int all = !g_win.haveShown || g_win.mustPresent ||
                    std::memcmp(palette, g_win.shownPalette, sizeof palette) != 0;
    uint8_t dirty[kScreenHeight] = {};
    int changed = all;
    if (!all) {
        for (int y = 0; y < kScreenHeight; ++y) {
            if (std::memcmp(g_frame[y], g_shown[y], kScreenWidth) != 0) {
                dirty[y] = 1;
                changed = 1;
            }
        }
        const int pointerMoved = g_win.shownPointerVisible != g_win.pointerVisible ||
                                 (g_win.pointerVisible &&
                                  (g_win.shownPointerX != g_win.mouseX || g_win.shownPointerY != g_win.mouseY));
        if (pointerMoved) {
            if (g_win.shownPointerVisible) mark_pointer_rows(dirty, g_win.shownPointerY);
            if (g_win.pointerVisible) mark_pointer_rows(dirty, g_win.mouseY);
            changed = 1;
        }
    }
    if (!changed && !readBack) {
        // Nothing changed: look less often, so an idle window costs little.
        g_win.frameMs = std::min(g_win.frameMs * 2, kIdleFrameMs);
        return;
    }
    g_win.frameMs = kFrameMs;
    std::memcpy(g_shown, g_frame, sizeof g_frame);
    std::memcpy(g_win.shownPalette, palette, sizeof palette);
    g_win.shownPointerVisible = g_win.pointerVisible;
    g_win.shownPointerX = g_win.mouseX;
    g_win.shownPointerY = g_win.mouseY;
    g_win.haveShown = 1;
    int ok = render(dirty, all);
    if (ok && readBack) ok = read_back(readBack);
    if (readOk) *readOk = ok;
}

void screenshot_if_due() {
    if (g_win.screenshotPath.empty() || g_win.screenshotDone) return;
    if (now_ms() - g_win.openedMs < g_win.screenshotAtMs) return;
    g_win.screenshotDone = 1;
    std::vector<uint8_t> rgb, png;
    int ok = 0;
    present(1, &rgb, &ok);
    ok = ok && png_encode_rgb(rgb.data(), g_win.picture.w, g_win.picture.h, &png) &&
         file_write_replacing(g_win.screenshotPath, png.data(), png.size());
    if (!ok) std::fprintf(stderr, "ZEDA: cannot write the screenshot '%s'\n", g_win.screenshotPath.c_str());
    if (g_win.quitAfterScreenshot) host_exit(ok ? 0 : 1);
}

// Keeps the window alive (events, presents, the screenshot) for ms.
void pass_time(int ms) {
    if (ms <= 0) return;
    const uint64_t end = now_ms() + static_cast<uint64_t>(ms);
    for (;;) {
        take_events(1);
        present(0, nullptr, nullptr);
        screenshot_if_due();
        const uint64_t now = now_ms();
        if (now >= end) break;
        const uint64_t left = end - now;
        SDL_Delay(static_cast<Uint32>(left < 5 ? left : 5));
    }
}

void open_audio() {
    g_win.audioTried = 1;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    g_win.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_win.audio) SDL_PauseAudioDevice(g_win.audio, 0);
}

// Unless the user names one in SDL_VIDEODRIVER, only drivers that show a
// real window are tried: SDL would otherwise fall back to its off-screen
// driver and run invisibly when there is no display.
void choose_video_drivers() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) return;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string list;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "x11" && !(x11 && *x11)) continue;
        if (name == "wayland" && !(wayland && *wayland)) continue;
        if (!list.empty()) list += ',';
        list += name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, list.empty() ? "none" : list.c_str());
}

}  // namespace

int host_open() {
    if (g_win.open) return 1;
    choose_video_drivers();
    // The window's pixels are written directly (X shared memory on X11); an
    // OpenGL renderer behind the surface costs more than it saves here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((!display || !*display) && (!wayland || !*wayland) && (!driver || !*driver)) {
        std::fprintf(stderr, "ZEDA: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 0;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "ZEDA: cannot open a window: %s\n", SDL_GetError());
        return 0;
    }
    const int fits = fitting_scale();
    int scale = env_int("ZEDA_SCALE", 1, kMaxScale, fits);
    if (scale > fits) {
        std::fprintf(stderr, "ZEDA: ZEDA_SCALE=%d does not fit the screen; using %d\n", scale, fits);
        scale = fits;
    }
    g_win.window = SDL_CreateWindow("ZEDA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                                    kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (g_win.window) {
        g_win.surface = SDL_GetWindowSurface(g_win.window);
        if (g_win.surface && g_win.surface->format->BytesPerPixel != 4) {
            SDL_SetError("the window's pixel format has %d bytes a pixel, not 4",
                         static_cast<int>(g_win.surface->format->BytesPerPixel));
            g_win.surface = nullptr;
        }
    }
    if (!g_win.surface) {
        std::fprintf(stderr, "ZEDA: cannot open a window: %s\n", SDL_GetError());
        if (g_win.window) SDL_DestroyWindow(g_win.window);
        g_win.window = nullptr;
        SDL_Quit();
        return 0;
    }
    g_win.open = 1;
    SDL_SetWindowMinimumSize(g_win.window, kScreenWidth, kScreenHeight);
    SDL_ShowCursor(SDL_DISABLE);  // the host draws the pointer itself
    SDL_StartTextInput();
    layout();

    const char* shot = std::getenv("ZEDA_SCREENSHOT");
    if (shot && *shot) {
        g_win.screenshotPath = shot;
        g_win.screenshotAtMs =
            static_cast<uint64_t>(env_int("ZEDA_SCREENSHOT_MS", 0, 24 * 3600 * 1000, kDefaultScreenshotMs));
        const char* quit = std::getenv("ZEDA_QUIT_AFTER_SCREENSHOT");
        g_win.quitAfterScreenshot = quit && std::strcmp(quit, "1") == 0;
    }
    g_win.openedMs = now_ms();
    present(1, nullptr, nullptr);
    return 1;
}

void host_close() {
    if (g_win.audio) SDL_CloseAudioDevice(g_win.audio);
    g_win.audio = 0;
    if (!g_win.open) return;
    g_win.open = 0;
    SDL_DestroyWindow(g_win.window);
    g_win.surface = nullptr;
    g_win.window = nullptr;
    SDL_Quit();
}

void host_poll(int waiting) {
    if (!g_win.open) return;
    // A loop waiting for input sleeps until an event comes (or a short while
    // passes) instead of spinning; the events are then taken at once.
    // While the picture stays the same the sleep grows with the frame time
    // (up to kIdleFrameMs): the clock line still changes within a tenth of a
    // second, and an event ends the sleep at once.
    // While a quick click is being held for the program (button_latch.h) the
    // sleep stays short, so that the reads it makes in that time see it.
    if (waiting) {
        const int holding = g_win.left.releaseHeld || g_win.right.releaseHeld;
        const uint64_t sleepMs = holding ? 5 : std::max<uint64_t>(kWaitingPollMs, g_win.frameMs);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(sleepMs));
    }
    take_events(waiting);
    present(0, nullptr, nullptr);
    screenshot_if_due();
}

// A press that came and went between two reads still reads as a quick click,
// so a short click during a pause or a tone is not lost.
void host_mouse_state(int* left, int* right, int* x, int* y) {
    const int64_t now = static_cast<int64_t>(now_ms());
    *left = button_read(&g_win.left, now);
    *right = button_read(&g_win.right, now);
    *x = g_win.mouseX;
    *y = g_win.mouseY;
}

void host_mouse_warp(int x, int y) {
    g_win.mouseX = x < 0 ? 0 : (x >= kScreenWidth ? kScreenWidth - 1 : x);
    g_win.mouseY = y < 0 ? 0 : (y >= kScreenHeight ? kScreenHeight - 1 : y);
    // The system pointer follows only while it is over our window.
    if (g_win.open && SDL_GetMouseFocus() == g_win.window) {
        const int half = g_win.scale / 2;
        SDL_WarpMouseInWindow(g_win.window, g_win.picture.x + g_win.mouseX * g_win.scale + half,
                              g_win.picture.y + g_win.mouseY * g_win.scale + half);
    }
}

void host_mouse_visible(int visible) { g_win.pointerVisible = visible ? 1 : 0; }

int host_key_available() { return g_win.keys.empty() ? 0 : 1; }

int host_key_take() {
    if (g_win.keys.empty()) return -1;
    const int k = g_win.keys.front();
    g_win.keys.pop_front();
    return k;
}

void host_tone(int hz, int ms) {
    if (ms <= 0) return;
    if (g_win.open && !g_win.audioTried) open_audio();
    if (g_win.audio && hz > 0) {
        const size_t samples = static_cast<size_t>(kAudioRate) * static_cast<size_t>(ms) / 1000;
        std::vector<int16_t> wave(samples);
        const double halfPeriod = kAudioRate / (2.0 * hz);
        for (size_t i = 0; i < samples; ++i) {
            const long half = static_cast<long>(static_cast<double>(i) / halfPeriod);
            wave[i] = (half % 2 == 0) ? kToneAmplitude : static_cast<int16_t>(-kToneAmplitude);
        }
        SDL_ClearQueuedAudio(g_win.audio);
        SDL_QueueAudio(g_win.audio, wave.data(), static_cast<Uint32>(samples * sizeof(int16_t)));
    }
    host_delay(ms);
}

void host_delay(int ms) {
    if (ms <= 0) return;
    if (g_win.open) {
        pass_time(ms);
    } else {
        SDL_Delay(static_cast<Uint32>(ms));
    }
}

void host_clock_utc(HostClock* out) {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    const time_t seconds = tv.tv_sec;
    tm t{};
    gmtime_r(&seconds, &t);
    out->year = t.tm_year + 1900;
    out->month = t.tm_mon + 1;
    out->day = t.tm_mday;
    out->hour = t.tm_hour;
    out->minute = t.tm_min;
    out->second = t.tm_sec;
    out->hundredths = static_cast<int>(tv.tv_usec / 10000);
}

int host_run_shell() {
    const char* env = std::getenv("SHELL");
    std::string shell = env && *env ? env : "/bin/sh";
    char* argv[] = {shell.data(), nullptr};

    // As system() does: the shell gets Ctrl-C and Ctrl-\, we do not.
    struct sigaction ignore {}, oldInt {}, oldQuit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, shell.c_str(), nullptr, &attr, argv, environ) == 0;
    posix_spawnattr_destroy(&attr);
    if (spawned) {
        g_win.inShell = 1;
        int status = 0;
        for (;;) {
            const pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid || (r < 0 && errno != EINTR)) break;
            if (g_win.open) {
                take_events(1);
                present(0, nullptr, nullptr);
            }
            SDL_Delay(10);
        }
        g_win.inShell = 0;
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    if (!spawned) std::fprintf(stderr, "ZEDA: cannot run %s\n", shell.c_str());
    if (g_win.closeRequested) host_exit(0);
    return spawned ? 1 : 0;
}

void host_exit(int code) {
    host_close();
    std::exit(code);
}
