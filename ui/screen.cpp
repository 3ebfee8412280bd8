// The graphics screen: two pages of colour indices, the drawing state and the
// integer primitives. Every primitive produces each of its pixels exactly once,
// so an outline drawn twice in XOR mode restores the page.
#include "ui/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

Screen g_screen;

namespace {

// The 16 standard PC colours, 4 bits a channel (red, green, blue).
constexpr uint8_t kStandardPalette[16][3] = {
    {0, 0, 0},    {0, 0, 10},   {0, 10, 0},   {0, 10, 10},  {10, 0, 0},   {10, 0, 10},
    {10, 5, 0},   {10, 10, 10}, {5, 5, 5},    {5, 5, 15},   {5, 15, 5},   {5, 15, 15},
    {15, 5, 5},   {15, 5, 15},  {15, 15, 5},  {15, 15, 15},
};

// The eight digital colours of the 8-colour mode: bit 0 blue, bit 1 green,
// bit 2 red, each at full intensity.
constexpr uint8_t kDigitalPalette[8][3] = {
    {0, 0, 0},   {0, 0, 15},  {0, 15, 0},  {0, 15, 15},
    {15, 0, 0},  {15, 0, 15}, {15, 15, 0}, {15, 15, 15},
};

// Products of two far-off coordinates need more than 64 bits.
__extension__ typedef __int128 Wide;

constexpr double kDegPerRadian = 57.29577951308232;
// Angles of pixels are compared with the arc's limits with this slack (degrees),
// so that a pixel lying exactly on a limit is drawn.
constexpr double kAngleSlackDeg = 1e-9;

int colour_mask() { return g_screen.eightColour ? 7 : 15; }

void reset_palette() {
    for (int i = 0; i < 16; ++i) {
        const uint8_t* rgb = g_screen.eightColour ? kDigitalPalette[i & 7] : kStandardPalette[i];
        for (int k = 0; k < 3; ++k) g_screen.palette[i][k] = rgb[k];
    }
}

void reset_viewport() { g_screen.view = Viewport{0, 0, kScreenWidth - 1, kScreenHeight - 1, 1}; }

// The absolute rectangle pixels may be written to: the screen, narrowed to
// the viewport when it clips.
struct ClipBox {
    long long left, top, right, bottom;
};

ClipBox clip_box() {
    const Viewport& v = g_screen.view;
    if (!v.clip) return ClipBox{0, 0, kScreenWidth - 1, kScreenHeight - 1};
    return ClipBox{std::max(v.left, 0), std::max(v.top, 0), std::min(v.right, kScreenWidth - 1),
                   std::min(v.bottom, kScreenHeight - 1)};
}

void plot_clipped(long long x, long long y, int colour, int mode) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    gfx_plot_absolute(static_cast<int>(x), static_cast<int>(y), colour, mode);
}

// One horizontal run in copy mode, absolute coordinates, clipped.
void fill_span_absolute(long long y, long long x1, long long x2, int colour) {
    const ClipBox box = clip_box();
    if (y < box.top || y > box.bottom) return;
    x1 = std::max(x1, box.left);
    x2 = std::min(x2, box.right);
    if (x1 > x2) return;
    const uint8_t c = static_cast<uint8_t>(colour & colour_mask());
    uint8_t* row = g_screen.pages[g_screen.activePage][y];
    std::memset(row + x1, c, static_cast<size_t>(x2 - x1 + 1));
}

int fill_draw_colour() { return g_screen.fillStyle == kEmptyFill ? 0 : g_screen.fillColour; }

