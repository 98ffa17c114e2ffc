// The remote game configuration: the address it is fetched from, the tolerant reading of the
// answer, what each outcome switches (engine log, log overlay), and that no answer, a broken
// answer or a slow server never holds the start-up up.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/app/DebugLogCanvas.h"
#include "src/app/GameManager.h"
#include "src/app/GameStart.h"
#include "src/app/RemoteGameConfig.h"
#include "src/content/AssetCheckUrl.h"
#include "src/save/UserFileData.h"
#include "src/ui/UIManager.h"
#include "support/EngineFixture.h"
#include "support/HeadlessGame.h"
#include "support/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using ZemraGame::GameManager;
using ZemraGame::RemoteGameConfig;

// Starts with a slash, so it can be appended directly to server.Url(""). The part before /Config
// is what the tests expect as the content address; the whole path is the key the server's answer
// is registered under.
const std::string kConfigPath = "/ZududaRirazev/0.1.0/Google/Release/Config/RiroriRudivedOvudur.json";

// The request heads that asked for the configuration file.
std::vector<std::string> ConfigRequests(const testsupport::LoopbackHttpServer& server) {
    std::vector<std::string> out;
    // The blanks on both sides match the complete target of the request line, so a longer path or
    // one with a query string does not count.
    for (const std::string& head : server.requests())
        if (head.find(" " + kConfigPath + " ") != std::string::npos) out.push_back(head);
    return out;
}

// Builds the whole document with `release` as its Release member. The Debug member is fixed with
// every switch off, so a test that expects a switch on can pass only if the Release member was
// read.
std::string Answer(const nlohmann::json& release) {
    return nlohmann::json{
        {"Debug", {{"isShowDebugLogCanvans", false}, {"isShowCheat", false}, {"isEnableDebug", false}}},
        {"Release", release}}
        .dump();
}

// Pins which values count as true: JSON true, the number 1, and the strings "1", "true" and
// "True". "TRUE", " true", 2, 1.5 and null read as false, and without a warning.
TEST(RemoteGameConfigTest, ReadsTheBuildTypesMemberTolerantly) {
    using nlohmann::json;
    // `expected` lists the flags in the order overlay, cheat, log. `warnings` is exact: a missing
    // key costs none, a missing or non-object build type member costs three, and a document that
    // is not an object costs four.
    struct Case {
        const char* what;
        json document;
        const char* buildType;
        RemoteGameConfig expected;
        int warnings;
    } cases[] = {
        {"JSON true",
         {{"Release", {{"isShowDebugLogCanvans", true}, {"isShowCheat", true}, {"isEnableDebug", true}}}},
         "Release",
         {true, true, true},
         0},
        {"JSON false",
         {{"Release", {{"isShowDebugLogCanvans", false}, {"isShowCheat", false}, {"isEnableDebug", false}}}},
         "Release",
         {false, false, false},
         0},
        {"number 1, \"True\", \"1\"",
         {{"Release", {{"isShowDebugLogCanvans", 1}, {"isShowCheat", "True"}, {"isEnableDebug", "1"}}}},
         "Release",
         {true, true, true},
         0},
        {"capitals, 0, a blank before true",
         {{"Release", {{"isShowDebugLogCanvans", "TRUE"}, {"isShowCheat", 0}, {"isEnableDebug", " true"}}}},
         "Release",
         {false, false, false},
         0},
        {"2, 1.5, null",
         {{"Release", {{"isShowDebugLogCanvans", 2}, {"isShowCheat", 1.5}, {"isEnableDebug", nullptr}}}},
         "Release",
         {false, false, false},
         0},
        {"one key set, the others missing",
         {{"Release", {{"isShowCheat", "true"}}}},
         "Release",
         {false, true, false},
         0},
        {"the other build type's member",
         {{"Debug", {{"isShowDebugLogCanvans", true}, {"isShowCheat", true}, {"isEnableDebug", true}}}},
         "Release",
         {false, false, false},
         3},
        {"the Debug member for a Debug build",
         {{"Debug", {{"isEnableDebug", true}}}, {"Release", {{"isShowCheat", true}}}},
         "Debug",
         {false, false, true},
         0},
        {"a member that is not an object", {{"Release", true}}, "Release", {false, false, false}, 3},
        {"a document that is not an object", json::array({1, 2}), "Release", {false, false, false}, 4},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the warnings of one case out of the next one's count;
        // the Debug build case expects 0 right after a case that expects 3.
        engine::LogCapture log;
        // The document is turned back into text first, so each case passes through the parser as a
        // downloaded body would.
        EXPECT_EQ(RemoteGameConfig::Parse(c.document.dump(), c.buildType), c.expected) << c.what;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "convert error:"), c.warnings) << c.what;
    }
}

