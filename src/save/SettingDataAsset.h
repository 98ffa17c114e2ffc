#pragma once
// The player's switches for sound effects, music and vibration; all on for a new player.

namespace ZemraGame {

struct SettingDataAsset {
    bool isOpenSound = true;
    bool isOpenMusic = true;
    bool isOpenVibrate = true;
};

}  // namespace ZemraGame