// Bresenham line between absolute points, both ends included. The line is
// always walked from the same end of its major axis, so (a, b) and (b, a) give
// the same pixels. Only the steps inside the clip box are visited: the minor
// coordinate of step k is computed directly, which keeps far-off end points
// cheap and gives the pixels the full walk would give.
void line_absolute(long long x1, long long y1, long long x2, long long y2, int colour, int mode) {
    const long long dx = std::llabs(x2 - x1);
    const long long dy = std::llabs(y2 - y1);
    const ClipBox box = clip_box();
    const bool xMajor = dx >= dy;
    if (xMajor ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long major = xMajor ? dx : dy;
    const long long minor = xMajor ? dy : dx;
    const long long majorStart = xMajor ? x1 : y1;
    const long long minorStart = xMajor ? y1 : x1;
    const long long minorStep = xMajor ? (y2 > y1 ? 1 : -1) : (x2 > x1 ? 1 : -1);
    const long long lo = xMajor ? box.left : box.top;
    const long long hi = xMajor ? box.right : box.bottom;
    const long long kFirst = std::max(0LL, lo - majorStart);
    const long long kLast = std::min(major, hi - majorStart);
    const long long err0 = major / 2;
    for (long long k = kFirst; k <= kLast; ++k) {
        // Minor steps taken before step k: the walk keeps err0 - k*minor + n*major in [0, major).
        const long long n =
            major == 0 ? 0 : static_cast<long long>((static_cast<Wide>(k) * minor - err0 + major - 1) / major);
        const long long a = majorStart + k;
        const long long b = minorStart + minorStep * n;
        if (xMajor)
            plot_clipped(a, b, colour, mode);
        else
            plot_clipped(b, a, colour, mode);
    }
}

// The points of a circle of radius r around the origin (y downwards), each
// once: the midpoint walk over one octant, mirrored, with the points on the
// axes and on the diagonals produced a single time.
template <typename F>
void circle_points(long long r, F&& f) {
    r = std::llabs(r);
    if (r == 0) {
        f(0LL, 0LL);
        return;
    }
    auto quad = [&f](long long a, long long b) {
        f(a, b);
        if (a) f(-a, b);
        if (b) f(a, -b);
        if (a && b) f(-a, -b);
    };
    long long x = 0, y = r, d = 1 - r;
    while (x <= y) {
        quad(x, y);
        if (x != y) quad(y, x);
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
    }
}

// round(sqrt(v) / a) in whole numbers: the t >= 0 with t - 1/2 <= sqrt(v) / a
// < t + 1/2 (0 when the root is below 1/2).
long long nearest_root_ratio(Wide v, long long a) {
    long long t = std::llround(std::sqrt(static_cast<long double>(v)) / static_cast<long double>(a));
    if (t < 0) t = 0;
    const Wide a2 = static_cast<Wide>(a) * a;
    auto reaches = [&](long long k) {  // k - 1/2 <= sqrt(v) / a
        const Wide q = 2 * static_cast<Wide>(k) - 1;
        return q * q * a2 <= 4 * v;
    };
    while (t > 0 && !reaches(t)) --t;
    while (reaches(t + 1)) ++t;
    return t;
}

// Semi-axes above this are not drawn (the exact arithmetic below needs them
// to be bounded; no such ellipse fits on a screen anyway).
constexpr long long kMaxEllipseRadius = 1LL << 20;

// The quadrant points of an axis-aligned ellipse with semi-axes a (x) and b
// (y), both above 0, sorted and each once. Where the curve is flatter than 45
// degrees each column takes the pixel nearest the curve, where it is steeper
// each row does; one column and one row past the 45-degree point keep the
// two parts joined.
void ellipse_quadrant(long long a, long long b, std::vector<std::pair<long long, long long>>* quadrant) {
    const Wide a2 = static_cast<Wide>(a) * a, b2 = static_cast<Wide>(b) * b;
    const double diag = std::sqrt(static_cast<double>(a * a + b * b));
    const long long xTurn = std::min(a, static_cast<long long>(static_cast<double>(a * a) / diag) + 1);
    const long long yTurn = std::min(b, static_cast<long long>(static_cast<double>(b * b) / diag) + 1);
    quadrant->clear();
    quadrant->reserve(static_cast<size_t>(xTurn + yTurn + 2));
    for (long long x = 0; x <= xTurn; ++x) quadrant->push_back({x, nearest_root_ratio(b2 * (a2 - x * x), a)});
    for (long long y = 0; y <= yTurn; ++y) quadrant->push_back({nearest_root_ratio(a2 * (b2 - y * y), b), y});
    std::sort(quadrant->begin(), quadrant->end());
    quadrant->erase(std::unique(quadrant->begin(), quadrant->end()), quadrant->end());
}

// Star discs and symbols are small ellipses drawn thousands of times a chart:
// their quadrants and fill spans are worked out once per size and kept.
constexpr long long kCachedRadius = 32;

struct EllipseShape {
    std::vector<std::pair<long long, long long>> quadrant;
    std::vector<long long> innerX;  // per |dy|: the inside of the row is |dx| < innerX
};

void ellipse_inner_spans(long long a, long long b, const std::vector<std::pair<long long, long long>>& quadrant,
                         std::vector<long long>* innerX) {
    innerX->assign(static_cast<size_t>(b + 1), a + 1);
    for (const auto& [x, y] : quadrant) {
        long long& m = (*innerX)[static_cast<size_t>(y)];
        m = std::min(m, x);
    }
    // A row the outline skips takes the inside of the row above it.
    for (long long dy = b - 1; dy >= 0; --dy)
        if ((*innerX)[static_cast<size_t>(dy)] > a) (*innerX)[static_cast<size_t>(dy)] = (*innerX)[static_cast<size_t>(dy + 1)];
}

// The kept shape for 0 < a, b <= kCachedRadius, else nullptr.
const EllipseShape* cached_ellipse(long long a, long long b) {
    if (a < 1 || b < 1 || a > kCachedRadius || b > kCachedRadius) return nullptr;
    static EllipseShape shapes[kCachedRadius][kCachedRadius];
    static bool made[kCachedRadius][kCachedRadius];
    EllipseShape& shape = shapes[a - 1][b - 1];
    if (!made[a - 1][b - 1]) {
        ellipse_quadrant(a, b, &shape.quadrant);
        ellipse_inner_spans(a, b, shape.quadrant, &shape.innerX);
        made[a - 1][b - 1] = true;
    }
    return &shape;
}

// The points of an axis-aligned ellipse with semi-axes a (x) and b (y) around
// the origin, each once: the quadrant mirrored, with the points on the axes
// produced once. Flat ellipses come out as lines.
template <typename F>
void ellipse_points(long long a, long long b, F&& f) {
    a = std::llabs(a);
    b = std::llabs(b);
    if (a > kMaxEllipseRadius || b > kMaxEllipseRadius) return;
    if (a == 0 || b == 0) {
        for (long long i = -a; i <= a; ++i)
            for (long long j = -b; j <= b; ++j) f(i, j);
        return;
    }
    std::vector<std::pair<long long, long long>> computed;
    const EllipseShape* shape = cached_ellipse(a, b);
    if (!shape) ellipse_quadrant(a, b, &computed);
    for (const auto& [x, y] : shape ? shape->quadrant : computed) {
        f(x, y);
        if (x) f(-x, y);
        if (y) f(x, -y);
        if (x && y) f(-x, -y);
    }
}

// Angles anticlockwise from 3 o'clock, degrees. An arc covers [start, start + span].
struct AngleRange {
    double start;
    double span;
    bool full;
};

AngleRange angle_range(int startAngle, int endAngle) {
    AngleRange r{};
    const long long span = static_cast<long long>(endAngle) - startAngle;
    r.full = span >= 360;
    r.start = static_cast<double>(((startAngle % 360) + 360) % 360);
    r.span = static_cast<double>(((span % 360) + 360) % 360);
    return r;
}

bool angle_in_range(const AngleRange& r, double angleDeg) {
    if (r.full) return true;
    double rel = std::fmod(angleDeg - r.start, 360.0);
    if (rel < 0) rel += 360.0;
    return rel <= r.span + kAngleSlackDeg || rel >= 360.0 - kAngleSlackDeg;
}

// Whether a shape of these half sizes around an absolute centre can touch the
// clip box at all.
bool may_touch(long long cx, long long cy, long long rx, long long ry) {
    const ClipBox box = clip_box();
    return cx + rx >= box.left && cx - rx <= box.right && cy + ry >= box.top && cy - ry <= box.bottom;
}

// Outline of an ellipse arc in the drawing colour and write mode; the angle of
// a pixel is its parametric angle (for a circle, its direction).
void ellipse_outline(int x, int y, int startAngle, int endAngle, long long xr, long long yr) {
    const long long cx = static_cast<long long>(x) + g_screen.view.left;
    const long long cy = static_cast<long long>(y) + g_screen.view.top;
    xr = std::llabs(xr);
    yr = std::llabs(yr);
    if (!may_touch(cx, cy, xr, yr)) return;
    const AngleRange range = angle_range(startAngle, endAngle);
    const int colour = g_screen.colour;
    const int mode = g_screen.writeMode;
    const double sx = static_cast<double>(yr == 0 ? 1 : yr);
    const double sy = static_cast<double>(xr == 0 ? 1 : xr);
    ellipse_points(xr, yr, [&](long long dx, long long dy) {
        if (!range.full && (dx != 0 || dy != 0)) {
            double deg = std::atan2(static_cast<double>(-dy) * sy, static_cast<double>(dx) * sx) * kDegPerRadian;
            if (deg < 0) deg += 360.0;
            if (!angle_in_range(range, deg)) return;
        }
        plot_clipped(cx + dx, cy + dy, colour, mode);
    });
}

}  // namespace

