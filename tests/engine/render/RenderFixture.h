#pragma once
// A clean scene, a software renderer the size of the design canvas, and small builders for
// UI trees placed directly in design units.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDrawer.h"

namespace rendertest {

inline constexpr engine::Rgba8 kRed{255, 0, 0, 255};
inline constexpr engine::Rgba8 kGreen{0, 255, 0, 255};
inline constexpr engine::Rgba8 kBlue{0, 0, 255, 255};
inline constexpr engine::Rgba8 kBlack{0, 0, 0, 255};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::TweenManager::Instance().KillAll();
        engine::SceneManager::Instance().Reset();
        engine::SpriteLibrary::Instance().Clear();
    }

    static engine::Canvas* MakeCanvas(const char* name, int order = 0, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        if (parent != nullptr) {
            // Nested canvases stretch over their parent.
            go->transform().anchorMin = {0.f, 0.f};
            go->transform().anchorMax = {1.f, 1.f};
            go->transform().sizeDelta = {0.f, 0.f};
            go->transform().SetAnchoredPosition({0.f, 0.f});
        }
        return canvas;
    }
    // An image of `size` centred on the design point `center` (y up).
    static engine::Image* MakeImage(engine::GameObject* parent, const char* name, engine::Vector2 center,
                                    engine::Vector2 size, engine::Color color) {
        auto* go = engine::GameObject::Create(name, parent);
        go->transform().sizeDelta = size;
        go->transform().SetPosition({center.x, center.y, 0.f});
        auto* image = go->AddComponent<engine::Image>();
        image->color = color;
        return image;
    }
    static engine::Image* MakeImage(engine::Canvas* parent, const char* name, engine::Vector2 center,
                                    engine::Vector2 size, engine::Color color) {
        return MakeImage(parent->gameObject(), name, center, size, color);
    }

    void Render(engine::Color clear = engine::Color::Black()) {
        drawer_.clearColor = clear;
        drawer_.RenderFrame(renderer_);
    }
    // The pixel under a design point (y up from the bottom-left).
    engine::Rgba8 At(float x, float y) const {
        return renderer_.pixels().At(static_cast<int>(x), engine::kDesignHeight - 1 - static_cast<int>(y));
    }

    engine::SoftwareRenderer renderer_;
    engine::UIDrawer drawer_;
};

}  // namespace rendertest
