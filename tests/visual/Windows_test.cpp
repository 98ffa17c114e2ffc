// Every window around the game screen, opened in the running game as its callers open it, drawn
// offscreen in English and in Russian: the panel covers the dimmed backdrop and the texts follow
// the player's language. The pictures stay in <temp>/zr-windows/ to be looked at.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <any>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Culture.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawer.h"
#include "src/ads/SDKManager.h"
#include "src/app/GameStart.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/save/PlayerDataAsset.h"
#include "src/screens/GameScreen.h"
#include "src/shooting/BubbleGame.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGame.h"

namespace {

namespace fs = std::filesystem;
using ZemraGame::ToolType;
using ZemraGame::UIManager;
using ZemraGame::ValueList;
using ZemraGame::WindowBase;
using ZemraGame::Games::BubbleLevelCFG;

// One window as the game opens it: its template name, how to reach it and its parameters.
struct WindowCase {
    std::string name;
    WindowBase* (UIManager::*request)();
    std::function<ValueList(const BubbleLevelCFG&)> params;
    bool showsText;
};

const std::vector<WindowCase>& Cases() {
    static const std::vector<WindowCase> cases = {
        {"BubbleWinGameWindow", &UIManager::GetBubbleWinGameWindow,
         [](const BubbleLevelCFG& cfg) {
             const int32_t score = cfg.targetScore.empty() ? 5000 : cfg.targetScore.back() + 100;
             return ValueList{cfg, score, int32_t{1}};
         },
         true},
        {"NoStepRequireWindow", &UIManager::GetNoStepRequireWindow,
         [](const BubbleLevelCFG& cfg) {
             return ValueList{cfg, std::function<void(int32_t, int32_t)>([](int32_t, int32_t) {}),
                              int32_t{1}};
         },
         true},
        {"BubbleFailGameWindow", &UIManager::GetBubbleFailGameWindow,
         [](const BubbleLevelCFG& cfg) {
             return ValueList{cfg, int32_t{1}};
         },
         true},
        {"BubbleToolPurchaseWindow", &UIManager::GetBubbleToolPurchaseWindow,
         [](const BubbleLevelCFG&) {
             return ValueList{ToolType::Bomb, std::function<void(ToolType)>([](ToolType) {})};
         },
         true},
        {"BubbleFreeGoldWindow", &UIManager::GetBubbleFreeGoldWindow,
         [](const BubbleLevelCFG&) {
             return ValueList{std::function<void(int32_t)>([](int32_t) {}), int32_t{1}};
         },
         true},
        {"BubbleSettingWindow", &UIManager::GetBubbleSettingWindow,
         [](const BubbleLevelCFG&) { return ValueList{int32_t{1}}; }, true},
        {"NewBubbleIntroduceWindow", &UIManager::GetNewBubbleIntroduceWindow,
         [](const BubbleLevelCFG&) {
             return ValueList{int32_t{18}, std::function<void()>([] {})};
         },
         true},
        {"EvaluateGameWindow", &UIManager::GetEvaluateGameWindow,
         [](const BubbleLevelCFG&) { return ValueList{int32_t{-1}}; }, true},
        {"AdNotReadyWindow", &UIManager::GetAdNotReadyWindow,
         [](const BubbleLevelCFG&) {
             return ValueList{ZemraGame::SDKManager::AdCallback([](bool) {}), std::string("FreeAddGold")};
         },
         true},
        // The map and the windows opened from it come last: opening the map leaves the game screen.
        {"BubbleSelectLevelWindow", &UIManager::GetBubbleSelectLevelWindow,
         [](const BubbleLevelCFG&) { return ValueList{}; }, true},
        {"BubbleLevelChooseInfoWindow", &UIManager::GetBubbleLevelChooseInfoWindow,
         [](const BubbleLevelCFG& cfg) {
             return ValueList{int32_t{1}, cfg.isHard, int32_t{cfg.setlevelShootCount}, int32_t{2}};
         },
         true},
        {"BubbleLevelChooseSettingWindow", &UIManager::GetBubbleLevelChooseSettingWindow,
         [](const BubbleLevelCFG&) { return ValueList{}; }, true},
    };
    return cases;
}

struct Box {
    int x, y, size;
};

// Mean colour of a square, as the sum of the three channels.
double MeanLevel(const engine::PixelBuffer& px, Box b) {
    double sum = 0;
    int n = 0;
    for (int y = b.y; y < b.y + b.size && y < px.height(); ++y)
        for (int x = b.x; x < b.x + b.size && x < px.width(); ++x, ++n) {
            const auto p = px.At(x, y);
            sum += p.r + p.g + p.b;
        }
    return n ? sum / n : 0;
}

// Pixels whose colour differs between two pictures of one size.
int DifferingPixels(const engine::PixelBuffer& a, const engine::PixelBuffer& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.At(x, y), q = b.At(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return n;
}

class WindowsVisualTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string tmpl = (fs::temp_directory_path() / "zr-windows-data-XXXXXX").string();
        data_ = fs::path(mkdtemp(tmpl.data()));
        shots_ = fs::temp_directory_path() / "zr-windows";
        fs::create_directories(shots_);
    }
    void TearDown() override {
        testsupport::StopHeadlessEngine();
        engine::Culture::SetOverride("");
        EngineFixture::TearDown();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    // A fresh game in `culture`, booted into level 1 and playable; the culture is read at boot.
    void Boot(const std::string& culture) {
        testsupport::StopHeadlessEngine();
        ResetEngine();
        engine::Culture::SetOverride(culture);
        const fs::path data = data_ / culture;
        fs::create_directories(data);
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, data);
        std::string error;
        ASSERT_TRUE(ZemraGame::GameStart::Run(1, error)) << error;
        ASSERT_TRUE(WaitUntil([this] { return Game() != nullptr && Game()->IsCanShoot(); }, 600))
            << "level 1 never became playable in " << culture;
    }