int gfx_open(int eightColour) {
    std::memset(g_screen.pages, 0, sizeof g_screen.pages);
    g_screen.activePage = 0;
    g_screen.visualPage = 0;
    g_screen.colour = 15;
    g_screen.fillColour = 15;
    g_screen.fillStyle = kSolidFill;
    g_screen.writeMode = kCopyPut;
    reset_viewport();
    g_screen.font = kDefaultFont;
    g_screen.direction = kHorizDir;
    g_screen.charSize = 1;
    g_screen.eightColour = eightColour ? 1 : 0;
    reset_palette();
    g_screen.curX = 0;
    g_screen.curY = 0;
    return 1;
}

// The pages are plain memory that the host keeps reading until it closes, so
// there is nothing to give back.
void gfx_close() { g_screen.writeMode = kCopyPut; }

void gfx_set_colour(int colour) { g_screen.colour = colour; }
int gfx_get_colour() { return g_screen.colour; }

void gfx_set_fill_style(int style, int colour) {
    g_screen.fillStyle = style;
    g_screen.fillColour = colour;
}

// Outlines know only copy and XOR.
void gfx_set_write_mode(int mode) { g_screen.writeMode = mode == kXorPut ? kXorPut : kCopyPut; }

// A viewport that is not inside the screen is refused and the old one kept.
void gfx_set_viewport(int left, int top, int right, int bottom, int clip) {
    if (left < 0 || top < 0 || right >= kScreenWidth || bottom >= kScreenHeight || left > right || top > bottom)
        return;
    g_screen.view = Viewport{left, top, right, bottom, clip ? 1 : 0};
    g_screen.curX = 0;
    g_screen.curY = 0;
}

