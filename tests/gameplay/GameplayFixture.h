#pragma once
// The whole game in-process and headless, as the executable runs it: the first scene's services,
// the configuration, the scene "Game" and its game screen, fed by input scripts through the same
// player the --script option uses, with the event trace written to a temporary file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/DesignCanvas.h"
#include "engine/time/Trace.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameManager.h"
#include "src/app/GameStart.h"
#include "src/app/InputScript.h"
#include "src/app/ScriptPlayer.h"
#include "src/board/BubbleLevelCFG.h"
#include "src/screens/GameScreen.h"
#include "src/shooting/BubbleGame.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGame.h"

namespace gameplaytest {

namespace fs = std::filesystem;
using json = nlohmann::json;

class GameplayFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string tmpl = (fs::temp_directory_path() / "zr-gameplay-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
        ASSERT_TRUE(engine::Trace::Open(tracePath()));
    }

    void TearDown() override {
        script_.reset();
        engine::Trace::Close();
        testsupport::StopHeadlessEngine();
        EngineFixture::TearDown();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Boots into level `level` of the shipped table and waits until the launcher takes shots.
    void StartLevel(int level) {
        std::string error;
        ASSERT_TRUE(ZemraGame::GameStart::Run(level, error)) << error;
        ASSERT_TRUE(WaitUntil([this] { return game() != nullptr && game()->IsCanShoot(); }, 600))
            << "level " << level << " never became playable";
    }
    // Restarts the open game screen on a hand-made level record and waits until it is playable.
    void OpenLevel(const ZemraGame::Games::BubbleLevelCFG& cfg, int level) {
        screen()->OpenWindow({cfg, level});
        ASSERT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600))
            << "the level never became playable";
    }

    ZemraGame::GameScreen* screen() const {
        auto* ui = ZemraGame::UIManager::Instance();
        return ui ? dynamic_cast<ZemraGame::GameScreen*>(ui->Created("GameScreen")) : nullptr;
    }
    ZemraGame::Games::BubbleGame* game() const { return screen() ? screen()->bubbleGame.get() : nullptr; }

    // Plays `text` (the --script language) to its end, then lets the game run until the
    // launcher is ready again or `settleFrames` pass.
    void Play(const std::string& text, int settleFrames = 600) {
        auto parsed = ZemraGame::InputScript::Parse(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        script_ = std::make_unique<ZemraGame::ScriptPlayer>(std::move(parsed.script),
                                                            engine::EventSystem::Instance().queue());
        const int source = engine::EventSystem::Instance().AddSource([this](engine::InputQueue&) {
            if (script_) script_->Tick(1.f / 60.f);
        });
        ASSERT_TRUE(WaitUntil([this] { return script_->finished(); }, 6000)) << "script never finished";
        engine::EventSystem::Instance().RemoveSource(source);
        Frames(2);
        WaitUntil([this] { return game()->IsCanShoot() || game()->isGameOver; }, settleFrames);
    }

    // Frames until `done` holds, at most `limit`; false when it never does.
    template <class F>
    bool WaitUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Every traced event named `name`, in order.
    std::vector<json> Events(const std::string& name) const {
        std::vector<json> out;
        std::ifstream in(tracePath());
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line, nullptr, false);
            if (j.is_object() && j.value("event", "") == name) out.push_back(j);
        }
        return out;
    }

    fs::path tracePath() const { return dir_ / "trace.jsonl"; }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
    std::unique_ptr<ZemraGame::ScriptPlayer> script_;
};

}  // namespace gameplaytest
