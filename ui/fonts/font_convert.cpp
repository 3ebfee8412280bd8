// Build-time converter: reads the Debian console fonts (PSF1, gzip) and the
// Hershey stroke fonts (.jhf) and writes the glyph tables of ui/fonts/font_data.h
// as a C++ source file.
//
//   font_convert OUT.cpp VGA8.psf.gz VGA16.psf.gz SMALL.jhf TRIPLEX.jhf
//
// Bytes 0x20..0x7E take the glyph of the same ASCII code point; byte 0xDF gets
// a degree ring of our own; all other bytes stay blank. Exit code 0 on
// success, 1 when a font file is missing or malformed (the message names the
// Debian package that provides it).
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kDegreeByte = 0xDF;
constexpr int kPenUp = -128;
const char* const kConsolePackage = "console-setup-linux";
const char* const kHersheyPackage = "hershey-fonts-data";

int fail(const std::string& file, const char* package, const std::string& why) {
    std::fprintf(stderr, "font_convert: %s: %s (it comes from the Debian package %s)\n", file.c_str(),
                 why.c_str(), package);
    return 1;
}

// The whole of a gzip file (or a plain one: gzread passes it through).
int read_gzip(const std::string& path, std::vector<uint8_t>* out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (f == nullptr) return 0;
    uint8_t chunk[4096];
    int n = 0;
    while ((n = gzread(f, chunk, sizeof chunk)) > 0) out->insert(out->end(), chunk, chunk + n);
    const int ok = n == 0;
    gzclose(f);
    return ok;
}

// A PSF1 font reduced to 256 byte-indexed glyphs of `height` rows.
int convert_psf(const std::string& path, int height, std::vector<uint8_t>* glyphs) {
    std::vector<uint8_t> d;
    if (!read_gzip(path, &d)) return fail(path, kConsolePackage, "cannot be read");
    if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return fail(path, kConsolePackage, "not a PSF1 font");
    const int mode = d[2];
    const int charSize = d[3];
    const size_t count = (mode & 1) ? 512 : 256;
    if (charSize != height) return fail(path, kConsolePackage, "unexpected glyph height");
    if (!(mode & 2)) return fail(path, kConsolePackage, "has no unicode table");
    const size_t tableStart = 4 + count * static_cast<size_t>(charSize);
    if (d.size() < tableStart) return fail(path, kConsolePackage, "truncated");

    // Unicode table: for each glyph, code points (16-bit little endian) up to
    // 0xFFFF; after 0xFFFE come multi-code-point sequences, which we skip.
    std::map<unsigned, size_t> glyphOf;
    size_t pos = tableStart;
    for (size_t g = 0; g < count; ++g) {
        bool inSequence = false;
        for (;;) {
            if (pos + 2 > d.size()) return fail(path, kConsolePackage, "truncated unicode table");
            const unsigned u = static_cast<unsigned>(d[pos] | (d[pos + 1] << 8));
            pos += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) {
                inSequence = true;
                continue;
            }
            if (!inSequence && glyphOf.find(u) == glyphOf.end()) glyphOf[u] = g;
        }
    }

    glyphs->assign(256 * static_cast<size_t>(height), 0);
    for (unsigned b = 0x20; b <= 0x7E; ++b) {
        const auto it = glyphOf.find(b);
        if (it == glyphOf.end()) return fail(path, kConsolePackage, "lacks an ASCII glyph");
        for (int r = 0; r < height; ++r)
            (*glyphs)[b * height + r] = d[4 + it->second * static_cast<size_t>(charSize) + r];
    }
    // Degree ring: 4 pixels across at the top of the 8-row cell, 5 across
    // from the cap line of the 16-row cell.
    static const uint8_t ring8[] = {0x30, 0x48, 0x48, 0x30};
    static const uint8_t ring16[] = {0x38, 0x44, 0x44, 0x44, 0x38};
    if (height == 8) {
        for (int r = 0; r < 4; ++r) (*glyphs)[kDegreeByte * height + r] = ring8[r];
    } else {
        for (int r = 0; r < 5; ++r) (*glyphs)[kDegreeByte * height + 2 + r] = ring16[r];
    }
    return 0;
}

struct StrokeOut {
    int left[256] = {};
    int right[256] = {};
    int first[256] = {};
    int count[256] = {};
    std::vector<int> points;  // x, y pairs
};

