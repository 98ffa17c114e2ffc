#include "src/screens/ScreensComponents.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateFields.h"
#include "src/screens/ScoreAndProgressUI.h"
#include "src/screens/StarObj.h"

namespace ZemraGame {

void RegisterScreensComponents() {
    using nlohmann::json;
    auto& r = engine::ComponentRegistry::Instance();
    if (r.Has("ScoreAndProgressUI")) return;
    r.Register<StarObj>("StarObj", [](StarObj& s, const json& j) {
        engine::fields::Read(j, "startAni", s.pendingStartAni);
        engine::fields::Read(j, "obj_Effect", s.pendingEffect);
        engine::fields::Read(j, "normalStar", s.pendingNormalStar);
        engine::fields::Read(j, "trans_PosStar", s.pendingPosStar);
    });
    r.Register<ScoreAndProgressUI>("ScoreAndProgressUI", [](ScoreAndProgressUI& ui, const json& j) {
        if (auto it = j.find("img_Star"); it != j.end() && it->is_array())
            for (size_t i = 0; i < it->size() && i < ui.pendingStars.size(); ++i)
                if ((*it)[i].is_string()) ui.pendingStars[i] = (*it)[i].get<std::string>();
        engine::fields::Read(j, "image_Progress", ui.pendingProgress);
        engine::fields::Read(j, "txt_Score", ui.pendingScore);
    });
}

}  // namespace ZemraGame
