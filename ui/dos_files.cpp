// DOS paths and text-mode reading on a POSIX host.
#include "ui/dos_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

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

int dos_open(DosFile* f, const std::string& dosPath, const char* mode) {
    f->fp = nullptr;
    f->atEnd = 0;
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
}

// Text mode: CR LF comes out as LF (a lone CR stays), Ctrl-Z ends the file.
int dos_getc(DosFile* f) {
    if (!f->fp) return EOF;
    if (!f->textMode) return getc_unlocked(f->fp);
    if (f->atEnd) return EOF;
    const int c = getc_unlocked(f->fp);
    if (c == EOF || c == kCtrlZ) {
        f->atEnd = 1;
        return EOF;
    }
    if (c == '\r') {
        const int next = getc_unlocked(f->fp);
        if (next == '\n') return '\n';
        if (next != EOF) std::ungetc(next, f->fp);
    }
    return c;
}

// maxChars below 2 would read nothing forever (fgets with n = 1); it means
// "no limit" here.
int dos_read_line(DosFile* f, std::string* line, int maxChars) {
    line->clear();
    if (!f->fp) return 0;
    const std::size_t limit = maxChars > 1 ? static_cast<std::size_t>(maxChars - 1) : SIZE_MAX;
    while (line->size() < limit) {
        const int c = dos_getc(f);
        if (c == EOF) break;
        line->push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    return line->empty() ? 0 : 1;
}

long dos_read(DosFile* f, void* buf, long bytes) {
    if (!f->fp || bytes <= 0) return 0;
    return static_cast<long>(std::fread(buf, 1, static_cast<std::size_t>(bytes), f->fp));
}

int dos_seek(DosFile* f, long offset) {
    if (!f->fp || std::fseek(f->fp, offset, SEEK_SET) != 0) return 0;
    f->atEnd = 0;
    return 1;
}

long dos_tell(DosFile* f) { return f->fp ? std::ftell(f->fp) : -1; }
