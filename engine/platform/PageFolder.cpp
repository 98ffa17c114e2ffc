/*
 * A build without a web page: the address is empty.
 */
#include "engine/platform/PageFolder.h"

namespace engine::PageFolder {

std::string Address() {
    return {};
}

}  // namespace engine::PageFolder
