/*
 * Walks the system's interface list until one qualifies; a failure to read the list counts as not
 * reachable.
 */
#include "engine/net/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

NetworkReachability GetNetworkReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool any = false;
    for (ifaddrs* i = list; i != nullptr && !any; i = i->ifa_next) {
        // Entries may carry a null address; those are skipped whatever their flags.
        if (i->ifa_addr == nullptr) continue;
        const unsigned flags = i->ifa_flags;
        any = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return any ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