    static ZemraGame::Games::BubbleGame* Game() {
        auto* ui = UIManager::Instance();
        auto* screen = ui ? dynamic_cast<ZemraGame::GameScreen*>(ui->Created("GameScreen")) : nullptr;
        return screen ? screen->bubbleGame.get() : nullptr;
    }

    template <class F>
    static bool WaitUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The screen as drawn now, also written to `file`.
    static engine::PixelBuffer Shot(const fs::path& file) {
        engine::SoftwareRenderer renderer;
        engine::UIDrawer drawer;
        EXPECT_TRUE(drawer.RenderFrame(renderer, file)) << file;
        return renderer.pixels();
    }

    // Opens one window, lets its opening animation finish, draws it and closes it again.
    engine::PixelBuffer ShootWindow(const WindowCase& c, const std::string& lang) {
        UIManager* ui = UIManager::Instance();
        WindowBase* window = (ui->*c.request)();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return {};
        window->OpenWindow(c.params(Game()->nowLevelCFG));
        engine::GameObject* body = window->_mainObj;
        // Grown to full size, then time for what plays after it (the win result's stars end 1.4 s after
        // opening).
        WaitUntil(
            [body] { return body == nullptr || std::abs(body->transform().localScale.x - 1.f) < 1e-4f; },
            300);
        Frames(80);
        EXPECT_TRUE(window->IsOpen()) << c.name << " closed itself";
        EXPECT_EQ(ui->TopOpenWindow(), window) << c.name << " is not the window in front";
        auto px = Shot(shots_ / (c.name + "-" + lang + ".png"));
        window->CloseWindowMute();
        Frames(2);
        EXPECT_FALSE(window->IsOpen()) << c.name;
        return px;
    }

    // Opens one window and lets its opening animation and what plays after it finish.
    WindowBase* OpenSettled(const WindowCase& c) {
        UIManager* ui = UIManager::Instance();
        WindowBase* window = (ui->*c.request)();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        window->OpenWindow(c.params(Game()->nowLevelCFG));
        engine::GameObject* body = window->_mainObj;
        WaitUntil(
            [body] { return body == nullptr || std::abs(body->transform().localScale.x - 1.f) < 1e-4f; },
            300);
        Frames(80);
        return window;
    }

    fs::path data_, shots_;
};

// The axis-aligned box of a graphic's rectangle, in design units.
engine::Rect BoxOf(const engine::Graphic& g) {
    engine::Vector2 corners[4];
    g.WorldCorners(corners);
    return engine::BoundsOf(corners);
}

