// Any text as a template: the bounds check answers for every JSON value, however deep, and a
// template it passes builds into objects whose rect numbers are all finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateCheck.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    if (engine::TemplateCheck::FirstFault(j)) return 0;
    if (engine::GameObject* obj = engine::PrefabBuilder::Build(j)) {
        const auto& t = obj->transform();
        const float values[] = {t.anchoredPosition().x, t.anchoredPosition().y, t.sizeDelta.x,
                                t.sizeDelta.y,          t.localScale.x,         t.localScale.y,
                                t.localRotationZ};
        for (float v : values)
            if (!std::isfinite(v)) __builtin_trap();
    }
    engine::SceneManager::Instance().Reset();
    return 0;
}
