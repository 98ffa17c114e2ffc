#pragma once
// Finding a window's buttons the way a player meets them: by name among the shown objects, and
// pressable only once no canvas group above holds them back (a window still animating in).
#include <string_view>

namespace engine {
class GameObject;
}

namespace ZemraGame {

// The first shown object named `name` under `root` (depth first), or null.
engine::GameObject* FindShownByName(engine::GameObject* root, std::string_view name);
// Whether a press on `object` would reach it now: its button (if any) is interactable and the
// canvas groups above let interaction and raycasts through.
bool IsPressableNow(const engine::GameObject& object);

}  // namespace ZemraGame