void gfx_set_active_page(int page) {
    if (page == 0 || page == 1) g_screen.activePage = page;
}

void gfx_set_visual_page(int page) {
    if (page == 0 || page == 1) g_screen.visualPage = page;
}

void gfx_clear_device() {
    std::memset(g_screen.pages[g_screen.activePage], 0, sizeof g_screen.pages[0]);
    reset_viewport();
    g_screen.curX = 0;
    g_screen.curY = 0;
}

void gfx_clear_viewport() {
    const Viewport& v = g_screen.view;
    for (int y = v.top; y <= v.bottom; ++y) fill_span_absolute(y, v.left, v.right, 0);
    g_screen.curX = 0;
    g_screen.curY = 0;
}

void gfx_set_rgb_palette(int index, int red, int green, int blue) {
    if (g_screen.eightColour || index < 0 || index > 15) return;
    g_screen.palette[index][0] = static_cast<uint8_t>(red & 15);
    g_screen.palette[index][1] = static_cast<uint8_t>(green & 15);
    g_screen.palette[index][2] = static_cast<uint8_t>(blue & 15);
}

// 4 bits stretch to 8 as v * 17 (15 -> 255).
void gfx_palette_rgb(int index, uint8_t rgb[3]) {
    const uint8_t* p = g_screen.palette[index & 15];
    for (int k = 0; k < 3; ++k) rgb[k] = static_cast<uint8_t>(p[k] * 17);
}

