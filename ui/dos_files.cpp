// DOS paths and text-mode reading on a POSIX host.
#include "ui/dos_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kCtrlZ = 0x1A;

std::string join_path(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool path_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of dir whose name equals name without regard to case; the first
// in byte order when there are several. Empty when none.
std::string match_ignoring_case(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return std::string();
    std::string best;
    while (const dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (::strcasecmp(e->d_name, name.c_str()) != 0) continue;
        if (best.empty() || std::strcmp(e->d_name, best.c_str()) < 0) best = e->d_name;
    }
    ::closedir(d);
    return best;
}

}  // namespace

// A component that exists as written is taken as it is; otherwise the
// directory is searched without regard to case. Once a component is not found
// at all, the rest is kept as written (a file about to be created).
std::string dos_map_path(const std::string& dosPath) {
    if (dosPath.empty()) return std::string();
    std::string p = dosPath;
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') p.erase(0, 2);
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.empty()) return ".";
    const bool absolute = p[0] == '/';
    const bool trailingSlash = p.size() > 1 && p.back() == '/';

    std::vector<std::string> parts;
    std::string part;
    for (char c : p) {
        if (c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(part);

    std::string out = absolute ? "/" : "";
    bool searching = true;
    for (const std::string& name : parts) {
        std::string next = join_path(out, name);
        if (searching && !path_exists(next)) {
            const std::string found = match_ignoring_case(out, name);
            if (found.empty())
                searching = false;
            else
                next = join_path(out, found);
        }
        out = next;
    }
    if (out.empty()) return ".";
    if (trailingSlash && out.back() != '/') out.push_back('/');
    return out;
}

namespace {

constexpr size_t kBlockBytes = 64 * 1024;

void drop_block(DosFile* f, long at) {
    f->next = 0;
    f->filled = 0;
    f->blockStart = at;
}

// Moves what is left to the front of the block and reads on behind it;
// false when nothing more could be read.
bool refill(DosFile* f) {
    if (f->next > 0) {
        const size_t left = f->filled - f->next;
        if (left > 0) std::memmove(f->block.data(), f->block.data() + f->next, left);
        f->blockStart += static_cast<long>(f->next);
        f->filled = left;
        f->next = 0;
    }
    if (f->block.size() < kBlockBytes) f->block.resize(kBlockBytes);
    if (f->filled == f->block.size()) return true;
    const size_t n = std::fread(f->block.data() + f->filled, 1, f->block.size() - f->filled, f->fp);
    f->filled += n;
    return n > 0;
}

int next_byte(DosFile* f) {
    if (f->next == f->filled && !refill(f)) return EOF;
    return static_cast<unsigned char>(f->block[f->next++]);
}

}  // namespace

int dos_open(DosFile* f, const std::string& dosPath, const char* mode) {
    f->fp = nullptr;
    f->atEnd = 0;
    drop_block(f, 0);
    f->textMode = std::strchr(mode, 'b') ? 0 : 1;
    const std::string path = dos_map_path(dosPath);
    if (path.empty()) return 0;
    f->fp = std::fopen(path.c_str(), mode);
    return f->fp ? 1 : 0;
}

void dos_close(DosFile* f) {
    if (f->fp) std::fclose(f->fp);
    f->fp = nullptr;
    f->atEnd = 0;
    drop_block(f, 0);
    std::vector<char>().swap(f->block);
}

// Text mode: CR LF comes out as LF (a lone CR stays), Ctrl-Z ends the file.
int dos_getc(DosFile* f) {
    if (!f->fp) return EOF;
    if (!f->textMode) return next_byte(f);
    if (f->atEnd) return EOF;
    const int c = next_byte(f);
    if (c == EOF || c == kCtrlZ) {
        f->atEnd = 1;
        return EOF;
    }
    if (c == '\r') {
        if (f->next == f->filled) refill(f);
        if (f->next < f->filled && f->block[f->next] == '\n') {
            ++f->next;
            return '\n';
        }
    }
    return c;
}

// maxChars below 2 would read nothing forever (fgets with n = 1); it means
// "no limit" here. The line is taken from the block a run at a time: up to
// the line end, a CR or a Ctrl-Z, whichever comes first.
int dos_read_line(DosFile* f, std::string* line, int maxChars) {
    line->clear();
    if (!f->fp) return 0;
    size_t room = maxChars > 1 ? static_cast<size_t>(maxChars - 1) : SIZE_MAX;
    while (room > 0) {
        if (f->textMode && f->atEnd) break;
        if (f->next == f->filled && !refill(f)) {
            if (f->textMode) f->atEnd = 1;
            break;
        }
        const char* from = f->block.data() + f->next;
        size_t n = std::min(f->filled - f->next, room);
        const char* lf = static_cast<const char*>(std::memchr(from, '\n', n));
        if (lf != nullptr) n = static_cast<size_t>(lf - from) + 1;
        if (!f->textMode) {
            line->append(from, n);
            f->next += n;
            room -= n;
            if (lf != nullptr) break;
            continue;
        }
        const char* cr = static_cast<const char*>(std::memchr(from, '\r', n));
        const char* z = static_cast<const char*>(std::memchr(from, kCtrlZ, cr != nullptr ? static_cast<size_t>(cr - from) : n));
        if (z != nullptr) {
            line->append(from, static_cast<size_t>(z - from));
            f->next += static_cast<size_t>(z - from) + 1;
            f->atEnd = 1;
            break;
        }
        if (cr == nullptr) {
            line->append(from, n);
            f->next += n;
            room -= n;
            if (lf != nullptr) break;
            continue;
        }
        if (lf != nullptr && cr + 1 == lf) {
            // The usual DOS line: CR LF at its end, read as one LF.
            line->append(from, n - 1);
            line->back() = '\n';
            f->next += n;
            break;
        }
        // Up to the CR, then the CR itself as dos_getc gives it.
        const size_t plain = static_cast<size_t>(cr - from);
        line->append(from, plain);
        f->next += plain;
        room -= plain;
        if (room == 0) break;
        const int c = dos_getc(f);
        line->push_back(static_cast<char>(c));
        --room;
        if (c == '\n') break;
    }
    return line->empty() ? 0 : 1;
}

long dos_read(DosFile* f, void* buf, long bytes) {
    if (!f->fp || bytes <= 0) return 0;
    char* to = static_cast<char*>(buf);
    size_t want = static_cast<size_t>(bytes);
    size_t got = 0;
    // What the block holds first, then straight from the file.
    const size_t held = std::min(f->filled - f->next, want);
    if (held > 0) {
        std::memcpy(to, f->block.data() + f->next, held);
        f->next += held;
        got = held;
    }
    if (got < want) {
        if (want - got >= kBlockBytes) {
            const long at = f->blockStart + static_cast<long>(f->filled);
            const size_t n = std::fread(to + got, 1, want - got, f->fp);
            got += n;
            drop_block(f, at + static_cast<long>(n));
        } else {
            while (got < want && refill(f)) {
                const size_t n = std::min(f->filled - f->next, want - got);
                std::memcpy(to + got, f->block.data() + f->next, n);
                f->next += n;
                got += n;
            }
        }
    }
    return static_cast<long>(got);
}

int dos_seek(DosFile* f, long offset) {
    if (!f->fp) return 0;
    // Within what the block holds, the file itself need not move.
    if (f->filled > 0 && offset >= f->blockStart && offset <= f->blockStart + static_cast<long>(f->filled)) {
        f->next = static_cast<size_t>(offset - f->blockStart);
        f->atEnd = 0;
        return 1;
    }
    if (std::fseek(f->fp, offset, SEEK_SET) != 0) return 0;
    drop_block(f, offset);
    f->atEnd = 0;
    return 1;
}

// With nothing read ahead the file's own position holds (a file written
// through fp, or just positioned).
long dos_tell(DosFile* f) {
    if (!f->fp) return -1;
    if (f->filled == 0) return std::ftell(f->fp);
    return f->blockStart + static_cast<long>(f->next);
}
