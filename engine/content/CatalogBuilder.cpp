/*
 * Turns a folder of files into a catalogue: it collects the relative paths, sorts them, then reads
 * and hashes each file and adds its entry. A bad file is noted in the caller's list and the loop
 * goes on, so one run reports such files together, but any note means that no catalogue comes
 * back.
 */
#include "engine/content/CatalogBuilder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/content/Sha256.h"

namespace engine {

namespace fs = std::filesystem;

std::string CatalogBuilder::NameOf(const fs::path& relative) {
    return relative.stem().string();
}

// "prefabs/Enemy.JSON" gives "prefab", "prefabs/icon.png" gives "png" and "ui/prefabs/a.json"
// gives "json", since only the first folder counts. A file without an extension gets an empty
// type.
std::string CatalogBuilder::TypeOf(const fs::path& relative) {
    std::string ext = relative.extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto first = relative.begin();
    if (ext == "json" && first != relative.end() && *first == "prefabs") return "prefab";
    return ext;
}

std::optional<ContentCatalog> CatalogBuilder::Build(const fs::path& root, std::string version,
                                                    std::vector<std::string>& errors) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        errors.push_back("not a folder: " + root.string());
        return std::nullopt;
    }
    // Sorted by path so the catalogue is the same on every machine.
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path rel = fs::relative(it->path(), root);
        std::string name = rel.filename().string();
        if (name == "catalog.json" || name == "README.md" || name.front() == '.') continue;
        files.push_back(rel);
    }
    std::sort(files.begin(), files.end());

    ContentCatalog catalog;
    catalog.SetVersion(std::move(version));
    std::map<std::string, std::string> seen;
    for (const auto& rel : files) {
        // Forward slashes on every platform, because the check below refuses backslashes.
        const std::string file = rel.generic_string();
        if (!ContentCatalog::IsSafeRelativePath(file)) {
            errors.push_back("unsafe file name: " + file);
            continue;
        }
        std::ifstream in(root / rel, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CatalogEntry entry;
        entry.name = NameOf(rel);
        entry.file = file;
        entry.bytes = bytes.size();
        entry.sha256 = Sha256Hex(bytes);
        entry.type = TypeOf(rel);
        entry.labels = kDefaultLabels;
        // "items/Icon.png" and "ui/Icon.png" both give "Icon": the first in path order keeps the
        // name and the second is reported. Put alone would silently replace the entry.
        if (auto [it, fresh] = seen.emplace(entry.name, file); !fresh) {
            errors.push_back("two files named \"" + entry.name + "\": " + it->second + " and " + file);
            continue;
        }
        catalog.Put(std::move(entry));
    }
    // Anything already in `errors` before the call counts too, so pass an empty list.
    if (!errors.empty()) return std::nullopt;
    return catalog;
}

}  // namespace engine
