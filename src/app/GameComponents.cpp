/*
 * Hands the component types of the engine and then of the game's modules to registration, one call
 * per module; a module added later needs its own call here before templates can name its
 * components.
 */
#include "src/app/GameComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "src/app/AppComponents.h"
#include "src/config/ConfigComponents.h"
#include "src/screens/ScreensComponents.h"
#include "src/shooting/ShootingComponents.h"
#include "src/ui/UIComponents.h"

namespace ZemraGame {

void RegisterGameComponents() {
    engine::RegisterGraphicComponents();
    engine::RegisterInputComponents();
    engine::RegisterAnimComponents();
    RegisterConfigComponents();
    RegisterUIComponents();
    RegisterAppComponents();
    Games::RegisterShootingComponents();
    RegisterScreensComponents();
}

}  // namespace ZemraGame
