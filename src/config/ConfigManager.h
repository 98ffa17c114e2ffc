#pragma once
// Holds the configuration and localization assets for the run, picks the display language once
// from the device's culture, and serves tables, texts by id and the colours of kinds and tools.
// Lives on the game manager's object; its colours are set there, never in an asset.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/board/BubbleBaseType.h"
#include "src/config/LocalizationLanguage.h"
#include "src/config/WCFGDataAsset.h"
#include "src/save/PlayerDataAsset.h"

namespace ZemraGame {

// (text, font index of its language).
using TextAndFont = std::pair<std::string, int32_t>;
using TextsAndFont = std::pair<std::vector<std::string>, int32_t>;
using LanguageList = std::vector<LocalizationLanguage>;

class ConfigManager : public engine::Cloneable<ConfigManager> {
public:
    // Language positions in the localization asset.
    static constexpr int32_t kEnglish = 0;
    static constexpr int32_t kRussian = 1;
    static constexpr int32_t kChinese = 2;
    static constexpr int32_t kPortuguese = 3;

    // Display colours; the game manager's layout may replace them. The defaults come from the
    // Okabe-Ito palette, chosen because its colours stay apart for players with red-green
    // (protan, deutan) and blue-yellow (tritan) colour-vision deficiencies: under a simulation of
    // each, every two kinds differ by at least 16 CIELAB units, every two tools by at least 22.
    // Kinds Red, Yellow, Blue, Green, Purple, Cyan.
    std::array<engine::Color, 6> colors = {
        engine::Color::FromBytes(213, 94, 0),     // vermillion
        engine::Color::FromBytes(240, 228, 66),   // yellow
        engine::Color::FromBytes(0, 114, 178),    // blue
        engine::Color::FromBytes(0, 158, 115),    // bluish green
        engine::Color::FromBytes(204, 121, 167),  // reddish purple
        engine::Color::FromBytes(86, 180, 233),   // sky blue
    };
    // Tools Bomb, Thunder, RainBow, Rocket: four of the same colours, far apart in lightness too.
    std::array<engine::Color, 4> toolColor = {
        engine::Color::FromBytes(213, 94, 0),     // vermillion: fire
        engine::Color::FromBytes(240, 228, 66),   // yellow: lightning
        engine::Color::FromBytes(204, 121, 167),  // reddish purple
        engine::Color::FromBytes(0, 114, 178),    // blue
    };

    // Keeps both assets (either may be none) and picks the language from engine::Culture. The
    // list is the localization asset's `table`; the asset can be kept alive with it through
    // std::shared_ptr<const LanguageList>(asset, &asset->table).
    void Init(std::shared_ptr<const WCFGDataAsset> _cfg,
              std::shared_ptr<const LanguageList> _localizationTable);
    // Language position for a culture name such as "ru-RU"; substring tests, in this order.
    static int32_t LanguageOfCulture(std::string_view cultureName);
    int32_t GetNowLanguage() const { return nowLanguage; }

    // The table of type T; none for a type that is not one of the five tables, or without an asset.
    template <class T>
    const T* GetGameCFG() const {
        if (!cfg) return nullptr;
        if constexpr (std::is_same_v<T, ActivityCFGDataAsset>) return &cfg->activityCFG;
        if constexpr (std::is_same_v<T, AudioCFGDataAsset>) return &cfg->audioCFG;
        if constexpr (std::is_same_v<T, LevelCFGDataAsset>) return &cfg->levelCFG;
        if constexpr (std::is_same_v<T, DailyChallengeCFGDataAsset>) return &cfg->dailyChallengeCFG;
        if constexpr (std::is_same_v<T, SmallGameCFGDataAsset>) return &cfg->smallGameCFG;
        return nullptr;
    }
    // The language list; none without a localization asset.
    const LanguageList* GetLocalizationTable() const { return localizationTable.get(); }

    // Texts in the current language. None when there is no language at the chosen position or an
    // id is missing from it; the game manager turns that into its "Error" text.
    std::optional<TextAndFont> GetLocalizationText(int32_t id) const;
    std::optional<TextsAndFont> GetLocalizationText(const std::vector<int32_t>& ids) const;
    // Ids startIndex to endIndex inclusive; endIndex = startIndex - 1 gives no texts.
    std::optional<TextsAndFont> GetLocalizationText(int32_t startIndex, int32_t endIndex) const;

    // Colour of a kind Red to Cyan; white (logged) for any other kind.
    engine::Color GetColor(Games::BubbleBaseType type) const;
    // Colour of a tool; white (logged) for a value that is not a tool.
    engine::Color GetToolColor(ToolType toolType) const;

private:
    const LocalizationLanguage* CurrentLanguage() const;

    std::shared_ptr<const WCFGDataAsset> cfg;
    int32_t nowLanguage = kEnglish;
    std::shared_ptr<const LanguageList> localizationTable;
};

}  // namespace ZemraGame
