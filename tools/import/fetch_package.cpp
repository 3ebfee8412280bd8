// Fetching kstars-data: "apt-get download kstars-data" in a fresh directory
// of the cache, then "dpkg-deb -x" of the .deb into the cache. Both run with
// fork and execvp on an argument vector; nothing goes through a shell.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/import/zeda_import.h"

namespace fs = std::filesystem;

// Runs outside programs and uses them to provide an unpacked package tree in the cache.
// fetch_package first looks for a tree that already holds the star file and stops there if it
// finds one; otherwise it takes a .deb from the cache or downloads one, then unpacks it. Both
// programs go through run_program, which waits for the child and returns its exit code, or -1 with
// *error set when it could not be started or was killed by a signal. Downloading and unpacking
// happen under temporary names, and results are renamed into place only afterwards.
int run_program(const std::vector<std::string>& argv, const std::string& workDir, std::string* error) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    // execvp wants char* pointers. They point into the strings of argv, which outlive the call,
    // and the list must end with a null pointer.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The child reports a failed chdir or exec through this pipe; a
    // successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *error = "cannot start " + argv[0] + " (" + std::strerror(errno) + ")";
        return -1;
    }
    // Text still buffered here would otherwise appear after the child's own output, for instance
    // when stdout goes to a file.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
        *error = "cannot start " + argv[0] + " (" + std::strerror(errno) + ")";
        close(report[0]);
        close(report[1]);
        return -1;
    }
    if (child == 0) {
        close(report[0]);
        // The first number says which step failed, 1 for chdir and 2 for exec; the second is
        // errno. execvp returns only on failure, so reaching the write means that the program
        // never ran.
        int failure[2] = {0, 0};
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) {
            failure[0] = 1;
        } else {
            execvp(args[0], args.data());
            failure[0] = 2;
        }
        failure[1] = errno;
        ssize_t ignored = write(report[1], failure, sizeof failure);
        (void)ignored;
        // _exit skips the exit handlers and stdio buffers the child inherited from the parent. The
        // 127 is not what tells the parent of the failure: a program may itself exit with 127, and
        // only the pipe separates the two.
        _exit(127);
    }
    // The parent must drop its own write end before reading. While it stayed open, the read would
    // not see the end of the pipe after a successful exec and would wait forever.
    close(report[1]);
    int failure[2] = {0, 0};
    ssize_t got;
    do {
        got = read(report[0], failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    int status = 0;
    // The child is waited for even when the pipe has already reported a failure, so that no zombie
    // process is left.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            *error = "lost " + argv[0] + " (" + std::strerror(errno) + ")";
            return -1;
        }
    }
    if (got == static_cast<ssize_t>(sizeof failure)) {
        *error = failure[0] == 1 ? "cannot enter " + workDir + " (" + std::strerror(failure[1]) + ")"
                                 : "cannot run " + argv[0] + " (" + std::strerror(failure[1]) + ")";
        return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    *error = argv[0] + " was stopped by signal " + std::to_string(WTERMSIG(status));
    return -1;
}

namespace {

bool has_stars(const fs::path& tree) {
    std::error_code ec;
    return fs::is_regular_file(tree / "usr" / "share" / "kstars" / "stars.dat", ec);
}

// The newest kstars-data_*.deb in dir (names sort by version well enough
// for one package), or an empty path.
fs::path find_deb(const fs::path& dir) {
    fs::path best;
    std::error_code ec;
    // A directory that is missing or cannot be read sets ec, which ends the loop and gives the
    // empty path, the same as finding nothing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind("kstars-data_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".deb" &&
            (best.empty() || name > best.filename().string()))
            best = it->path();
    }
    return best;
}

}  // namespace

int fetch_package(const std::string& cacheDir, std::string* tree, std::string* debFile, std::string* error) {
    std::error_code ec;
    fs::path cache(cacheDir);
    fs::path unpacked = cache / "tree";
    // Looked up before the tree is tested, so that the name of the package can also be reported
    // when its unpacked tree is reused. It stays empty if the .deb is gone.
    fs::path deb = find_deb(cache);
    if (has_stars(unpacked)) {
        *tree = unpacked.string();
        *debFile = deb.empty() ? std::string() : deb.filename().string();
        std::printf("zeda-import: using the package unpacked in %s\n", tree->c_str());
        return 1;
    }
    fs::create_directories(cache, ec);
    if (ec) {
        *error = cacheDir + ": cannot create the cache directory (" + ec.message() + ")";
        return -1;
    }
    if (deb.empty()) {
        // A fresh directory of our own (mkdtemp): nothing planted in the
        // cache under a guessable name is used or followed.
        std::string pattern = (cache / "download-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) == nullptr) {
            *error = pattern + ": cannot be created (" + std::strerror(errno) + ")";
            return -1;
        }
        fs::path download = name.data();
        std::printf("zeda-import: apt-get download kstars-data (in %s)\n", cache.c_str());
        // As root apt-get would warn that its sandbox user cannot reach the
        // download directory; it downloads unsandboxed anyway, so say it.
        std::vector<std::string> argv{"apt-get", "download", "kstars-data"};
        if (geteuid() == 0) {
            argv.emplace_back("-o");
            argv.emplace_back("APT::Sandbox::User=root");
        }
        int code = run_program(argv, download.string(), error);
        fs::path fetched = code == 0 ? find_deb(download) : fs::path();
        // The rename has its own error code because the cleanup after it writes to ec and would
        // wipe out the result.
        std::error_code moved;
        if (!fetched.empty()) fs::rename(fetched, cache / fetched.filename(), moved);
        // The download directory goes whatever the outcome; a fetched .deb has been moved into the
        // cache by then.
        fs::remove_all(download, ec);
        // Below zero run_program has already filled *error, so the text is extended; a plain exit
        // code leaves it to be written here.
        if (code < 0) {
            *error += "; the package kstars-data cannot be fetched";
            return -1;
        }
        if (code != 0) {
            *error = "apt-get download kstars-data failed (exit code " + std::to_string(code) +
                     "): no network, or no package kstars-data in the apt sources (try apt-get update)";
            return -1;
        }
        if (fetched.empty() || moved) {
            *error = "apt-get download kstars-data left no kstars-data .deb in " + cache.string();
            return -1;
        }
        deb = cache / fetched.filename();
    }
    // Unpacking goes to a side directory first. An interrupted run then leaves only
    // "tree.partial", never a half-filled "tree" that the next run could take for complete.
    fs::path partial = cache / "tree.partial";
    fs::remove_all(partial, ec);
    int code = run_program({"dpkg-deb", "-x", deb.string(), partial.string()}, cacheDir, error);
    if (code != 0 || !has_stars(partial)) {
        if (code >= 0)
            *error = deb.string() + ": cannot be unpacked, or holds no usr/share/kstars/stars.dat (dpkg-deb exit code " +
                     std::to_string(code) + "); remove it to fetch it again";
        fs::remove_all(partial, ec);
        return -1;
    }
    // A rename cannot replace a directory that has entries, so an old tree without the star file
    // has to go first.
    fs::remove_all(unpacked, ec);
    fs::rename(partial, unpacked, ec);
    if (ec) {
        *error = unpacked.string() + ": cannot be created (" + ec.message() + ")";
        return -1;
    }
    *tree = unpacked.string();
    *debFile = deb.filename().string();
    return 1;
}
