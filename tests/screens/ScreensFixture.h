#pragma once
// Builds score displays from the shipped star template, with the tween clock on the frame loop.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/GraphicComponents.h"
#include "src/screens/ScreensComponents.h"
#include "src/screens/StarObj.h"
#include "support/EngineFixture.h"

namespace screenstest {

class ScreensFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterGraphicComponents();
        engine::RegisterAnimComponents();
        ZemraGame::RegisterScreensComponents();
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().AttachToFrameLoop();
    }
    void TearDown() override {
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
    }

    // The star template with a StarObj on its root, which finds its pieces by their default names.
    static nlohmann::json StarData(const std::string& name) {
        std::ifstream in(std::string(ZR_ASSETS_DIR) + "/prefabs/StarObj.json");
        nlohmann::json data = nlohmann::json::parse(in);
        data["name"] = name;
        data["components"] = nlohmann::json::array({{{"type", "StarObj"}}});
        return data;
    }

    static bool Shown(const engine::GameObject* obj) { return obj != nullptr && obj->activeSelf(); }

    static bool AnyPartShown(const ZemraGame::StarObj& star) {
        return Shown(star.normalStar) || Shown(star.startAni) || Shown(star.obj_Effect);
    }
};

}  // namespace screenstest
