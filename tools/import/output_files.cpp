// Output files are all replaced or none is. Each new file is written to a
// temporary of its own (created with mkstemp, so no planted name or link is
// ever followed); then every file it replaces is moved aside to a backup
// (also a fresh mkstemp name) and the new files are renamed into place. When
// any step fails, what was placed is removed and the backups go back, so the
// directory holds exactly the previous files again.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/import/zeda_import.h"

namespace {

namespace fs = std::filesystem;

// A new empty file "dir/.NAME.XXXXXX.what" that did not exist before; its
// path in *path and an open descriptor, or -1 with errno set.
int create_unique(const fs::path& dir, const std::string& name, const char* what, std::string* path) {
    std::string pattern = (dir / ("." + name + "." + what + ".XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = mkstemp(buffer.data());
    if (fd >= 0) *path = buffer.data();
    return fd;
}

bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The mode a plain new file gets under the current umask.
mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

std::string reason() { return std::strerror(errno); }

}  // namespace

int write_output_files(const std::string& dir, const std::vector<OutputFile>& files, std::string* error) {
    std::error_code ec;
    bool created = !fs::exists(dir, ec);
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        *error = dir + ": cannot create the output directory (" + ec.message() + ")";
        return -1;
    }
    const fs::path root(dir);
    const mode_t mode = new_file_mode();
    std::vector<std::string> temporaries(files.size()), backups(files.size());
    std::vector<bool> placed(files.size(), false), movedAside(files.size(), false);

    // Undoes everything and says what the directory holds now.
    auto give_up = [&](const std::string& message) {
        bool restored = true;
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string target = (root / files[i].name).string();
            if (placed[i] && !movedAside[i] && std::remove(target.c_str()) != 0) restored = false;
            if (movedAside[i] && std::rename(backups[i].c_str(), target.c_str()) != 0) restored = false;
        }
        for (size_t i = 0; i < files.size(); ++i) {
            if (!temporaries[i].empty() && !placed[i]) std::remove(temporaries[i].c_str());
            if (!backups[i].empty() && !(movedAside[i] && !restored)) std::remove(backups[i].c_str());
        }
        if (created) fs::remove(root, ec);  // only when still empty
        if (restored) {
            *error = message + "; nothing in " + dir + " was changed";
        } else {
            *error = message + "; " + dir + " could not be put back as it was: it holds some of the new files," +
                     " and the previous ones not put back are kept beside them as .NAME.previous.* files";
        }
        return -1;
    };

    for (size_t i = 0; i < files.size(); ++i) {
        const int fd = create_unique(root, files[i].name, "new", &temporaries[i]);
        if (fd < 0) return give_up((root / files[i].name).string() + ": cannot be written (" + reason() + ")");
        const bool written = write_all(fd, files[i].bytes) && fchmod(fd, mode) == 0;
        const std::string why = written ? std::string() : reason();
        if (::close(fd) != 0 || !written)
            return give_up(temporaries[i] + ": cannot be written" + (why.empty() ? "" : " (" + why + ")"));
    }
    // The files replaced are moved aside first: a backup name is a fresh empty
    // file, so only a file (never a directory) can be renamed onto it.
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string target = (root / files[i].name).string();
        struct stat st {};
        if (lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            return give_up(target + ": cannot be replaced (" + reason() + ")");
        }
        const int fd = create_unique(root, files[i].name, "previous", &backups[i]);
        if (fd < 0) return give_up(target + ": cannot be replaced (" + reason() + ")");
        ::close(fd);
        if (std::rename(target.c_str(), backups[i].c_str()) != 0)
            return give_up(target + ": cannot be replaced (" + reason() + ")");
        movedAside[i] = true;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string target = (root / files[i].name).string();
        if (std::rename(temporaries[i].c_str(), target.c_str()) != 0)
            return give_up(target + ": cannot be replaced (" + reason() + ")");
        placed[i] = true;
    }
    for (size_t i = 0; i < files.size(); ++i)
        if (!backups[i].empty()) std::remove(backups[i].c_str());
    return 1;
}
