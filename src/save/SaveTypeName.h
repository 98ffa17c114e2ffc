#pragma once
// The type names of the save records: the root's name is its key in the save file store, and the
// records handed out by the save data manager are chosen by these names. Empty for other types.
#include <string_view>

#include "src/save/GameAllDataAsset.h"

namespace ZemraGame {

template <class T>
inline constexpr std::string_view kSaveTypeName{};
template <>
inline constexpr std::string_view kSaveTypeName<GameAllDataAsset> = "GameAllDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<PlayerDataAsset> = "PlayerDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<BubbleLevelDataAsset> = "BubbleLevelDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<GameDataAsset> = "GameDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<ActivityDataAsset> = "ActivityDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<SettingDataAsset> = "SettingDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<SpecialGameDataAsset> = "SpecialGameDataAsset";
template <>
inline constexpr std::string_view kSaveTypeName<NewGuideDataAsset> = "NewGuideDataAsset";

}  // namespace ZemraGame
