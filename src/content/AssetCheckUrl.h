#pragma once
// The content server address of this build, set once by the game manager at start-up; the
// content system's remote location reads it.
#include <string>

namespace ZemraGame {

class AssetCheckUrl {
public:
    static inline std::string assetCheckURL;
    // Ignores an empty address; logs the one it keeps.
    static void SetUrl(const std::string& _url);
};

}  // namespace ZemraGame
