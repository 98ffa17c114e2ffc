#pragma once
// Bubble pictures by kind code: "Bubble_" followed by the decimal code.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/board/BubbleBaseType.h"

namespace ZemraGame::Games {

class BubbleSpriteFactory {
public:
    static constexpr const char* bubbleEx = "Bubble_";

    std::vector<std::shared_ptr<const engine::Sprite>> bubbleSprites;
    std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> spriteDic;

    // Files every picture of the list under its own name.
    void Init();
    // None, with an error line, when the name is missing or its picture is empty.
    std::shared_ptr<const engine::Sprite> GetSprite(BubbleBaseType type) const;
};

}  // namespace ZemraGame::Games
