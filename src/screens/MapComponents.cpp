#include "src/screens/ScreenWindowsComponents.h"

namespace ZemraGame {

void RegisterMapComponents() {}

}  // namespace ZemraGame
