/*
 * Picks the content folder by trying candidates in order; the build's own folder and those found
 * above the executable must hold catalog.json to count.
 */
#include "src/app/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace ZemraGame {

namespace fs = std::filesystem;

fs::path FindAssetsFolder() {
    std::error_code ec;
    auto usable = [&](const fs::path& p) { return fs::is_regular_file(p / "catalog.json", ec); };
    // The override is returned as given, without looking for catalog.json in it.
    if (const char* env = std::getenv("ZR_ASSETS"); env != nullptr && *env != '\0') return env;
#ifdef ZR_SOURCE_ASSETS
    if (usable(ZR_SOURCE_ASSETS)) return ZR_SOURCE_ASSETS;
#endif
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder towards the root, so a binary in /a/b/bin can find
        // /a/assets.
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path())
            if (usable(dir / "assets")) return dir / "assets";
    }
    return "assets";
}

}  // namespace ZemraGame
