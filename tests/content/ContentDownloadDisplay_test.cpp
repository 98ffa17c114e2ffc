// The start-up's content download as the player sees it, with the display the first scene ships:
// a bar with the size and the percentage appears only while files come in, goes away when the
// download ends or fails, and the background update ends either way.
#include "src/content/ContentDownloadDisplay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ContentServerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/net/NetworkReachability.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/ContentComponents.h"
#include "src/content/DownloadManager.h"

using ZemraGame::ContentDownloadDisplay;
using ZemraGame::DownloadManager;

namespace {

// The display's node of the shipped first scene.
nlohmann::json ShippedDisplay() {
    // Reads the scene file the game ships, so a change to the shipped node is tested here without
    // a second copy to keep in step.
    std::ifstream in(std::string(ZR_ASSETS_DIR) + "/prefabs/scenes/Boot.json");
    const auto scene = nlohmann::json::parse(in);
    for (const auto& root : scene["roots"])
        for (const auto& c : root.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "ContentDownloadDisplay") return root;
    // A null value, which SetUp's is_object() check turns into a failed assertion before anything
    // is built from it.
    return {};
}

// Builds the shipped display and a DownloadManager side by side without handing one to the other.
// The tests start only the manager and expect the display to follow by itself.
class ContentDownloadDisplayTest : public testsupport::ContentServerFixture {
protected:
    // One sampled frame. The text is recorded even while the view is hidden, so a check on it has
    // to look at `shown` first.
    struct Frame {
        bool shown;
        std::string text;
        float bar;
    };

    void SetUp() override {
        ContentServerFixture::SetUp();
        if (engine::GetNetworkReachability() == engine::NetworkReachability::NotReachable)
            GTEST_SKIP() << "the update does nothing on a machine without any network";
        // The node names its components by type string, so the registrations come before Build.
        engine::RegisterGraphicComponents();
        engine::RegisterInputComponents();
        ZemraGame::RegisterContentComponents();
        const auto node = ShippedDisplay();
        ASSERT_TRUE(node.is_object()) << "the first scene holds no download display";
        root_ = engine::PrefabBuilder::Build(node);
        display_ = root_->GetComponent<ContentDownloadDisplay>();
        ASSERT_NE(display_, nullptr);
        view_ = root_->Find("View");
        ASSERT_NE(view_, nullptr);
        manager_ = engine::GameObject::Create("DownloadManager")->AddComponent<DownloadManager>();
        // Initialisation finishes over frames, and RunUntil supplies them. The update must not
        // start before this is done.
        auto init = engine::ContentSystem::Instance().InitializeAsync();
        RunUntil([&] { return init.IsDone(); });
    }

    // Runs the background update to `end` (a log line) and a few frames more, recording what the
    // player sees on every frame.
    std::vector<Frame> Watch(const std::vector<std::string>& ends) {
        // Opened before the update starts, so a line logged at once still counts. Each call has
        // its own capture, so the end line of an earlier run cannot stop a later one.
        engine::LogCapture log;
        std::vector<Frame> frames;
        auto* text = root_->Find("View/txt_Progress")->GetComponent<engine::Text>();
        auto* bar = root_->Find("View/sld_Progress")->GetComponent<engine::Slider>();
        manager_->DownloadCacheLog();
        // Serves as both recorder and stop condition: each time RunUntil asks whether to go on,
        // one more sample is stored.
        auto record = [&] {
            frames.push_back({view_->activeInHierarchy(), text->text, bar->value()});
            for (const auto& end : ends)
                if (log.Count(end) > 0) return true;
            return false;
        };
        RunUntil(record);
        // The view may still be up on the frame that logs the end line. The extra samples make
        // frames.back() the settled state.
        for (int i = 0; i < 5; ++i) {
            Frames(1);
            record();
        }
        return frames;
    }

    engine::GameObject* root_ = nullptr;
    engine::GameObject* view_ = nullptr;
    ContentDownloadDisplay* display_ = nullptr;
    DownloadManager* manager_ = nullptr;
};

TEST_F(ContentDownloadDisplayTest, ABarWithTheSizeAndPercentageShowsWhileTheDownloadRunsAndThenGoes) {
    ChangeServerContent();
    Publish();
    // Both outcomes end the wait, so a failed download shows up in the checks below and not as a
    // wait that runs out.
    const auto frames = Watch({"Update Asset Success!!!!", "Update Asset Failure!!!!"});
    // Only the changed file is counted, in plain bytes: a 13-byte config gives "/ 13B".
    const std::string total = std::to_string(kNewConfig.size()) + "B";
    int shown = 0;
    for (const auto& f : frames) {
        if (!f.shown) continue;
        ++shown;
        EXPECT_NE(f.text.find("/ " + total), std::string::npos) << f.text;
        EXPECT_NE(f.text.find('%'), std::string::npos) << f.text;
    }
    // Without this count the loop above would pass even if every frame were hidden.
    EXPECT_GT(shown, 0) << "the download was never shown";
    EXPECT_FALSE(frames.back().shown) << "the bar stays after the download";
    EXPECT_FALSE(display_->running());
    EXPECT_TRUE(display_->succeeded());
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
}

TEST_F(ContentDownloadDisplayTest, NothingShowsWithoutADownloadAndAFailedOneGoesAwayUnretried) {
    Publish();
    for (const auto& f : Watch({"Not Assets Need Update."}))
        EXPECT_FALSE(f.shown) << "shown with nothing to download";

    ChangeServerContent();
    Publish();
    // Set after Publish so that this broken reply is the one served for the path. The catalogue
    // still announces the whole file, so the update does begin a download.
    http_.Set(Path("config/DataConfig.json"), {200, kNewConfig, 0, 4});  // the server dies mid-file
    const auto frames = Watch({"Update Asset Failure!!!!"});
    EXPECT_FALSE(frames.back().shown);
    EXPECT_FALSE(display_->running()) << "the update must end, not retry for ever";
    EXPECT_FALSE(display_->succeeded());
    // A partial file must not replace anything: the load still gives the old config.
    EXPECT_EQ(LoadText("DataConfig"), kConfig);
}

// Needs no fixture, because ProgressText works from its two arguments alone.
TEST(ContentDownloadDisplayText, SaysTheBytesSoFarTheTotalAndTheWholePercent) {
    struct Case {
        std::uint64_t total;
        float fraction;
        const char* text;
    };
    // Units step by 1024 and only K and M carry decimals: 1536 / 1024 gives 1.50K, and half of
    // 2048 is 1024 bytes, 1.00K. A fraction of 7 is held to 1, so the text never passes 100B of
    // 100B.
    for (const Case& c : {Case{1536, 0.f, "0B / 1.50K  0%"}, Case{2048, 0.5f, "1.00K / 2.00K  50%"},
                          Case{1048576, 1.f, "1.00M / 1.00M  100%"}, Case{100, 7.f, "100B / 100B  100%"}})
        EXPECT_EQ(ContentDownloadDisplay::ProgressText(c.total, c.fraction), c.text);
}

}  // namespace
