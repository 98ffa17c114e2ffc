/*
 * Gives a button a single click action, so wiring it again replaces the action instead of adding
 * another.
 */
#include "src/screens/ButtonActions.h"

#include <utility>

#include "engine/ui/Button.h"

namespace ZemraGame {

void SetClickAction(engine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace ZemraGame
