#include "engine/net/NetworkReachability.h"

#include <emscripten/emscripten.h>

// The page has no interfaces to look at; the browser says whether it is on a network at all.
// clang-format off
EM_JS(int, zr_browser_online, (), { return navigator.onLine ? 1 : 0; });
// clang-format on

namespace engine {

NetworkReachability GetNetworkReachability() {
    return zr_browser_online() != 0 ? NetworkReachability::ReachableViaLocalAreaNetwork
                                    : NetworkReachability::NotReachable;
}

}  // namespace engine
