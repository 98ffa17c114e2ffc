/*
 * Builds the developer panel's rows and draws them through the CheaterGui it is handed. Register
 * fills the rows shared by both pages and the rows of each page, then hooks a callback into the
 * ImGui layer that calls Draw. Draw shows the small button or the full window depending on isOpen,
 * and DrawRows picks the page from selectPanel. The callback and some rows hold a pointer to this
 * object, so the hook must be removed before the object goes away.
 */
#include "src/devtools/DifferenceCheater.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/ImGuiLayer.h"
#include "src/devtools/BubbleShooterCheaterEntity.h"
#include "src/devtools/CheaterActions.h"
#include "src/devtools/EnumTitleEntity.h"
#include "src/devtools/ImGuiCheaterGui.h"
#include "src/devtools/LineHackerEntity.h"
#include "src/devtools/NormalFuncEntity.h"
#include "src/devtools/SetStateEntity.h"
#include "src/devtools/SpaceEntity.h"

namespace ZemraGame {

namespace {

constexpr float kTitleHeight = 40.f;
constexpr float kTopSpace = 50.f;
constexpr float kToolsRowSpace = 30.f;

}  // namespace

DifferenceCheater::DifferenceCheater() {
    titleRect = {0.f, 0.f, static_cast<float>(engine::Screen::width()), kTitleHeight};
}

// The rows are left out because some capture the source's this. panelId_ stays 0, so the copy's
// Register adds its own panel and its destructor does not remove the source's.
DifferenceCheater::DifferenceCheater(const DifferenceCheater& other)
    : Cloneable(other),
      minBound(other.minBound),
      windowBound(other.windowBound),
      titleRect(other.titleRect),
      fontSize(other.fontSize),
      fixedSize(other.fixedSize),
      isShowCheatObj(other.isShowCheatObj),
      selectPanel(other.selectPanel),
      isOpen(other.isOpen),
      scrollPos(other.scrollPos) {}

DifferenceCheater::~DifferenceCheater() {
    StopDrawing();
}

// Can be called again: the rows are rebuilt from empty, while the panelId_ check keeps the drawing
// callback from being added twice.
void DifferenceCheater::Register() {
    selectPanel = static_cast<int>(WindowType::Game);
    entityDic.clear();
    entityDic[WindowType::Game];
    entityDic[WindowType::Tools];
    drawEntity.clear();
    drawEntity.push_back(std::make_unique<LineHackerEntity>(kTitle));
    drawEntity.push_back(std::make_unique<EnumTitleEntity>(
        [this](int page) {
            selectPanel = page;
            scrollPos = 0.f;
        },
        selectPanel));
    drawEntity.push_back(std::make_unique<SpaceEntity>(kTopSpace));
    titleRect.height = kTitleHeight;

    Add<BubbleShooterCheaterEntity>(WindowType::Game);
    AddTools();

    if (panelId_ == 0) {
        auto& layer = engine::ImGuiLayer::Instance();
        // The list must hold the Chinese characters the titles use, so a new title may need
        // additions here; the 10000 gold title already covers those for 0 and 1000.
        layer.AddGlyphs(
            std::string(kTitle) + BubbleShooterCheaterEntity::kSetLevel +
            BubbleShooterCheaterEntity::kGold10000 +
            "作弊按钮清理数据插屏广告激励广告播放激励!插屏展示横幅!关闭横幅!打开满意度调查弹窗前往谷歌商店");
        panelId_ = layer.AddPanel([this] {
            ImGuiCheaterGui gui(engine::ImGuiLayer::Instance().designScale());
            Draw(gui);
        });
    }
}

void DifferenceCheater::AddTools() {
    const WindowType tools = WindowType::Tools;
    // Each row is followed by a 30-unit gap, so the 12 controls below become 24 entries on the
    // page.
    auto spaced = [this, tools](std::unique_ptr<ICheaterEntity> row) {
        entityDic[tools].push_back(std::move(row));
        entityDic[tools].push_back(std::make_unique<SpaceEntity>(kToolsRowSpace));
    };
    // The function pointer is copied into the row, which outlives this call; the action's bool
    // result is dropped.
    auto button = [&spaced](const char* title, bool (*action)()) {
        spaced(std::make_unique<NormalFuncEntity>([action] { action(); }, title));
    };
    spaced(
        std::make_unique<SetStateEntity>([](bool show) { CheaterActions::SetLogCanvas(show); }, "Canvans"));
    spaced(std::make_unique<SetStateEntity>([this](bool on) { isShowCheatObj = on; }, "作弊按钮"));
    spaced(std::make_unique<SetStateEntity>([](bool on) { CheaterActions::SetEngineLog(on); }, "Debug"));
    button("清理数据", &CheaterActions::WipeSaveData);
    spaced(std::make_unique<SetStateEntity>([](bool play) { CheaterActions::SetInterstitials(play); },
                                            "插屏广告"));
    spaced(
        std::make_unique<SetStateEntity>([](bool play) { CheaterActions::SetRewarded(play); }, "激励广告"));
    button("播放激励!", &CheaterActions::PlayRewarded);
    button("播放插屏!", &CheaterActions::PlayInterstitial);
    button("展示横幅!", &CheaterActions::ShowBanner);
    button("关闭横幅!", &CheaterActions::HideBanner);
    button("打开满意度调查弹窗", &CheaterActions::OpenSurvey);
    button("前往谷歌商店", &CheaterActions::OpenStorePage);
}

void DifferenceCheater::Draw(CheaterGui& gui) {
    gui.SetStyle({fontSize, fixedSize});
    if (!isOpen) {
        gui.BeginWindow(kWindowId, minBound, "", fontSize);
        gui.Space(2.f);
        if (gui.Button(kOpenButton)) isOpen = true;
        gui.EndWindow();
        return;
    }
    gui.BeginWindow(kWindowId, windowBound, kWindowTitle, kWindowTitleFontSize);
    gui.Space(titleRect.height);
    // Read here but applied after EndWindow, so the pass in which the button is pressed still
    // draws its rows and closes what it began.
    const bool close = gui.Button(kCloseButton);
    gui.BeginScrollView(scrollPos);
    DrawRows(gui);
    gui.EndScrollView();
    gui.EndWindow();
    if (close) isOpen = false;
}

void DifferenceCheater::DrawRows(CheaterGui& gui) {
    // A failing row ends this pass's rows; the window itself still closes properly.
    try {
        // The shared rows include the page selector, so they are drawn before the page is looked
        // up and a switch made there shows in the same pass.
        for (auto& row : drawEntity)
            row->Draw(gui);
        // find, unlike indexing, adds no empty page for an unknown index.
        auto page = entityDic.find(static_cast<WindowType>(selectPanel));
        if (page == entityDic.end()) return;
        for (auto& row : page->second)
            row->Draw(gui);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("developer panel: ") + error.what());
    }
}

void DifferenceCheater::OnDestroy() {
    StopDrawing();
}

// Runs from both OnDestroy and the destructor; the zeroed id makes the second call do nothing.
void DifferenceCheater::StopDrawing() {
    if (panelId_ == 0) return;
    engine::ImGuiLayer::Instance().RemovePanel(panelId_);
    panelId_ = 0;
}

}  // namespace ZemraGame
