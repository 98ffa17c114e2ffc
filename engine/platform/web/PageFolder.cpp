#include "engine/platform/PageFolder.h"

#include <emscripten/emscripten.h>

namespace engine::PageFolder {

std::string Address() {
    // Only a page served over http(s) has a folder the game's requests can reach.
    const char* folder = emscripten_run_script_string(
        "/^https?:$/.test(location.protocol) ? location.href.split(/[?#]/)[0].replace(/[^/]*$/, '') : ''");
    return folder != nullptr ? folder : "";
}

}  // namespace engine::PageFolder