// A Hershey .jhf file: one glyph a record, "NNNNNCCC" then CCC pairs of
// characters offset from 'R' (the first pair is the left and right bound,
// " R" lifts the pen); a record may continue on the following lines. The 96
// records are the characters 0x20..0x7F.
int convert_jhf(const std::string& path, StrokeOut* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path, kHersheyPackage, "cannot be read");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::vector<std::string> records;
    for (size_t i = 0; i < lines.size();) {
        const std::string& head = lines[i++];
        if (head.find_first_not_of(' ') == std::string::npos) continue;
        if (head.size() < 8) return fail(path, kHersheyPackage, "malformed glyph line");
        int pairs = 0;
        for (size_t k = 5; k < 8; ++k) {
            const char c = head[k];
            if (c == ' ') continue;
            if (c < '0' || c > '9') return fail(path, kHersheyPackage, "malformed vertex count");
            pairs = pairs * 10 + (c - '0');
        }
        std::string body = head.substr(8);
        const size_t want = 2 * static_cast<size_t>(pairs);
        while (body.size() < want && i < lines.size()) body += lines[i++];
        if (pairs < 1 || body.size() < want) return fail(path, kHersheyPackage, "truncated glyph");
        records.push_back(body.substr(0, want));
    }
    if (records.size() < 95) return fail(path, kHersheyPackage, "has fewer than 95 glyphs");

    auto add_glyph = [out](int byte, int left, int right, const std::vector<int>& pts) {
        out->left[byte] = left;
        out->right[byte] = right;
        out->first[byte] = static_cast<int>(out->points.size() / 2);
        out->count[byte] = static_cast<int>(pts.size() / 2);
        out->points.insert(out->points.end(), pts.begin(), pts.end());
    };
    for (int b = 0; b < 256; ++b) {
        out->left[b] = -8;  // blank bytes advance like a space
        out->right[b] = 8;
    }
    for (int b = 0x20; b <= 0x7E; ++b) {
        const std::string& r = records[static_cast<size_t>(b - 0x20)];
        std::vector<int> pts;
        for (size_t k = 2; k + 1 < r.size(); k += 2) {
            if (r[k] == ' ' && r[k + 1] == 'R') {
                pts.push_back(kPenUp);
                pts.push_back(0);
            } else {
                pts.push_back(r[k] - 'R');
                pts.push_back(r[k + 1] - 'R');
            }
        }
        add_glyph(b, r[0] - 'R', r[1] - 'R', pts);
    }
    // Degree ring: an octagon 5 units across, hanging from the cap line.
    add_glyph(kDegreeByte, -4, 4, {-1, -12, 1, -12, 2, -11, 2, -9, 1, -8, -1, -8, -2, -9, -2, -11, -1, -12});
    return 0;
}

void write_bitmap(std::ostream& o, const char* name, int height, const std::vector<uint8_t>& g) {
    o << "const uint8_t " << name << "[256][" << height << "] = {\n";
    char buf[8];
    for (int b = 0; b < 256; ++b) {
        o << "    {";
        for (int r = 0; r < height; ++r) {
            std::snprintf(buf, sizeof buf, "0x%02x", g[static_cast<size_t>(b * height + r)]);
            o << buf << (r + 1 < height ? ", " : "");
        }
        o << "},\n";
    }
    o << "};\n\n";
}

void write_stroke(std::ostream& o, const char* name, const StrokeOut& s) {
    o << "namespace {\nconst StrokeGlyph " << name << "Glyphs[256] = {\n";
    for (int b = 0; b < 256; ++b)
        o << "    {" << s.left[b] << ", " << s.right[b] << ", " << s.first[b] << ", " << s.count[b] << "},\n";
    o << "};\nconst int8_t " << name << "Points[] = {\n";
    for (size_t i = 0; i < s.points.size(); ++i)
        o << (i % 16 == 0 ? "    " : "") << s.points[i] << "," << (i % 16 == 15 ? "\n" : " ");
    o << "0};\n}  // namespace\n";
    o << "const StrokeFontData " << name << " = {" << name << "Glyphs, " << name << "Points};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: font_convert OUT.cpp VGA8.psf.gz VGA16.psf.gz SMALL.jhf TRIPLEX.jhf\n");
        return 1;
    }
    const std::string outPath = argv[1];
    std::vector<uint8_t> g8, g16;
    StrokeOut small, triplex;
    if (convert_psf(argv[2], 8, &g8) || convert_psf(argv[3], 16, &g16) || convert_jhf(argv[4], &small) ||
        convert_jhf(argv[5], &triplex))
        return 1;

    std::ostringstream o;
    o << "// Generated by font_convert from " << argv[2] << ", " << argv[3] << ", " << argv[4] << " and "
      << argv[5] << ". Do not edit.\n#include \"ui/fonts/font_data.h\"\n\n";
    write_bitmap(o, "kFontBitmap8x8", 8, g8);
    write_bitmap(o, "kFontBitmap8x16", 16, g16);
    write_stroke(o, "kStrokeSmall", small);
    write_stroke(o, "kStrokeTriplex", triplex);

    // Written beside the target and renamed, so a failed run leaves no
    // half-written source behind.
    const std::string tmp = outPath + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << o.str();
        if (!f.good()) {
            std::fprintf(stderr, "font_convert: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::fprintf(stderr, "font_convert: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}
