#pragma once
// Where the tests find the shipped content: the repository's assets/ folder, found from this
// file's own location so the tests run from any build folder.
#include <filesystem>

namespace ZemraGame::Content::Testing {

inline std::filesystem::path RepoRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}
inline std::filesystem::path ShippedDataConfig() {
    return RepoRoot() / "assets" / "config" / "DataConfig.json";
}
inline std::filesystem::path ShippedLocalization() {
    return RepoRoot() / "assets" / "config" / "LocalizationConfig.json";
}

}  // namespace ZemraGame::Content::Testing
