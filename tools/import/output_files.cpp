// Output files go to temporary names first and are renamed into place only
// when every one of them has been written, so a failed run leaves the
// previous data as it was.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/import/zeda_import.h"

int write_output_files(const std::string& dir, const std::vector<OutputFile>& files, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool created = !fs::exists(dir, ec);
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        *error = dir + ": cannot create the output directory (" + ec.message() + ")";
        return -1;
    }
    std::vector<fs::path> temporaries;
    auto give_up = [&](const std::string& message) {
        for (const fs::path& path : temporaries) fs::remove(path, ec);
        if (created) fs::remove(dir, ec);   // only when still empty
        *error = message;
        return -1;
    };
    std::string suffix = ".zeda-import-" + std::to_string(getpid()) + ".tmp";
    for (const OutputFile& file : files) {
        fs::path temporary = fs::path(dir) / ("." + file.name + suffix);
        temporaries.push_back(temporary);
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        if (!out) return give_up(temporary.string() + ": cannot be written");
    }
    for (size_t i = 0; i < files.size(); ++i) {
        fs::rename(temporaries[i], fs::path(dir) / files[i].name, ec);
        if (ec) {
            std::string message = (fs::path(dir) / files[i].name).string() + ": cannot be replaced (" + ec.message() + ")";
            temporaries.erase(temporaries.begin(), temporaries.begin() + static_cast<long>(i));
            created = false;
            return give_up(message);
        }
    }
    return 1;
}
