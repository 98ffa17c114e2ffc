#pragma once
// The game's own row: the level field with its button, and three gold buttons.
#include <string>

#include "src/devtools/ICheaterEntity.h"

namespace ZemraGame {

class BubbleShooterCheaterEntity : public ICheaterEntity {
public:
    static constexpr const char* kSetLevel = "设置关卡进度";
    static constexpr const char* kGold0 = "设置金钱0";
    static constexpr const char* kGold1000 = "设置金钱1000";
    static constexpr const char* kGold10000 = "设置金钱10000";

    void Draw(CheaterGui& gui) override;
    std::string levelText = "100";
};

}  // namespace ZemraGame
