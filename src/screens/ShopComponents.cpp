#include "src/screens/ScreenWindowsComponents.h"

namespace ZemraGame {

void RegisterShopComponents() {}

}  // namespace ZemraGame