// Every text drawn on the open window whose drawn extent leaves its own rectangle, or whose
// rectangle leaves the picture it sits on (the nearest image above it): "name: why".
std::vector<std::string> TextsOutOfTheirBoxes(engine::GameObject& root) {
    std::vector<std::string> out;
    constexpr float kSlack = 2.f;  // design units of rounding
    // The ribbon picture's band starts 7 % in from each end, inside a rim of about 8 units.
    constexpr float kRibbonTailShare = 0.07f, kRibbonRim = 8.f;
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (auto* t : o.GetComponents<engine::Text>()) {
            if (!t->enabled() || t->text.empty() || t->color.a <= 0.f) continue;
            const engine::Rect box = BoxOf(*t);
            const engine::Vector2 drawn =
                t->preferredSize() * (box.width / std::max(t->transform().rect().width, 1e-3f));
            if (drawn.x > box.width + kSlack || drawn.y > box.height + kSlack)
                out.push_back(o.name() + ": \"" + t->text + "\" is " + std::to_string(int(drawn.x)) + "x" +
                              std::to_string(int(drawn.y)) + " in " + std::to_string(int(box.width)) + "x" +
                              std::to_string(int(box.height)));
            for (engine::GameObject* p = o.parent(); p != nullptr; p = p->parent()) {
                auto* image = p->GetComponent<engine::Image>();
                if (image == nullptr || !image->enabled() || image->color.a <= 0.f) continue;
                engine::Rect back = BoxOf(*image);
                // A ribbon's face is its middle band: its folded tails are no place for letters.
                if (image->sprite && image->sprite->name.rfind("Ui_Ribbon", 0) == 0) {
                    const float tails = back.width * kRibbonTailShare + kRibbonRim;
                    back = {back.x + tails, back.y, back.width - 2.f * tails, back.height};
                }
                // Only the width counts: a title may stand above its ribbon's edge.
                const float textLeft = box.x + (box.width - std::min(drawn.x, box.width)) * 0.5f;
                const float textRight = textLeft + std::min(drawn.x, box.width);
                if (textLeft < back.x - kSlack || textRight > back.x + back.width + kSlack)
                    out.push_back(o.name() + ": \"" + t->text + "\" runs past " + p->name());
                break;
            }
        }
        for (const auto& child : o.children())
            visit(*child);
    };
    visit(root);
    return out;
}

TEST_F(WindowsVisualTest, EveryWindowDrawsItsPanelOverTheBackdropInEnglishAndRussian) {
    const std::vector<std::pair<std::string, std::string>> languages = {{"en-US", "en"}, {"ru-RU", "ru"}};
    std::map<std::string, std::map<std::string, engine::PixelBuffer>> shots;
    std::map<std::string, engine::PixelBuffer> plain;
    for (const auto& [culture, lang] : languages) {
        SCOPED_TRACE(culture);
        Boot(culture);
        if (HasFatalFailure()) return;
        plain[lang] = Shot(shots_ / ("GameScreen-" + lang + ".png"));
        for (const auto& c : Cases()) {
            SCOPED_TRACE(c.name);
            shots[c.name][lang] = ShootWindow(c, lang);
        }
    }

    const Box corner{10, 10, 40}, centre{520, 940, 40};
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const auto& [culture, lang] : languages) {
            const engine::PixelBuffer& px = shots[c.name][lang];
            ASSERT_EQ(px.width(), 1080) << lang;
            ASSERT_EQ(px.height(), 1920) << lang;
            // The panel in the middle, not the dimmed backdrop around it.
            EXPECT_GT(std::abs(MeanLevel(px, centre) - MeanLevel(px, corner)), 30.0) << lang;
            // Something of the window was drawn over the game screen.
            EXPECT_GT(DifferingPixels(px, plain[lang]), px.width() * px.height() / 20) << lang;
        }
        if (c.showsText) {
            EXPECT_GT(DifferingPixels(shots[c.name]["en"], shots[c.name]["ru"]), 200)
                << "the texts did not change language";
        }
    }
}

}  // namespace

namespace {

TEST_F(WindowsVisualTest, EveryTextOfEveryWindowFitsItsBoxInEveryLanguage) {
    for (const std::string culture : {"en-US", "ru-RU", "zh-CN", "pt-BR"}) {
        SCOPED_TRACE(culture);
        Boot(culture);
        if (HasFatalFailure()) return;
        // The game screen itself, with the level's texts and the first tip on it.
        if (WindowBase* game = UIManager::Instance()->Created("GameScreen"))
            for (const std::string& fault : TextsOutOfTheirBoxes(*game->gameObject()))
                ADD_FAILURE() << "game screen: " << fault;
        for (const auto& c : Cases()) {
            SCOPED_TRACE(c.name);
            WindowBase* window = OpenSettled(c);
            if (window == nullptr) continue;
            for (const std::string& fault : TextsOutOfTheirBoxes(*window->gameObject()))
                ADD_FAILURE() << fault;
            Shot(shots_ / (c.name + "-" + culture + ".png"));
            window->CloseWindowMute();
            Frames(2);
        }
    }
}

}  // namespace
