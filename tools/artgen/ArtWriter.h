#pragma once
// Writes every catalogue picture into a folder as "<name>.png" and the folder's README.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace artgen {

struct WriteReport {
    int written = 0;
    int kept = 0;
    int failed = 0;
    std::uintmax_t bytes = 0;  // total size of the pictures in the folder afterwards
};

class ArtWriter {
public:
    // `keep` leaves pictures that already exist alone, so hand-made replacements survive. Only
    // names starting with `prefix` are painted (all when empty); the README always lists all.
    // One line per picture goes to `progress` when given.
    static WriteReport WriteAll(const std::filesystem::path& folder, bool keep,
                                const std::string& prefix = "", std::FILE* progress = nullptr);
    // README text: every file, its size and where it is used.
    static std::string Readme(const std::filesystem::path& folder);
};

}  // namespace artgen
