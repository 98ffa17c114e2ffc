#pragma once
// Builds the catalogue of a content folder: every file under it becomes an entry named after
// its file name without extension ("config/DataConfig.json" → "DataConfig"), typed by its
// extension, with its size and SHA-256. Two files with the same name are an error.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentCatalog.h"

namespace engine {

class CatalogBuilder {
public:
    // Labels every entry carries ("Source": the group the content update keeps current).
    static inline const std::vector<std::string> kDefaultLabels = {"Source", "Local"};

    // None (with the reasons in `errors`) when the folder cannot be catalogued.
    static std::optional<ContentCatalog> Build(const std::filesystem::path& root, std::string version,
                                               std::vector<std::string>& errors);
    // The name and type a file gets.
    static std::string NameOf(const std::filesystem::path& relative);
    static std::string TypeOf(const std::filesystem::path& relative);
};

}  // namespace engine
