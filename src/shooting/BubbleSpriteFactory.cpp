/*
 * Indexes the sprites by name and finds a kind's picture under `bubbleEx` plus its number, so Init
 * must run before GetSprite.
 */
#include "src/shooting/BubbleSpriteFactory.h"

#include "src/ui/ExtensionTool.h"

namespace ZemraGame::Games {

void BubbleSpriteFactory::Init() {
    for (const auto& s : bubbleSprites)
        if (s) spriteDic[s->name] = s;
}

std::shared_ptr<const engine::Sprite> BubbleSpriteFactory::GetSprite(BubbleBaseType type) const {
    const std::string name = bubbleEx + std::to_string(static_cast<int32_t>(type));
    auto it = spriteDic.find(name);
    if (it == spriteDic.end() || !it->second) {
        VexoTool::Utils::ExtensionTool::ELog("未找到这个图片 name:" + name);
        return nullptr;
    }
    return it->second;
}

}  // namespace ZemraGame::Games