void gfx_put_pixel(int x, int y, int colour) {
    plot_clipped(static_cast<long long>(x) + g_screen.view.left, static_cast<long long>(y) + g_screen.view.top,
                 colour, kCopyPut);
}

// Reads the active page; points off the screen read 0.
int gfx_get_pixel(int x, int y) {
    const long long ax = static_cast<long long>(x) + g_screen.view.left;
    const long long ay = static_cast<long long>(y) + g_screen.view.top;
    if (ax < 0 || ay < 0 || ax >= kScreenWidth || ay >= kScreenHeight) return 0;
    return g_screen.pages[g_screen.activePage][ay][ax];
}

void gfx_line(int x1, int y1, int x2, int y2) {
    const long long ox = g_screen.view.left, oy = g_screen.view.top;
    line_absolute(x1 + ox, y1 + oy, x2 + ox, y2 + oy, g_screen.colour, g_screen.writeMode);
}

void gfx_move_to(int x, int y) {
    g_screen.curX = x;
    g_screen.curY = y;
}

void gfx_line_to(int x, int y) {
    gfx_line(g_screen.curX, g_screen.curY, x, y);
    g_screen.curX = x;
    g_screen.curY = y;
}

// Four sides; the corners belong to the top and bottom rows only.
void gfx_rectangle(int left, int top, int right, int bottom) {
    const long long ox = g_screen.view.left, oy = g_screen.view.top;
    const long long l = std::min(left, right) + ox, r = std::max(left, right) + ox;
    const long long t = std::min(top, bottom) + oy, b = std::max(top, bottom) + oy;
    const int c = g_screen.colour, mode = g_screen.writeMode;
    line_absolute(l, t, r, t, c, mode);
    if (b == t) return;
    line_absolute(l, b, r, b, c, mode);
    if (b - t < 2) return;
    line_absolute(l, t + 1, l, b - 1, c, mode);
    if (r != l) line_absolute(r, t + 1, r, b - 1, c, mode);
}

void gfx_bar(int left, int top, int right, int bottom) {
    const long long ox = g_screen.view.left, oy = g_screen.view.top;
    const long long l = std::min(left, right) + ox, r = std::max(left, right) + ox;
    const long long t = std::max<long long>(std::min(top, bottom) + oy, 0);
    const long long b = std::min<long long>(std::max(top, bottom) + oy, kScreenHeight - 1);
    const int c = fill_draw_colour();
    for (long long y = t; y <= b; ++y) fill_span_absolute(y, l, r, c);
}

void gfx_circle(int x, int y, int radius) {
    const long long cx = static_cast<long long>(x) + g_screen.view.left;
    const long long cy = static_cast<long long>(y) + g_screen.view.top;
    const long long r = std::llabs(static_cast<long long>(radius));
    if (!may_touch(cx, cy, r, r)) return;
    const int c = g_screen.colour, mode = g_screen.writeMode;
    circle_points(r, [&](long long dx, long long dy) { plot_clipped(cx + dx, cy + dy, c, mode); });
}

