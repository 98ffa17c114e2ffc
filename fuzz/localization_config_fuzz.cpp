// Any bytes as the localization asset: the reader gives a table or none, never a crash or hang,
// and text lookups in every language position stay safe.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "src/config/ConfigManager.h"
#include "src/config/LocalizationConfigReader.h"
#include "src/config/LocalizationFallback.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const auto asset = ZemraGame::LocalizationConfigReader::FromText(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!asset) return 0;
    auto languages = std::make_shared<ZemraGame::LanguageList>(std::move(asset->table));
    for (const char* culture : {"en-US", "ru-RU", "zh-CN", "pt-BR"}) {
        engine::Culture::SetOverride(culture);
        ZemraGame::ConfigManager mgr;
        mgr.Init(nullptr, languages);
        (void)ZemraGame::LocalizationFallback::Text(&mgr, 1);
        (void)ZemraGame::LocalizationFallback::Texts(&mgr, 1, 5);
        (void)ZemraGame::LocalizationFallback::Texts(&mgr, INT32_MIN, INT32_MAX);
        (void)mgr.GetLocalizationText(std::vector<int32_t>{0, 1, 2});
    }
    engine::Culture::SetOverride("");
    return 0;
}
