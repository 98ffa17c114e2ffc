#include "src/screens/ScreenWindowsComponents.h"

namespace ZemraGame {

void RegisterSettingsComponents() {}

}  // namespace ZemraGame