void gfx_arc(int x, int y, int startAngle, int endAngle, int radius) {
    const long long cx = static_cast<long long>(x) + g_screen.view.left;
    const long long cy = static_cast<long long>(y) + g_screen.view.top;
    const long long r = std::llabs(static_cast<long long>(radius));
    if (!may_touch(cx, cy, r, r)) return;
    const AngleRange range = angle_range(startAngle, endAngle);
    const int c = g_screen.colour, mode = g_screen.writeMode;
    circle_points(r, [&](long long dx, long long dy) {
        if (!range.full && (dx != 0 || dy != 0)) {
            double deg = std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * kDegPerRadian;
            if (deg < 0) deg += 360.0;
            if (!angle_in_range(range, deg)) return;
        }
        plot_clipped(cx + dx, cy + dy, c, mode);
    });
}

void gfx_ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    ellipse_outline(x, y, startAngle, endAngle, xRadius, yRadius);
}

// The inside of row dy is every pixel nearer the centre than the row's
// outline pixels, so outline and inside never overlap.
void gfx_fill_ellipse(int x, int y, int xRadius, int yRadius) {
    const long long cx = static_cast<long long>(x) + g_screen.view.left;
    const long long cy = static_cast<long long>(y) + g_screen.view.top;
    const long long a = std::llabs(static_cast<long long>(xRadius));
    const long long b = std::llabs(static_cast<long long>(yRadius));
    if (!may_touch(cx, cy, a, b) || a > kMaxEllipseRadius || b > kMaxEllipseRadius) return;
    if (a > 0 && b > 0) {
        std::vector<long long> computed;
        const EllipseShape* shape = cached_ellipse(a, b);
        if (!shape) {
            std::vector<std::pair<long long, long long>> quadrant;
            ellipse_quadrant(a, b, &quadrant);
            ellipse_inner_spans(a, b, quadrant, &computed);
        }
        const std::vector<long long>& innerX = shape ? shape->innerX : computed;
        const int fill = fill_draw_colour();
        for (long long dy = -b; dy <= b; ++dy) {
            const long long m = innerX[static_cast<size_t>(std::llabs(dy))];
            if (m > 0) fill_span_absolute(cy + dy, cx - (m - 1), cx + (m - 1), fill);
        }
    }
    ellipse_outline(x, y, 0, 360, a, b);
}

// Counted as the old 4-plane library did: a 6-byte header, then for every row
// of every one of 4 planes ceil(width / 8) bytes.
long gfx_image_size(int left, int top, int right, int bottom) {
    const long w = std::labs(static_cast<long>(right) - left) + 1;
    const long h = std::labs(static_cast<long>(bottom) - top) + 1;
    return 6 + 4 * ((w + 7) / 8) * h;
}

void gfx_get_image(int left, int top, int right, int bottom, SavedImage* out) {
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    out->width = r - l + 1;
    out->height = b - t + 1;
    out->pixels.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    size_t i = 0;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x) out->pixels[i++] = static_cast<uint8_t>(gfx_get_pixel(x, y));
}

void gfx_put_image(int left, int top, const SavedImage& image, int mode) {
    if (image.width <= 0 || image.height <= 0) return;
    if (image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) return;
    if (mode < kCopyPut || mode > kNotPut) mode = kCopyPut;
    const long long ox = static_cast<long long>(left) + g_screen.view.left;
    const long long oy = static_cast<long long>(top) + g_screen.view.top;
    size_t i = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) plot_clipped(ox + x, oy + y, image.pixels[i++], mode);
}

void gfx_plot_absolute(int x, int y, int colour, int mode) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    const Viewport& v = g_screen.view;
    if (v.clip && (x < v.left || x > v.right || y < v.top || y > v.bottom)) return;
    const int mask = colour_mask();
    const int c = colour & mask;
    uint8_t& p = g_screen.pages[g_screen.activePage][y][x];
    int out;
    switch (mode) {
        case kXorPut: out = p ^ c; break;
        case kOrPut: out = p | c; break;
        case kAndPut: out = p & c; break;
        case kNotPut: out = mask - c; break;
        default: out = c; break;
    }
    p = static_cast<uint8_t>(out & mask);
}
