#pragma once
// Draws every canvas of the loaded scenes onto a renderer, once per frame.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Renderer;

class UIDrawer {
public:
    // Sorting layers from the bottom up.
    std::vector<std::string> sortingLayers{"Default", "UI"};
    Color clearColor = Color::Black();

    // Begin, draw, optionally save the frame as a PNG, present. False only when a screenshot
    // was asked for and could not be written (the reason in `error` when given).
    bool RenderFrame(Renderer& renderer,
                     const std::optional<std::filesystem::path>& screenshot = std::nullopt,
                     std::string* error = nullptr);
    // Only the graphics, inside a frame someone else began.
    void Draw(Renderer& renderer);
    // What would be drawn, in order.
    std::vector<DrawItem> Collect() const;
};

}  // namespace engine