TEST(RemoteGameConfigTest, TextThatIsNotJsonGivesEverythingOffWithAWarning) {
    // The third text is cut off after a valid "isEnableDebug": true, which must not be applied
    // from a broken document. The last one opens 100000 arrays without closing one, so the parser
    // has to cope with deep nesting too.
    const std::vector<std::string> texts = {"", "garbage", "{\"Release\": {\"isEnableDebug\": true",
                                            "\xff\xfe{}", std::string(100000, '[')};
    for (const std::string& text : texts) {
        engine::LogCapture log;
        EXPECT_EQ(RemoteGameConfig::Parse(text, "Release"), RemoteGameConfig{}) << text.substr(0, 40);
        // Only a minimum is asked for, since the number of warnings is not the point here. The
        // message shows the first 40 bytes, which keeps the 100000-byte text out of the output.
        EXPECT_GE(log.Count(engine::LogLevel::Warning, "convert error:"), 1) << text.substr(0, 40);
    }
}

TEST(RemoteGameConfigTest, NamesTheWayARequestEnded) {
    // With an answer the status decides: 200 and 204 succeed, and even a redirect such as 301 is a
    // ProtocolError. Without one the error text decides: the "answer larger than" message gives
    // DataProcessingError, the other two ConnectionError.
    struct Case {
        bool answered;
        long status;
        std::string error;
        const char* name;
    } cases[] = {
        {true, 200, "", "Success"},
        {true, 204, "", "Success"},
        {true, 404, "", "ProtocolError"},
        {true, 500, "", "ProtocolError"},
        {true, 301, "", "ProtocolError"},
        {false, 0, "Couldn't connect to server", "ConnectionError"},
        {false, 0, "Timeout was reached", "ConnectionError"},
        {false, 0, "answer larger than 65536 bytes", "DataProcessingError"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(RemoteGameConfig::ResultName(RemoteGameConfig::Classify(c.answered, c.status, c.error)),
                     c.name)
            << c.status << " " << c.error;
}

// Each test gets its own temporary folder and a headless engine whose data folder lies inside it.
// The save data, the preferences and the log switch outlive an engine, so they are reset both
// before and after each test.
class RemoteConfigTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer that it can change,
        // hence the local string and its data().
        std::string tmpl = (fs::temp_directory_path() / "zr-remotecfg-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
        ZemraGame::UserFileData::ResetInstance();
        engine::Preferences::Unload();
        engine::Log::SetEnabled(true);
    }
    void TearDown() override {
        // The engine stops before the state it uses is reset, and the folder goes last, when
        // nothing runs on it any more.
        testsupport::StopHeadlessEngine();
        ZemraGame::UserFileData::ResetInstance();
        engine::Preferences::Unload();
        // The switch is process-wide; later tests start with the log on, as a fresh run does.
        engine::Log::SetEnabled(true);
        EngineFixture::TearDown();
        // With an error_code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Starts the game the way a launch does. An empty contentUrl means no override, and the realm
    // then comes from the preferences.
    static GameManager* Boot(const std::string& contentUrl) {
        ZemraGame::LaunchOptions options;
        options.headless = true;
        options.contentUrl = contentUrl;
        std::string error;
        // ASSERT_TRUE works only in functions returning void, so a failed start is recorded here
        // and the test goes on; callers check the returned pointer themselves.
        EXPECT_TRUE(ZemraGame::GameStart::Run(options, error)) << error;
        return GameManager::Instance();
    }

    // Frames until the answer (or the failure) has been applied. The HTTP worker runs on wall
    // time, so the frames pause a little; the deadline only keeps a broken build from hanging.
    static bool WaitForConfig(GameManager* gm) {
        // The 20 seconds must also outlast the client's own timeout, because the test with the
        // silent server waits here until the request has given up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A null manager skips the loop and gives false, so a failed boot ends in a failed
        // assertion in the caller.
        while (gm != nullptr && !gm->IsConfigApplied()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return gm != nullptr;
    }

    // Null while there is no UIManager or the screen has not been created, so it can be asked from
    // the first frame on.
    static ZemraGame::WindowBase* Screen() {
        ZemraGame::UIManager* ui = ZemraGame::UIManager::Instance();
        return ui ? ui->Created("GameScreen") : nullptr;
    }
    static bool ScreenOpen() { return Screen() != nullptr && Screen()->IsOpen(); }

    // Frames until the game screen shows its level; the number of frames it took, or -1.
    static int FramesToGameScreen(int limit) {
        // The check comes before the frame, so i is the number of frames already run: a screen
        // that is open at the call gives 0, and with a limit of 600 the last check follows 600
        // frames.
        for (int i = 0; i <= limit; ++i) {
            if (ScreenOpen()) return i;
            Frames(1);
        }
        return -1;
    }

    // Root of the test's files; the engine's data folder is its "data" subfolder. It stays the
    // same when a test restarts the engine, so later cases run on the same data folder.
    fs::path dir_;
};

TEST_F(RemoteConfigTest, TheRequestGoesToTheConfigFileUnderTheContentUrlWithItsHeader) {
    testsupport::LoopbackHttpServer server;
    // The last member is the delay before the answer: 0 answers at once, while the silent server
    // below uses 60000.
    server.Set(kConfigPath, {200, Answer({{"isEnableDebug", true}}), 0});
    // A base given with a trailing slash still makes single separators.
    GameManager* gm = Boot(server.Url("/"));
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->ContentAddress(), server.Url("/ZududaRirazev/0.1.0/Google/Release"));
    EXPECT_EQ(gm->ConfigAddress(), server.Url(kConfigPath));
    EXPECT_EQ(ZemraGame::AssetCheckUrl::assetCheckURL, server.Url("/ZududaRirazev/0.1.0/Google/Release"))
        << "the override reaches the content address before anything starts";
    ASSERT_TRUE(WaitForConfig(gm));

    // The content update asks the same server for its catalogue; only the configuration counts here.
    const auto requests = ConfigRequests(server);
    ASSERT_EQ(requests.size(), 1u) << "asked once, at the configuration file";
    // rfind with position 0 can match only at the very start, which makes this a "starts with"
    // check on the request line.
    EXPECT_EQ(requests[0].rfind("GET " + kConfigPath + " HTTP/", 0), 0u) << requests[0];
    // The line breaks on both sides make this match one complete header line, not a piece of a
    // longer one.
    EXPECT_NE(requests[0].find("\r\nContent-Type: application/json\r\n"), std::string::npos) << requests[0];
}

TEST_F(RemoteConfigTest, WithoutAnOverrideTheRealmComesFromThePreferences) {
    testsupport::LoopbackHttpServer server;
    server.Set(kConfigPath, {200, Answer({{"isShowCheat", 1}}), 0});
    engine::Preferences::SetString("realmName", server.Url(""));
    ASSERT_TRUE(engine::Preferences::Save());
    // Unloading after the save makes Boot read the realm name back from the stored preferences
    // instead of from memory.
    engine::Preferences::Unload();
    GameManager* gm = Boot("");
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->realmName, server.Url(""));
    ASSERT_TRUE(WaitForConfig(gm));
    EXPECT_EQ(ConfigRequests(server).size(), 1u);
    EXPECT_TRUE(gm->IsShowCheat());
}

TEST_F(RemoteConfigTest, AnAnswerSetsTheAidsAndTheLogSwitch) {
    using nlohmann::json;
    // The last row shows that the overlay and the log are independent: the overlay is made even
    // when the same answer switches the log off.
    struct Case {
        const char* what;
        json release;
        bool overlay, cheat, debug;
    } cases[] = {
        {"all on",
         {{"isShowDebugLogCanvans", true}, {"isShowCheat", true}, {"isEnableDebug", true}},
         true,
         true,
         true},
        {"all off",
         {{"isShowDebugLogCanvans", false}, {"isShowCheat", false}, {"isEnableDebug", false}},
         false,
         false,
         false},
        {"capitals and 1",
         {{"isShowDebugLogCanvans", "TRUE"}, {"isShowCheat", "TRUE"}, {"isEnableDebug", 1}},
         false,
         false,
         true},
        {"missing keys", json::object(), false, false, false},
        {"overlay without the log", {{"isShowDebugLogCanvans", 1}}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::LoopbackHttpServer server;
        server.Set(kConfigPath, {200, Answer(c.release), 0});
        // Created before Boot, so lines written during the start-up are counted as well.
        engine::LogCapture log;
        GameManager* gm = Boot(server.Url(""));
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(WaitForConfig(gm));
        // Expected even in the rows that end with the log off, so this line has to be written
        // before the switch is applied. The same holds for the "goes off" line below.
        EXPECT_EQ(log.Count(engine::LogLevel::Debug, "CheckConfig Suc!"), 1);
        EXPECT_EQ(log.Count("CheckConfig Fail!"), 0);
        EXPECT_EQ(gm->isShowDebugLogCanvas, c.overlay);
        EXPECT_EQ(gm->IsShowCheat(), c.cheat);
        EXPECT_EQ(gm->isEnableDebug, c.debug);
        EXPECT_EQ(engine::Log::Enabled(), c.debug);
        EXPECT_EQ(log.Count(engine::LogLevel::Debug, "the engine log goes off"), c.debug ? 0 : 1);
        EXPECT_EQ(gm->obj_DebugLog != nullptr, c.overlay) << "the overlay exists only when asked for";
        // The next test boots a fresh first scene.
        testsupport::StopHeadlessEngine();
        // Together with the new engine, this brings the next row back to a fresh start. Without
        // switching the log on again, a row that follows an "off" row would find no lines to
        // count.
        ZemraGame::UserFileData::ResetInstance();
        engine::Log::SetEnabled(true);
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
    }
}

TEST_F(RemoteConfigTest, ASwitchedOffLogReachesNoListener) {
    testsupport::LoopbackHttpServer server;
    server.Set(kConfigPath, {200, Answer({{"isEnableDebug", false}}), 0});
    GameManager* gm = Boot(server.Url(""));
    ASSERT_TRUE(WaitForConfig(gm));
    ASSERT_FALSE(engine::Log::Enabled());
    // Attached only after the switch went off, so its revision starts at 0 and would rise with the
    // first line that got through, even an error.
    engine::LogTail listener;
    engine::Log::Error("written while the log is off");
    EXPECT_EQ(listener.revision(), 0u);
    EXPECT_TRUE(listener.Lines().empty());
}

// Covers requests that fail and also a body that arrives but cannot be read. The garbage row
// expects "Suc!", because the request itself succeeded; the switches are off there because parsing
// gives everything off.
TEST_F(RemoteConfigTest, EveryFailedRequestLeavesTheAidsAndTheLogOffAndTheGameGoesOn) {
    struct Case {
        const char* what;
        int status;
        std::string body;
        bool reachable;
        const char* line;
    } cases[] = {
        {"no server", 200, "", false, "CheckConfig Fail! Result:ConnectionError"},
        {"an error status", 404, "not here", true, "CheckConfig Fail! Result:ProtocolError"},
        {"a huge body", 200, std::string(GameManager::kMaxConfigBytes + 4096, 'x'), true,
         "CheckConfig Fail! Result:DataProcessingError"},
        {"garbage", 200, "<html>\x01\x02 not a configuration", true, "CheckConfig Suc!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string url;
        {
            // Opened only to obtain an address on this machine; the end of the block closes it,
            // and the "no server" row keeps that address.
            testsupport::LoopbackHttpServer probe;
            url = probe.Url("");
        }  // closed: nothing listens there any more
        auto server = std::make_unique<testsupport::LoopbackHttpServer>();
        server->Set(kConfigPath, {c.status, c.body, 0});
        if (c.reachable) url = server->Url("");
        engine::LogCapture log;
        GameManager* gm = Boot(url);
        ASSERT_NE(gm, nullptr);
        // What a previous layout or answer may have left on is switched off.
        gm->isShowDebugLogCanvas = gm->isShowCheat = gm->isEnableDebug = true;
        ASSERT_TRUE(WaitForConfig(gm));
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_FALSE(gm->isShowDebugLogCanvas);
        EXPECT_FALSE(gm->IsShowCheat());
        EXPECT_FALSE(gm->isEnableDebug);
        EXPECT_FALSE(engine::Log::Enabled());
        EXPECT_EQ(gm->obj_DebugLog, nullptr);
        // Frames have already run while waiting for the configuration, so 0 is a valid result
        // here; only -1 means that the screen did not open.
        EXPECT_GE(FramesToGameScreen(600), 0) << "the game never reached its level";
        testsupport::StopHeadlessEngine();
        ZemraGame::UserFileData::ResetInstance();
        engine::Log::SetEnabled(true);
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
    }
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersDoesNotHoldTheStartUp) {
    // The boot takes the same frames with or without an answer; measure them against a
    // configuration that answers at once.
    int quick = -1;
    {
        // The reference run. Frames are counted, not time, so the result can be compared exactly
        // with the second run.
        testsupport::LoopbackHttpServer server;
        server.Set(kConfigPath, {200, Answer({{"isEnableDebug", true}}), 0});
        ASSERT_NE(Boot(server.Url("")), nullptr);
        quick = FramesToGameScreen(600);
        ASSERT_GE(quick, 0);
        // The second boot needs a fresh engine too. The log switch needs no reset here, since this
        // answer asks for the log to be on.
        testsupport::StopHeadlessEngine();
        ZemraGame::UserFileData::ResetInstance();
        testsupport::StartHeadlessEngine(ZR_ASSETS_DIR, dir_ / "data");
    }
    testsupport::LoopbackHttpServer silent;
    silent.Set(kConfigPath, {200, Answer({{"isEnableDebug", true}}), 60000});
    // Made after the reference run, so only the lines of the silent run are counted.
    engine::LogCapture log;
    GameManager* gm = Boot(silent.Url(""));
    ASSERT_NE(gm, nullptr);
    // Equality, not a tolerance: a single additional frame spent on the request would show up
    // here.
    EXPECT_EQ(FramesToGameScreen(600), quick) << "the start-up waited for the configuration";
    EXPECT_LE(quick, 90) << "the level is on screen within about a second and a half of game time";
    // The client gives up long before the server's delay ends. A timeout is classified as a
    // ConnectionError, so the switches end up off although the delayed answer would have turned
    // the log on.
    ASSERT_TRUE(WaitForConfig(gm));
    EXPECT_EQ(log.Count("CheckConfig Fail! Result:ConnectionError"), 1);
    EXPECT_FALSE(gm->isEnableDebug);
    EXPECT_FALSE(engine::Log::Enabled());
}

TEST_F(RemoteConfigTest, TheOverlayDrawsOnTopAndShowsLinesFromAnyThread) {
    testsupport::LoopbackHttpServer server;
    server.Set(kConfigPath, {200, Answer({{"isShowDebugLogCanvans", true}, {"isEnableDebug", true}}), 0});
    GameManager* gm = Boot(server.Url(""));
    ASSERT_TRUE(WaitForConfig(gm));
    ASSERT_NE(FramesToGameScreen(600), -1);
    engine::GameObject* overlay = gm->obj_DebugLog;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), gm->gameObject()) << "made under the game manager";
    EXPECT_TRUE(overlay->activeInHierarchy());
    auto* canvas = overlay->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    // The bound works out to 200, so the overlay needs a sorting order of at least 201.
    EXPECT_GT(canvas->sortingOrder, 100 + 10 * 10) << "above every window layer";
    auto* console = overlay->GetComponent<ZemraGame::DebugLogCanvas>();
    ASSERT_NE(console, nullptr);
    ASSERT_NE(console->txt_Log, nullptr);

    engine::Log::Debug("first line for the overlay");
    // The join ensures that the worker's line is written before the next frame, which is the one
    // that brings the new lines into the text.
    std::thread([] { engine::Log::Warning("a line from a worker"); }).join();
    Frames(1);
    // A reference, not a copy: it follows the label's text, so it must be checked before the
    // numbered lines below push these two out.
    const std::string& shown = console->txt_Log->text;
    EXPECT_NE(shown.find("first line for the overlay"), std::string::npos) << shown;
    EXPECT_NE(shown.find("W a line from a worker"), std::string::npos) << shown;

    // Only the last lines stay, the newest at the bottom.
    for (int i = 0; i < 50; ++i)
        engine::Log::Debug("numbered line " + std::to_string(i));
    Frames(1);
    const std::string& later = console->txt_Log->text;
    // Lines are separated by line breaks with none after the last, so the number of lines is the
    // number of breaks plus one.
    EXPECT_EQ(std::count(later.begin(), later.end(), '\n') + 1,
              static_cast<long>(ZemraGame::DebugLogCanvas::kLines));
    EXPECT_EQ(later.find("first line for the overlay"), std::string::npos);
    // Takes what follows the last line break. The exact match also shows that a debug line carries
    // no level letter, unlike the "W " before the warning above.
    EXPECT_EQ(later.substr(later.rfind('\n') + 1), "numbered line 49");

    // Hidden and shown again: the same overlay, not a second one.
    gm->SetDebugLogCanvasState(false);
    EXPECT_FALSE(overlay->activeSelf());
    gm->SetDebugLogCanvasState(true);
    // Comparing pointers shows that the object was reused; the count of children below rules out a
    // second overlay left beside it.
    EXPECT_EQ(gm->obj_DebugLog, overlay);
    EXPECT_TRUE(overlay->activeSelf());
    int overlays = 0;
    for (const auto& child : gm->gameObject()->children())
        overlays += child->GetComponent<ZemraGame::DebugLogCanvas>() != nullptr ? 1 : 0;
    EXPECT_EQ(overlays, 1);
}

TEST_F(RemoteConfigTest, TheOverlayCutsLongLinesWithoutBreakingACharacter) {
    // Keeps at most 3 lines of at most 10 bytes each. Of the four lines written next, the first
    // drops out and "short", "x" and "y" remain.
    engine::LogTail tail(3, 10);
    engine::Log::Debug("abcdefghi中文");  // 9 ASCII bytes, then a 3-byte character across the cut
    engine::Log::Debug("short");
    engine::Log::Debug("x");
    engine::Log::Debug("y");
    const auto lines = tail.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "short");
    EXPECT_EQ(lines[2].text, "y");
    engine::LogTail cut(1, 10);
    engine::Log::Debug("abcdefghi中文");
    // The limit of 10 bytes would fall after the first byte of the 3-byte character, so the cut
    // moves back to byte 9 and the whole character goes.
    EXPECT_EQ(cut.Lines().at(0).text, "abcdefghi");
    // The revision counts lines received, not lines kept: four before the second listener was made
    // and one after, though only three are held.
    EXPECT_EQ(tail.revision(), 5u);
}

}  // namespace
