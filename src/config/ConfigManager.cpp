/*
 * Resolves text ids and kind or tool codes against assets handed over once at start-up. Init
 * stores both assets and fixes the language position that each later text lookup uses, so it has
 * to run first; before it, lookups by id find nothing. The text lookups share CurrentLanguage as
 * their gate and report failure through an empty optional, while the colour lookups need no asset
 * and fall back to white.
 */
#include "src/config/ConfigManager.h"

#include <exception>

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "src/config/TypeNames.h"
#include "src/ui/ExtensionTool.h"

namespace ZemraGame {

void ConfigManager::Init(std::shared_ptr<const WCFGDataAsset> _cfg,
                         std::shared_ptr<const LanguageList> _localizationTable) {
    cfg = std::move(_cfg);
    localizationTable = std::move(_localizationTable);
    try {
        // The language is chosen without asking whether the list holds it; CurrentLanguage checks
        // that at each lookup.
        nowLanguage = LanguageOfCulture(engine::Culture::Name());
    } catch (const std::exception&) {
        nowLanguage = kEnglish;
        VexoTool::Utils::ExtensionTool::ELog("获取系统语言失败！");
    }
}

// Matching is case-sensitive and by substring, so a region counts too: "en-RU" contains "RU" and
// gives Russian, "pt-BR" gives Portuguese, and "de-DE" falls through to English.
int32_t ConfigManager::LanguageOfCulture(std::string_view cultureName) {
    auto has = [cultureName](std::string_view part) {
        return cultureName.find(part) != std::string_view::npos;
    };
    // The order decides names that hold more than one of these.
    if (has("ru") || has("RU")) return kRussian;
    if (has("pt")) return kPortuguese;
    if (has("zh")) return kChinese;
    return kEnglish;
}

const LocalizationLanguage* ConfigManager::CurrentLanguage() const {
    // A list of two languages with nowLanguage 3 gives null, not English: a short list has no
    // fallback here.
    if (!localizationTable || nowLanguage < 0 ||
        static_cast<size_t>(nowLanguage) >= localizationTable->size())
        return nullptr;
    // Points into the shared list, so it holds only until Init replaces that list.
    return &(*localizationTable)[static_cast<size_t>(nowLanguage)];
}

std::optional<TextAndFont> ConfigManager::GetLocalizationText(int32_t id) const {
    const LocalizationLanguage* language = CurrentLanguage();
    if (language == nullptr) return std::nullopt;
    auto it = language->languageTable.find(std::to_string(id));
    if (it == language->languageTable.end()) return std::nullopt;
    return TextAndFont{it->second, language->languageFont};
}

// All or nothing: one missing id discards the texts already gathered. Order and repeated ids are
// kept, and an empty list of ids succeeds with no texts.
std::optional<TextsAndFont> ConfigManager::GetLocalizationText(const std::vector<int32_t>& ids) const {
    const LocalizationLanguage* language = CurrentLanguage();
    if (language == nullptr) return std::nullopt;
    TextsAndFont result{{}, language->languageFont};
    result.first.reserve(ids.size());
    for (int32_t id : ids) {
        auto it = language->languageTable.find(std::to_string(id));
        if (it == language->languageTable.end()) return std::nullopt;
        result.first.push_back(it->second);
    }
    return result;
}

std::optional<TextsAndFont> ConfigManager::GetLocalizationText(int32_t startIndex, int32_t endIndex) const {
    const LocalizationLanguage* language = CurrentLanguage();
    if (language == nullptr) return std::nullopt;
    // Widened to 64 bits because the difference of two int32 values can overflow. Ids 5 to 7 give
    // 3, 5 to 4 give 0 and succeed empty, 5 to 3 give -1 and fail.
    const int64_t count = static_cast<int64_t>(endIndex) - startIndex + 1;
    // More ids than the language holds cannot all be present; fail before allocating for them.
    if (count < 0 || count > static_cast<int64_t>(language->languageTable.size())) return std::nullopt;
    TextsAndFont result{{}, language->languageFont};
    result.first.reserve(static_cast<size_t>(count));
    // A 64-bit counter can step past an endIndex of 2147483647 and end the loop.
    for (int64_t id = startIndex; id <= endIndex; ++id) {
        auto it = language->languageTable.find(std::to_string(id));
        if (it == language->languageTable.end()) return std::nullopt;
        result.first.push_back(it->second);
    }
    return result;
}

engine::Color ConfigManager::GetColor(Games::BubbleBaseType type) const {
    const auto value = static_cast<int32_t>(type);
    // The code minus one is the index, so code 3 reads colors[2]; the kinds from Red to Cyan must
    // keep matching the array's slots.
    if (value >= static_cast<int32_t>(Games::BubbleBaseType::Red) &&
        value <= static_cast<int32_t>(Games::BubbleBaseType::Cyan))
        return colors[static_cast<size_t>(value - 1)];
    engine::Log::Error("缺失的颜色示例：" + BubbleBaseTypeName(type));
    return engine::Color::White();
}

engine::Color ConfigManager::GetToolColor(ToolType toolType) const {
    const auto value = static_cast<int32_t>(toolType);
    // Same indexing as GetColor; a tool added between Bomb and Rocket also needs a slot in
    // toolColor.
    if (value >= static_cast<int32_t>(ToolType::Bomb) && value <= static_cast<int32_t>(ToolType::Rocket))
        return toolColor[static_cast<size_t>(value - 1)];
    engine::Log::Error("缺失的颜色示例：" + ToolTypeName(toolType));
    return engine::Color::White();
}

}  // namespace ZemraGame
