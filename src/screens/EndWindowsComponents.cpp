#include "src/screens/ScreenWindowsComponents.h"

namespace ZemraGame {

void RegisterEndWindowsComponents() {}

}  // namespace ZemraGame
