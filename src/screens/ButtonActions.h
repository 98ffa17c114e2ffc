#pragma once
// Wiring of window buttons.
#include <functional>

namespace engine {
class Button;
}

namespace ZemraGame {

// Makes `action` the one click listener of `button` (earlier listeners removed); nothing for none.
void SetClickAction(engine::Button* button, std::function<void()> action);

}  // namespace ZemraGame
