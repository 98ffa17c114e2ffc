/*
 * Tests the press effect on buttons, the version text, and the two settings windows, one opened in
 * a level and one for the map. The effect runs on a bare button whose handlers are called directly
 * while frames are stepped. The window tests boot level 1, open a window through its button or the
 * UI manager, tap its switches and then look at the live settings record, the music source, the
 * pictures and the analytics log. A switch ignores taps for a short guard time and redraws after
 * it, so frames must pass between a tap and a picture check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayFixture.h"
#include "src/app/GameManager.h"
#include "src/screens/BubbleLevelChooseSettingWindow.h"
#include "src/screens/BubbleSettingIcon.h"
#include "src/screens/BubbleSettingWindow.h"
#include "src/screens/GameHud.h"
#include "src/screens/PressScaleButton.h"
#include "src/screens/ScreensComponents.h"
#include "support/EngineFixture.h"

namespace {

using ZemraGame::BubbleLevelChooseSettingWindow;
using ZemraGame::BubbleSettingIcon;
using ZemraGame::BubbleSettingWindow;
using ZemraGame::GameManager;
using ZemraGame::PressScaleButton;
using ZemraGame::SettingDataAsset;

// ---------------------------------------------------------------------------------------------
// The press effect on its own: a button object with the effect, pressed and released directly.

class PressEffectTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterInputComponents();
        ZemraGame::RegisterScreensComponents();
        // The tween manager is a singleton shared between tests, so leftovers are cleared before
        // it is tied to this test's frame loop.
        engine::TweenManager::Instance().KillAll();
        engine::TweenManager::Instance().AttachToFrameLoop();
        auto* go = engine::GameObject::Create("btn");
        button = go->AddComponent<engine::Button>();
        effect = go->AddComponent<PressScaleButton>();
    }
    void TearDown() override {
        // Tweens are stopped while the objects they move still exist, before the engine fixture is
        // torn down.
        engine::TweenManager::Instance().KillAll();
        EngineFixture::TearDown();
    }
    // Reads the x axis alone; the first test also looks at y once, to show that both axes shrink.
    float Scale() const { return effect->transform().localScale.x; }
    // Calls the handler with a default event, so neither hit testing nor the input system takes
    // part.
    void Down() {
        engine::PointerEventData e;
        effect->OnPointerDown(e);
    }
    void Up() {
        engine::PointerEventData e;
        effect->OnPointerUp(e);
    }

    // Both components sit on the one object made in SetUp.
    engine::Button* button = nullptr;
    PressScaleButton* effect = nullptr;
};

TEST_F(PressEffectTest, ShrinksOverItsDurationWhilePressedAndSnapsBackOnRelease) {
    Down();
    // Frames run at 60 a second, so this is about 0.067 s of the 0.15 s shrink. The 12 frames
    // below bring it to about 0.27 s, well past the end.
    Frames(4);
    EXPECT_LT(Scale(), 1.f);
    EXPECT_GT(Scale(), 0.9f) << "the shrink takes 0.15 s, not one frame";
    Frames(12);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
    EXPECT_NEAR(effect->transform().localScale.y, 0.9f, 1e-4f);

    Up();
    EXPECT_FLOAT_EQ(Scale(), 1.f) << "release restores the size at once";
    // A shrink that was still running would pull the size below 1 again within these frames.
    Frames(10);
    EXPECT_FLOAT_EQ(Scale(), 1.f) << "the stopped shrink must not carry on";
}

TEST_F(PressEffectTest, ReleaseMidwayStopsTheShrink) {
    Down();
    // Releases after 0.05 s, a third of the way through. The 12 frames that follow are longer than
    // the 0.1 s left, so a shrink that was not stopped would show.
    Frames(3);
    Up();
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(PressEffectTest, DisabledButtonTakesNoPressAndDisablingRestoresTheSize) {
    Down();
    Frames(16);
    ASSERT_NEAR(Scale(), 0.9f, 1e-4f);
    button->interactable = false;
    // The flag is a plain assignment, so the effect gets one frame to notice the change and
    // restore the size.
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.f);

    Down();
    Frames(16);
    EXPECT_FLOAT_EQ(Scale(), 1.f) << "a disabled button does not shrink";

    button->interactable = true;
    // Gives the effect a frame to see the button enabled before the next press.
    Frames(1);
    Down();
    Frames(16);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f) << "enabled again, it reacts again";
}

// Runs the same sequence for three ways of disabling. The button is shared between the rounds, so
// each round has to end enabled, released and at full size.
TEST_F(PressEffectTest, EveryWayOfDisablingMidPressRestoresEvenAfterAnIdleSpell) {
    auto* panel = engine::GameObject::Create("panel");
    // The group acts on what lies beneath it, so the button has to be moved under the panel first.
    effect->gameObject()->SetParent(panel);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    const struct {
        const char* how;
        std::function<void(bool)> set;
    } ways[] = {
        {"the button's own flag", [&](bool on) { button->interactable = on; }},
        {"the button switched off", [&](bool on) { button->SetEnabled(on); }},
        {"a group above", [&](bool on) { group->interactable = on; }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        Down();
        Frames(16);
        // First half: the button is disabled when fully shrunk, where the size itself shows that
        // something needs restoring.
        w.set(false);
        Frames(1);
        ASSERT_FLOAT_EQ(Scale(), 1.f);
        // Idle at full size while it comes back on, then pressed and disabled before it drew.
        Frames(5);
        w.set(true);
        Frames(5);
        // Second half: no frame runs between the press and the disabling, so the shrink has
        // started but the scale is still 1. A check that looked just at the size would find
        // nothing to restore and let the shrink run on.
        Down();
        w.set(false);
        Frames(16);
        EXPECT_FLOAT_EQ(Scale(), 1.f) << "the shrink must stop";
        // Puts the button back for the next round: enabled, released, and one frame to settle.
        w.set(true);
        Up();
        Frames(1);
    }
}

// Hiding the object interrupts the press without a release. The size is read straight after it is
// shown again, with no frame between, so a restore that waited for the next update would fail.
TEST_F(PressEffectTest, HiddenWhilePressedComesBackFullSize) {
    Down();
    Frames(16);
    effect->gameObject()->SetActive(false);
    Frames(2);
    effect->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(PressEffectTest, TemplateSetsScaleAndDuration) {
    // Both values differ from the 0.9 and 0.15 s seen in the tests above, so a template field that
    // was ignored would show up.
    const nlohmann::json data = {
        {"name", "btn_Custom"},
        {"components",
         {{{"type", "Button"}}, {{"type", "PressScaleButton"}, {"downScale", 0.5}, {"downDuration", 0.5}}}}};
    engine::GameObject* go = engine::PrefabBuilder::Build(data);
    ASSERT_NE(go, nullptr);
    auto* custom = go->GetComponent<PressScaleButton>();
    ASSERT_NE(custom, nullptr);
    EXPECT_FLOAT_EQ(custom->downScale, 0.5f);
    EXPECT_FLOAT_EQ(custom->downDuration, 0.5f);
    engine::PointerEventData e;
    custom->OnPointerDown(e);
    Frames(16);  // about half of its half second
    EXPECT_GT(go->transform().localScale.x, 0.5f);
    // Makes 46 frames in all, about 0.77 s, which is past the custom half second.
    Frames(30);
    EXPECT_NEAR(go->transform().localScale.x, 0.5f, 1e-4f);
}

// The text is built by a static function from its two arguments, so no engine or window is needed.
// The rows cover a repeated slot, a format without one, and text outside ASCII.
TEST(MapSettingsVersion, FillsEveryPlaceholder) {
    struct Case {
        const char* format;
        const char* version;
        const char* expected;
    };
    const Case cases[] = {
        {"Version {0}", "1.2.3", "Version 1.2.3"},
        {"版本 {0}", "0.1.0", "版本 0.1.0"},
        {"{0} / {0}", "2", "2 / 2"},
        {"no slot", "9", "no slot"},
        {"v{0}", "{0}", "v{0}"},  // a version that looks like a slot is not filled again
    };
    for (const Case& c : cases)
        EXPECT_EQ(BubbleLevelChooseSettingWindow::VersionText(c.format, c.version), c.expected) << c.format;
}

// ---------------------------------------------------------------------------------------------
// The windows in the whole game, opened the way the player opens them.

class SettingsGameTest : public gameplaytest::GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // A failed ASSERT leaves just the function it stands in, so a failure in the base setup or
        // in StartLevel has to be looked for here before its results are used.
        if (HasFatalFailure()) return;
        StartLevel(1);
        if (HasFatalFailure()) return;
        gm = GameManager::Instance();
        ASSERT_NE(gm, nullptr);
        // Points at the live record, so tests can change a setting before a window opens and see a
        // switch's effect straight away.
        settings = gm->GetDataManager()->GetSaveDataAsset<SettingDataAsset>();
        ASSERT_NE(settings, nullptr);
    }

    // Taps the game screen's settings button and lets the panel pop in.
    BubbleSettingWindow* OpenInGame() {
        auto* button = screen()->uiGroup->btn_Setting;
        // ASSERT macros need a function that returns void, so the helpers that return a window use
        // EXPECT and hand back null, which the caller must check.
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        button->onClick.Invoke();
        auto* window = dynamic_cast<BubbleSettingWindow*>(
            ZemraGame::UIManager::Instance()->Created("BubbleSettingWindow"));
        EXPECT_NE(window, nullptr) << "the settings window template must hold the real window";
        // A third of a second, enough for the panel to reach full size.
        Frames(20);
        return window;
    }
    // Opens the map's settings window straight from the UI manager with no arguments, while level
    // 1 is still the running screen.
    BubbleLevelChooseSettingWindow* OpenOnMap() {
        auto* window = dynamic_cast<BubbleLevelChooseSettingWindow*>(
            ZemraGame::UIManager::Instance()->GetBubbleLevelChooseSettingWindow());
        EXPECT_NE(window, nullptr);
        if (window != nullptr) window->OpenWindow({});
        Frames(20);
        return window;
    }
    // Fires the click event itself, which skips the pointer path and the press effect. As a void
    // helper it can use ASSERT, but a failure here does not stop the calling test.
    static void Tap(BubbleSettingIcon* icon) {
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->obj_Icon, nullptr);
        icon->obj_Icon->onClick.Invoke();
    }
    // Looks at the whole parent chain, so a picture under a hidden parent counts as hidden.
    static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
    // The switch shows `on` with exactly one of its pictures.
    static void ExpectPicture(const BubbleSettingIcon& icon, bool on) {
        EXPECT_EQ(Shown(icon.obj_Open), on);
        EXPECT_EQ(Shown(icon.obj_Close), !on);
    }
    // Dereferences without checks, so it may be used only after SetUp has succeeded.
    engine::AudioSource& Music() const { return *gm->audioMgr->bgmAudioSource; }

    GameManager* gm = nullptr;
    SettingDataAsset* settings = nullptr;
};

TEST_F(SettingsGameTest, InGameWindowPausesPlayAndShowsTheRecord) {
    // Turned off before the window opens, so the third switch has to show the record's value and
    // not a default that is on.
    settings->isOpenVibrate = false;
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_TRUE(game()->isOpenUI);
    EXPECT_FALSE(game()->IsCanShoot());
    EXPECT_EQ(w->nowRealId, 1);
    EXPECT_EQ(w->settingData, settings) << "the window changes the live record, not a copy";
    EXPECT_EQ(gm->audioMgr->settingDataAsset, settings) << "the audio player reads the same record";
    EXPECT_FLOAT_EQ(w->_mainObj->transform().localScale.x, 1.f) << "the panel has popped in";

    // The loop below stops before the third switch, so that pointer is checked here.
    ASSERT_NE(w->icons[2], nullptr);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(w->icons[i], nullptr);
        EXPECT_TRUE(w->icons[i]->isOpen);
        ExpectPicture(*w->icons[i], true);
    }
    EXPECT_FALSE(w->icons[2]->isOpen);
    ExpectPicture(*w->icons[2], false);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w->icons[i]->txt_Name->text.empty());
    EXPECT_FALSE(w->txt_Title->text.empty());
}

TEST_F(SettingsGameTest, EachSwitchFlipsItsFieldAndReportsIt) {
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    struct Case {
        int id;
        // A pointer to member lets one loop read a different field of the record for each switch.
        bool SettingDataAsset::*field;
        const char* action;
    };
    const Case cases[] = {{0, &SettingDataAsset::isOpenSound, "sound"},
                          {1, &SettingDataAsset::isOpenMusic, "music"},
                          {2, &SettingDataAsset::isOpenVibrate, "vibration"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A copy, not a reference, so the other fields can be compared with their values before
        // the tap.
        const SettingDataAsset before = *settings;
        engine::LogCapture log;
        Tap(w->icons[c.id]);
        // The first tap must turn the setting off, so the test depends on all three settings being
        // on when the game starts.
        EXPECT_FALSE(settings->*c.field);
        // Only its own field changes.
        for (const Case& other : cases)
            if (other.id != c.id) {
                EXPECT_EQ(settings->*other.field, before.*other.field);
            }
        // The line carries 1 for a window opened in a level, where the map window sends 0. The
        // status is the new value, so this tap logs 0 and the next one 1, and each line is found
        // exactly once.
        EXPECT_EQ(log.Count(std::string("analytics click setting/content/") + c.action +
                            " {\"from\":1,\"status\":0}"),
                  1);
        ExpectPicture(*w->icons[c.id], true);  // the pictures follow after the guard time
        // Six frames are 0.1 s, past the 0.075 s guard, so the picture has changed and the next
        // tap will be accepted.
        Frames(6);
        ExpectPicture(*w->icons[c.id], false);

        Tap(w->icons[c.id]);
        EXPECT_TRUE(settings->*c.field);
        EXPECT_EQ(log.Count(std::string("analytics click setting/content/") + c.action +
                            " {\"from\":1,\"status\":1}"),
                  1);
        Frames(6);
        ExpectPicture(*w->icons[c.id], true);
    }
}

TEST_F(SettingsGameTest, SecondTapWithinTheGuardTimeIsIgnored) {
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    BubbleSettingIcon* sound = w->icons[0];
    Tap(sound);
    Frames(3);  // 0.05 s: still inside the 0.075 s guard
    Tap(sound);
    EXPECT_FALSE(settings->isOpenSound) << "the second tap must not switch it back";
    EXPECT_FALSE(sound->isCanClick);
    // Six frames since the first tap, but just three since the ignored one. The switch is open
    // again here, so an ignored tap must not restart the guard.
    Frames(3);
    EXPECT_TRUE(sound->isCanClick);
    ExpectPicture(*sound, false);
    Tap(sound);
    EXPECT_TRUE(settings->isOpenSound) << "after the guard a tap switches again";
}

TEST_F(SettingsGameTest, MusicSwitchStopsAndRestartsTheMusic) {
    // Music has to be playing first, or the checks for silence below would pass without proving
    // anything.
    ASSERT_TRUE(WaitUntil([this] { return Music().isPlaying(); }, 60)) << "level music never started";
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);

    Tap(w->icons[1]);
    EXPECT_FALSE(Music().isPlaying()) << "music off stops it at once";
    EXPECT_FLOAT_EQ(Music().volume(), 0.f);
    // Half a second more shows that nothing starts the music again while the setting is off.
    Frames(30);
    EXPECT_FALSE(Music().isPlaying());

    Frames(6);
    Tap(w->icons[1]);
    ASSERT_TRUE(WaitUntil([this] { return Music().isPlaying(); }, 30)) << "music on starts it again";
    EXPECT_FLOAT_EQ(Music().volume(), 1.f);
    ASSERT_NE(Music().clip(), nullptr);
    EXPECT_NE(Music().clip()->name().find("bgm_main"), std::string::npos);
}

TEST_F(SettingsGameTest, PressingASwitchShrinksItUntilReleasedThenFlipsIt) {
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    // The music switch on the shipped panel, in screenshot coordinates.
    engine::RectTransform& sw = w->icons[1]->obj_Icon->transform();
    // Sends real pointer input, so the touch has to find the switch on screen. Holding for 0.3 s
    // is twice the length of the shrink.
    Play("down 840 880\nwait 0.3", 0);
    EXPECT_NEAR(sw.localScale.x, 0.9f, 1e-4f);
    EXPECT_TRUE(settings->isOpenMusic) << "nothing switches before the release";
    Play("move 840 880\nup", 0);  // a fresh script starts from no position
    // The release does both jobs: it restores the size and delivers the click that flips the
    // setting.
    EXPECT_FLOAT_EQ(sw.localScale.x, 1.f);
    EXPECT_FALSE(settings->isOpenMusic);
}

TEST_F(SettingsGameTest, GameScreenButtonsCarryThePressEffect) {
    auto* hud = screen()->uiGroup;
    ASSERT_NE(hud->btn_Setting, nullptr);
    EXPECT_NE(hud->btn_Setting->gameObject()->GetComponent<PressScaleButton>(), nullptr);
    for (const char* tool : {"Tool_Bomb", "Tool_Thunder", "Tool_RainBow", "Tool_Rocket"}) {
        // The tools are looked up by their path in the screen, so renaming or moving one in the
        // template breaks this test.
        engine::GameObject* t = screen()->gameObject()->Find(std::string("Main/ToolBar/") + tool);
        ASSERT_NE(t, nullptr) << tool;
        EXPECT_NE(t->GetComponent<PressScaleButton>(), nullptr) << tool;
    }
}

TEST_F(SettingsGameTest, ContinueClosesAndResumesPlay) {
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    engine::LogCapture log;
    // Continue and close are the same button, and the log reports it as play.
    w->btn_Close->onClick.Invoke();
    EXPECT_FALSE(w->IsOpen());
    EXPECT_FALSE(game()->isOpenUI);
    EXPECT_TRUE(game()->IsCanShoot());
    EXPECT_EQ(log.Count("analytics click setting/content/play {\"level\":1}"), 1);
    EXPECT_EQ(Events("window_close").back().value("name", ""), "BubbleSettingWindow");
}

TEST_F(SettingsGameTest, RestartStartsTheLevelAgain) {
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    // The boot has already recorded a start, so the count is taken first and the click must add
    // exactly one.
    const size_t starts = Events("level_start").size();
    engine::LogCapture log;
    w->btn_Restart->onClick.Invoke();
    EXPECT_FALSE(w->IsOpen());
    EXPECT_EQ(Events("level_start").size(), starts + 1);
    EXPECT_EQ(log.Count("analytics click setting/content/restart {\"level\":1}"), 1);
    // The restarted level goes through its opening again, so shooting may take up to ten seconds
    // of frames to come back.
    EXPECT_TRUE(WaitUntil([this] { return game()->IsCanShoot(); }, 600))
        << "the restarted level never opened";
}

TEST_F(SettingsGameTest, QuitLeavesForTheLevelMap) {
    BubbleSettingWindow* w = OpenInGame();
    ASSERT_NE(w, nullptr);
    engine::LogCapture log;
    // No frame is stepped after the click, so closing the game screen and opening the map must
    // both happen within it.
    w->btn_Quit->onClick.Invoke();
    EXPECT_FALSE(w->IsOpen());
    EXPECT_FALSE(screen()->IsOpen()) << "the game screen closes";
    auto* map = ZemraGame::UIManager::Instance()->Created("BubbleSelectLevelWindow");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsOpen());
    EXPECT_EQ(log.Count("analytics click setting/content/quit {\"level\":1}"), 1);
}

TEST_F(SettingsGameTest, MapWindowShowsTheVersionAndReportsFromTheMap) {
    // The capture has to exist before the window opens, because the show report is written during
    // opening.
    engine::LogCapture log;
    BubbleLevelChooseSettingWindow* w = OpenOnMap();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsOpen());
    EXPECT_EQ(log.Count("analytics show setting/window/show {\"from\":0}"), 1);
    ASSERT_NE(w->txt_Version, nullptr);
    // Looks for the version inside the text, so the test does not depend on the wording around it.
    EXPECT_NE(w->txt_Version->text.find(gm->version), std::string::npos) << w->txt_Version->text;
    EXPECT_EQ(w->txt_Version->text.find("{0}"), std::string::npos);
    EXPECT_EQ(w->settingData, settings);

    Tap(w->icons[2]);
    EXPECT_FALSE(settings->isOpenVibrate);
    EXPECT_EQ(log.Count("analytics click setting/content/vibration {\"from\":0,\"status\":0}"), 1);
    Frames(6);
    Tap(w->icons[1]);
    EXPECT_FALSE(settings->isOpenMusic);
    // The switch on the map window must act on the audio as well as on the record.
    EXPECT_FALSE(Music().isPlaying());

    w->btn_Close->onClick.Invoke();
    EXPECT_FALSE(w->IsOpen());
}

}  // namespace
