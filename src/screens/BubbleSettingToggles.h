#pragma once
// What the two settings windows share: their three switches (sound effects, music, vibration,
// in this order) bound to the player's settings record, and what a switch does when flipped.
#include <array>
#include <cstdint>

#include "src/save/SettingDataAsset.h"

namespace engine {
class Text;
}

namespace ZemraGame {

class BubbleSettingIcon;

class BubbleSettingToggles {
public:
    enum Toggle : int32_t { Sound = 0, Music = 1, Vibration = 2 };
    using Icons = std::array<BubbleSettingIcon*, 3>;

    // The player's settings record, or null before the save data exists.
    static SettingDataAsset* SettingData();

    // Sets every switch from the record with its label; flipping one calls Switch with `from`
    // (1 in a level, 0 on the level map).
    static void Init(const Icons& icons, SettingDataAsset* settingData, int32_t from);
    // Writes the record, reports the click, starts or stops the music for the music switch,
    // then plays the click sound.
    static void Switch(SettingDataAsset* settingData, int32_t id, bool isOpen, int32_t from);

    // The text of `id` in the player's language with its font.
    static void SetLocalized(engine::Text* text, int32_t id);
};

}  // namespace ZemraGame
