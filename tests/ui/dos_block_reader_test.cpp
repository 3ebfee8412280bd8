// The block reader of ui/dos_files against a byte-at-a-time model of DOS
// text and binary reading (CR LF as LF, a lone CR kept, Ctrl-Z as the end
// in text mode; bytes as they are in binary mode): random files larger than
// a block, full of CR, LF and Ctrl-Z, walked with random mixes of line
// reads of every limit, single characters, seeks, tells and binary reads.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "ui/dos_files.h"

namespace {

// The reading rules one byte at a time over a string.
struct Model {
    std::string data;
    bool text = true;
    size_t pos = 0;
    bool atEnd = false;

    int raw() { return pos < data.size() ? static_cast<unsigned char>(data[pos++]) : EOF; }
    int getc() {
        if (!text) return raw();
        if (atEnd) return EOF;
        const int c = raw();
        if (c == EOF || c == 0x1A) {
            atEnd = true;
            return EOF;
        }
        if (c == '\r' && pos < data.size() && data[pos] == '\n') {
            ++pos;
            return '\n';
        }
        return c;
    }
    std::string line(int maxChars) {
        const size_t limit = maxChars > 1 ? static_cast<size_t>(maxChars - 1) : SIZE_MAX;
        std::string out;
        while (out.size() < limit) {
            const int c = getc();
            if (c == EOF) break;
            out.push_back(static_cast<char>(c));
            if (c == '\n') break;
        }
        return out;
    }
    long read(size_t n) {
        const size_t got = pos < data.size() ? std::min(n, data.size() - pos) : 0;
        pos += got;
        return static_cast<long>(got);
    }
};

std::string random_bytes(std::mt19937* rng, size_t size, int ctrlZPerMillion) {
    std::string s(size, 'a');
    std::uniform_int_distribution<int> pick(0, 999999);
    for (size_t i = 0; i < size; ++i) {
        const int k = pick(*rng);
        if (k < ctrlZPerMillion) {
            s[i] = 0x1A;
        } else if (k < 40000) {
            s[i] = '\r';  // a lone CR, unless an LF follows by chance
        } else if (k < 70000) {
            s[i] = '\n';
        } else if (k < 100000 && i + 1 < size) {
            s[i] = '\r';
            s[++i] = '\n';
        } else {
            s[i] = static_cast<char>('A' + k % 26);
        }
    }
    return s;
}

TEST(DosBlockReader, MatchesTheByteModelOnRandomFiles) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zeda_dos_block_reader";
    std::filesystem::create_directories(dir);
    std::mt19937 rng(20261231u);
    const int limits[] = {0, 1, 2, 3, 7, 52, 80, 255, 70000};
    for (int round = 0; round < 12; ++round) {
        // Sizes about one and two blocks, so that CR LF pairs and Ctrl-Z
        // fall on block edges; Ctrl-Z rare except in a few rounds.
        const size_t size = 60000 + static_cast<size_t>(rng() % 90000);
        const std::string bytes = random_bytes(&rng, size, round % 4 == 3 ? 20 : 0);
        const std::string path = (dir / "R.DAT").string();
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        for (const bool text : {true, false}) {
            SCOPED_TRACE(std::string(text ? "text" : "binary") + " round " + std::to_string(round));
            Model m{bytes, text};
            DosFile f;
            ASSERT_EQ(dos_open(&f, path, text ? "r" : "rb"), 1);
            std::string line;
            for (int step = 0; step < 6000; ++step) {
                const auto op = rng() % 100;
                if (op < 70) {
                    const int limit = limits[rng() % (sizeof limits / sizeof limits[0])];
                    const std::string want = m.line(limit);
                    ASSERT_EQ(dos_read_line(&f, &line, limit), want.empty() ? 0 : 1) << "step " << step;
                    ASSERT_EQ(line, want) << "step " << step << " limit " << limit;
                } else if (op < 85) {
                    ASSERT_EQ(dos_getc(&f), m.getc()) << "step " << step;
                } else if (op < 90) {
                    const long to = static_cast<long>(rng() % (size + 10));
                    ASSERT_EQ(dos_seek(&f, to), 1);
                    m.pos = static_cast<size_t>(to);
                    m.atEnd = false;
                } else if (op < 95 && !text) {
                    std::string buf(rng() % 2 ? 10 : 70000, '\0');
                    const size_t from = m.pos;
                    const long got = m.read(buf.size());
                    ASSERT_EQ(dos_read(&f, buf.data(), static_cast<long>(buf.size())), got);
                    ASSERT_EQ(buf.substr(0, static_cast<size_t>(got)), bytes.substr(std::min(from, bytes.size()), static_cast<size_t>(got)));
                }
                ASSERT_EQ(dos_tell(&f), static_cast<long>(m.pos)) << "step " << step;
            }
            dos_close(&f);
        }
    }
    std::filesystem::remove_all(dir);
}

// CR LF pairs and Ctrl-Z just before, on and after the first block edge
// (64 KiB) of a file walked line by line and character by character.
TEST(DosBlockReader, LineEndsOnTheBlockEdge) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zeda_dos_block_edge";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "E.DAT").string();
    for (size_t at = 65530; at < 65540; ++at) {
        for (const char* mark : {"\r\n", "\r", "\x1A", "\r\x1A"}) {
            std::string bytes(70000, 'a');
            bytes.replace(at, std::strlen(mark), mark);
            bytes[69000] = '\n';
            FILE* out = std::fopen(path.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
            for (const bool lines : {true, false}) {
                SCOPED_TRACE("at " + std::to_string(at) + (lines ? " lines" : " characters"));
                Model m{bytes, true};
                DosFile f;
                ASSERT_EQ(dos_open(&f, path, "r"), 1);
                std::string line;
                for (int step = 0; step < 70010; ++step) {
                    if (lines) {
                        const std::string want = m.line(0);
                        ASSERT_EQ(dos_read_line(&f, &line, 0), want.empty() ? 0 : 1);
                        ASSERT_EQ(line, want);
                        if (want.empty()) break;
                    } else {
                        const int c = m.getc();
                        ASSERT_EQ(dos_getc(&f), c);
                        if (c == EOF) break;
                    }
                    ASSERT_EQ(dos_tell(&f), static_cast<long>(m.pos));
                }
                dos_close(&f);
            }
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
