#pragma once
// Packs an assets folder with the content pack tool and serves it on a loopback server at the
// game's content address, with a remote configuration that keeps the engine log on, so the
// runs' logs tell what happened.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/LoopbackHttpServer.h"
#include "support/ScratchFolderTest.h"

namespace testsupport {

// True when the pack tool succeeded; every file under `site` is then served at its path.
inline bool ServeContentPack(const std::filesystem::path& assets, const std::filesystem::path& site,
                             LoopbackHttpServer& http) {
    namespace fs = std::filesystem;
    const fs::path address = site / "ZududaRirazev/0.1.0/Google/Release";
    const std::string pack = std::string(ZR_CONTENTPACK_EXE) + " --assets " + assets.string() + " --out " +
                             address.string() + " >/dev/null";
    if (ScratchFolderTest::Shell(pack) != 0) return false;
    fs::create_directories(address / "Config");
    std::ofstream(address / "Config" / "RiroriRudivedOvudur.json")
        << R"({"Release": {"isShowDebugLogCanvans": false, "isShowCheat": false, "isEnableDebug": true},
              "Debug": {"isShowDebugLogCanvans": false, "isShowCheat": false, "isEnableDebug": true}})";
    for (const auto& f : fs::recursive_directory_iterator(site))
        if (f.is_regular_file())
            http.Set("/" + fs::relative(f.path(), site).generic_string(),
                     {200, ScratchFolderTest::Slurp(f.path())});
    return true;
}

}  // namespace testsupport
