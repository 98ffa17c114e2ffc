#pragma once
// Every picture the game loads by name: its size, where it is used and how it is painted.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

struct SpriteEntry {
    std::string name;  // file name without ".png"
    int width = 0;
    int height = 0;
    std::string group;  // README section
    std::string use;    // where the game shows it
    std::string note;   // layout hints: stretch borders, anchors, tinting
    std::function<void(Canvas&)> paint;
};

class SpriteCatalog {
public:
    // Bubble pictures are kBubbleSize square with the ball of radius kBallRadius in the middle:
    // at native size the ball matches a 96-unit cell and the 48.5 collider, and covers may reach
    // into the margin.
    static constexpr int kBubbleSize = 128;
    static constexpr float kBallRadius = 49.f;

    static const std::vector<SpriteEntry>& Entries();
    static const SpriteEntry* Find(const std::string& name);
    // The kind codes that have a "Bubble_" picture.
    static std::vector<int> BubbleCodes();
    static engine::PixelBuffer Render(const SpriteEntry& entry);
};

}  // namespace artgen
