// Replay driver for the fuzz targets in the normal build: runs the target on
// every seed of a corpus directory, then on a fixed number of pseudo-random
// altered copies of those inputs (bit flips, byte changes, inserts, deletes,
// truncations, duplications and splices). The generator has a fixed seed, so
// every run tries the same inputs. No timing, no coverage feedback: this is
// a regression run, the libFuzzer build (ZEDA_FUZZ) does the searching.
//
//   fuzz_replay_NAME CORPUS_DIR [VARIANTS]   corpus files, then VARIANTS altered copies (3000)
//   fuzz_replay_NAME FILE...                  each file once (a crash input)
//
// When a sanitizer, a failed check or a crash stops the run, the input that
// stopped it is written to "fuzz-failure-<label>" in the directory the driver
// was started in.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Present in a sanitizer build only.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

constexpr size_t kMaxInputBytes = 1 << 16;

// splitmix64: small, fixed, the same on every host.
struct Prng {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(next() % n); }
};

std::string g_startDir;
std::string g_currentLabel;
Bytes g_current;

// Writes the input being run when the process is stopped.
void save_current_input() {
    static int saved = 0;
    if (saved++ > 0) return;
    const std::string path = g_startDir + "/fuzz-failure-" + g_currentLabel;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!g_current.empty()) std::fwrite(g_current.data(), 1, g_current.size(), f);
        std::fclose(f);
        std::fprintf(stderr, "replay: input %s written to %s\n", g_currentLabel.c_str(), path.c_str());
    }
}

// A failed check aborts; a plain build may crash outright.
void on_signal(int sig) {
    save_current_input();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void run(const Bytes& input, const std::string& label) {
    g_current = input;
    g_currentLabel = label;
    LLVMFuzzerTestOneInput(g_current.data(), g_current.size());
}

bool read_file(const std::string& path, Bytes* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out->clear();
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out->insert(out->end(), buffer, buffer + n);
    std::fclose(f);
    return true;
}

bool is_directory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The regular files of dir in name order, so every run sees them alike.
std::vector<std::string> files_in(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string path = dir + "/" + name;
            struct stat st;
            if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(path);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Bytes that parsers of text lines and records treat specially.
uint8_t interesting_byte(Prng& r) {
    static const uint8_t kBytes[] = {0x00, 0xFF, 0x7F, 0x80, 0x1A, '\r', '\n', ' ', '\t', '-', '+', '.',
                                     '0',  '9',  'e',  'n',  'i',  ';',  '=',  ',', '"', '[', ']', '{', '}'};
    return kBytes[r.below(sizeof kBytes)];
}

// One edit of the input; other is a second seed for splices.
void mutate_once(Bytes* b, const Bytes& other, Prng& r) {
    switch (r.below(10)) {
    case 0:  // flip a bit
        if (!b->empty()) (*b)[r.below(b->size())] ^= static_cast<uint8_t>(1u << r.below(8));
        break;
    case 1:  // any byte
        if (!b->empty()) (*b)[r.below(b->size())] = static_cast<uint8_t>(r.next());
        break;
    case 2:  // a byte parsers care about
        if (!b->empty()) (*b)[r.below(b->size())] = interesting_byte(r);
        break;
    case 3: {  // insert a few bytes
        const size_t at = r.below(b->size() + 1);
        const size_t n = 1 + r.below(8);
        for (size_t k = 0; k < n; ++k)
            b->insert(b->begin() + static_cast<long>(at), r.below(2) ? interesting_byte(r) : static_cast<uint8_t>(r.next()));
        break;
    }
    case 4: {  // delete a run
        if (b->empty()) break;
        const size_t at = r.below(b->size());
        const size_t n = 1 + r.below(std::min<size_t>(b->size() - at, 64));
        b->erase(b->begin() + static_cast<long>(at), b->begin() + static_cast<long>(at + n));
        break;
    }
    case 5:  // truncate
        b->resize(r.below(b->size() + 1));
        break;
    case 6: {  // duplicate a run in place
        if (b->empty()) break;
        const size_t at = r.below(b->size());
        const size_t n = 1 + r.below(std::min<size_t>(b->size() - at, 256));
        const Bytes run(b->begin() + static_cast<long>(at), b->begin() + static_cast<long>(at + n));
        b->insert(b->begin() + static_cast<long>(r.below(b->size() + 1)), run.begin(), run.end());
        break;
    }
    case 7: {  // splice: our head, the other seed's tail
        const size_t head = r.below(b->size() + 1);
        const size_t tail = r.below(other.size() + 1);
        b->resize(head);
        b->insert(b->end(), other.begin() + static_cast<long>(tail), other.end());
        break;
    }
    case 8: {  // insert a run of the other seed
        if (other.empty()) break;
        const size_t from = r.below(other.size());
        const size_t n = 1 + r.below(std::min<size_t>(other.size() - from, 256));
        b->insert(b->begin() + static_cast<long>(r.below(b->size() + 1)), other.begin() + static_cast<long>(from),
                  other.begin() + static_cast<long>(from + n));
        break;
    }
    default: {  // a digit run longer than any field
        const size_t at = r.below(b->size() + 1);
        const Bytes digits(1 + r.below(40), static_cast<uint8_t>('0' + r.below(10)));
        b->insert(b->begin() + static_cast<long>(at), digits.begin(), digits.end());
        break;
    }
    }
    if (b->size() > kMaxInputBytes) b->resize(kMaxInputBytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [VARIANTS] | %s FILE...\n", argv[0], argv[0]);
        return 2;
    }
    char cwd[4096];
    g_startDir = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(save_current_input);
    std::signal(SIGABRT, on_signal);
    std::signal(SIGSEGV, on_signal);

    if (!is_directory(argv[1])) {
        for (int i = 1; i < argc; ++i) {
            Bytes input;
            if (!read_file(argv[i], &input)) {
                std::fprintf(stderr, "replay: cannot read %s\n", argv[i]);
                return 2;
            }
            run(input, std::to_string(i));
        }
        std::fprintf(stderr, "replay: %d file(s) run\n", argc - 1);
        return 0;
    }

    const long variants = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 3000;
    std::vector<Bytes> seeds;
    for (const std::string& path : files_in(argv[1])) {
        Bytes input;
        if (read_file(path, &input)) seeds.push_back(input);
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "replay: no seeds in %s\n", argv[1]);
        return 2;
    }
    for (size_t i = 0; i < seeds.size(); ++i) run(seeds[i], "seed-" + std::to_string(i));

    Prng r{20240101};
    for (long m = 0; m < variants; ++m) {
        Bytes input = seeds[r.below(seeds.size())];
        const Bytes& other = seeds[r.below(seeds.size())];
        const size_t edits = 1 + r.below(r.below(2) ? 3 : 12);
        for (size_t k = 0; k < edits; ++k) mutate_once(&input, other, r);
        run(input, "variant-" + std::to_string(m));
    }
    std::fprintf(stderr, "replay: %zu corpus files and %ld variants run\n", seeds.size(), variants);
    return 0;
}
