/*
 * Drives the asset checker against a scripted content server, from the catalog check through the
 * download to completion. A fixture builds the scene from JSON, records the checker's events with
 * their frame numbers, and steps frames until an expected event arrives. A test begins with
 * OnStartCheck, and once a size has been reported it calls OnStartDownload. The optional mediator
 * restarts failed steps, and the optional view displays progress; the last test feeds the view
 * directly through the event, without a check.
 */
#include "src/content/AssetChecker.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ContentServerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/GraphicComponents.h"
#include "engine/ui/InputComponents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/content/AssetCheckerMediation.h"
#include "src/content/AssetUpdaterView.h"
#include "src/content/ContentComponents.h"

using ZemraGame::AssetChecker;
using ZemraGame::AssetUpdaterView;

namespace {

// A checker scene as a designer would lay it out; the mediator and the view are optional.
nlohmann::json CheckerScene(bool mediator, bool view) {
    // Brace depth matters to the JSON library: a list of string-led pairs becomes an object, so
    // the extra pair of braces around each component keeps "components" an array.
    nlohmann::json root = {{"name", "Updater"}, {"components", {{{"type", "AssetChecker"}}}}};
    if (mediator) root["components"].push_back({{"type", "AssetCheckerMediation"}});
    // The view's two fields hold the names of its children, "Bar" and "Message"; rename either
    // side and the other must follow.
    if (view)
        root["children"] = {
            {{"name", "Progress"},
             {"components",
              {{{"type", "AssetUpdaterView"}, {"_img_Process", "Bar"}, {"_tex_Process", "Message"}}}},
             {"children",
              {{{"name", "Bar"}, {"components", {{{"type", "Slider"}}}}},
               {{"name", "Message"}, {"components", {{{"type", "Text"}}}}}}}}};
    return root;
}

class AssetCheckerTest : public testsupport::ContentServerFixture {
protected:
    // The frame number lets tests check when a report came, not just in which order.
    struct Report {
        float progress;
        std::string message;
        long frame;
    };

    // The component types must be registered before Build, because the scene JSON refers to them
    // only by name.
    void SetUp() override {
        ContentServerFixture::SetUp();
        engine::RegisterGraphicComponents();
        engine::RegisterInputComponents();
        ZemraGame::RegisterContentComponents();
    }
    // Builds the scene and attaches recorders for all five events before the first frame runs, so
    // an event raised by a Start hook would be recorded too. The listeners capture the fixture and
    // write to its members.
    AssetChecker* Build(bool mediator, bool view) {
        root_ = engine::PrefabBuilder::Build(CheckerScene(mediator, view));
        auto* checker = root_->GetComponent<AssetChecker>();
        checker->OnAssetProcessUpdate.AddListener([this](float p, const std::string& m) {
            reports_.push_back({p, m, engine::Time::frameCount()});
        });
        checker->OnAssetCheckCompleted.AddListener(
            [this](const std::string& size) { sizes_.push_back(size); });
        checker->OnAssetCheckRestart.AddListener([this] { ++checkRestarts_; });
        checker->OnAssetDownloadRestart.AddListener([this] { ++downloadRestarts_; });
        checker->OnAssetDownloadCompleted.AddListener(
            [this] { completedFrames_.push_back(engine::Time::frameCount()); });
        Frames(1);  // Start hooks
        return checker;
    }
    // Set by Build and null until then.
    engine::GameObject* root_ = nullptr;
    std::vector<Report> reports_;
    std::vector<std::string> sizes_;
    std::vector<long> completedFrames_;
    int checkRestarts_ = 0, downloadRestarts_ = 0;
};

// The server publishes unchanged content, so the checker goes straight from the check to
// completion and OnStartDownload is never called.
TEST_F(AssetCheckerTest, NothingToDownloadShowsAllDoneAndCompletesOneFrameLater) {
    Publish();
    AssetChecker* checker = Build(false, false);
    checker->SetAssetCheckLabel("Source");
    engine::LogCapture log;
    checker->OnStartCheck();
    ASSERT_TRUE(RunUntil([&] { return !completedFrames_.empty(); }));
    ASSERT_GE(reports_.size(), 2u);
    EXPECT_EQ(reports_.front().progress, 0.f);
    EXPECT_EQ(reports_.front().message, "资源准备中...");
    EXPECT_EQ(reports_.back().progress, 1.f);
    EXPECT_EQ(reports_.back().message, "资源准备完毕！");
    // Listeners get one frame with the final message before completion is raised.
    EXPECT_EQ(completedFrames_.front(), reports_.back().frame + 1);
    EXPECT_EQ(log.Count("Not Need Update Catalog."), 1);
    EXPECT_EQ(log.Count("Not Assets Need Update."), 1);
    // The size event belongs to the path with something to download, so it must stay silent here.
    EXPECT_TRUE(sizes_.empty());
}

TEST_F(AssetCheckerTest, LabelsAreSetOnlyWhenGiven) {
    AssetChecker* checker = Build(false, false);
    engine::LogCapture log;
    checker->SetAssetCheckLabel("");
    EXPECT_EQ(checker->_checkUpdateLabelOnStartGame, "");
    checker->SetAssetCheckLabel("Source");
    EXPECT_EQ(checker->_checkUpdateLabelOnStartGame, "Source");
    EXPECT_EQ(log.Count("Set Check Asset Label is Source"), 1);
    // Exactly one line in total proves that the empty label was ignored without logging.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AssetCheckerTest, WithTheMediatorTheLabelIsLocalAndFailuresAreRetriedUntilTheyPass) {
    ChangeServerContent();
    Publish();
    // Set after Publish so that the error replaces the catalog just published; a later Publish
    // puts the good answer back.
    http_.Set(Path("catalog.json"), {500, "busy"});
    AssetChecker* checker = Build(true, false);
    checker->SetAssetCheckLabel("Source");
    engine::LogCapture log;
    checker->OnStartCheck();
    // The mediator replaces the label during OnStartCheck, so the "Source" given above does not
    // survive.
    EXPECT_EQ(checker->_checkUpdateLabelOnStartGame, "Local");
    EXPECT_EQ(log.Count("开始准备设置AssetURL"), 1);
    EXPECT_EQ(log.Count("开始设置AssetURL"), 1);

    // The check fails and is started again, over and over, until the server answers.
    ASSERT_TRUE(RunUntil([&] { return checkRestarts_ >= 3; }));
    EXPECT_GE(log.Count(engine::LogLevel::Error, "Check CataLog Failure."), 3);
    // No new OnStartCheck is needed: the mediator's next retry meets the repaired server and goes
    // through.
    Publish();
    ASSERT_TRUE(RunUntil([&] { return !sizes_.empty(); }));
    // The size equals the length of the new config alone, so only the changed file is counted.
    EXPECT_EQ(sizes_.front(), std::to_string(kNewConfig.size()) + "B");
    EXPECT_EQ(log.Count("Has Need Update Catalog."), 1);
    EXPECT_EQ(log.Count("Catalog Update Successs. Update Count-->1"), 1);
    EXPECT_EQ(log.Count("Catlog Update content-->"), 1);
    EXPECT_EQ(log.Count("Have Assets Need Update. TotalSize-->" + sizes_.front()), 1);

    // The download dies mid-body; the mediator starts it again until the file arrives whole.
    http_.Set(Path("config/DataConfig.json"), {200, kNewConfig, 0, 3});
    // Drops the reports of the check phase, so the retry message found below must come from the
    // download.
    reports_.clear();
    checker->OnStartDownload();
    ASSERT_TRUE(RunUntil([&] { return downloadRestarts_ >= 2; }));
    EXPECT_GE(log.Count(engine::LogLevel::Error, "Update Asset Failure!!!!"), 2);
    bool sawRetryMessage = false;
    for (const auto& r : reports_)
        sawRetryMessage |= r.progress == 0.f && r.message == "资源下载错误，请重试。";
    EXPECT_TRUE(sawRetryMessage);
    // Failed downloads must leave the old config loadable; a partial body never takes its place.
    EXPECT_EQ(LoadText("DataConfig"), kConfig);

    // Again only the server changes; the retry already under way by the mediator finishes the
    // download.
    Publish();
    ASSERT_TRUE(RunUntil([&] { return !completedFrames_.empty(); }));
    EXPECT_EQ(log.Count("Update Asset Success!!!!"), 1);
    ASSERT_GE(reports_.size(), 2u);
    // The 100 % report comes just before the closing message, so it is second from the end.
    EXPECT_EQ(reports_[reports_.size() - 2].message, "current percent@100.00%");
    EXPECT_EQ(reports_.back().message, "资源准备完毕！");
    EXPECT_EQ(completedFrames_.front(), reports_.back().frame + 1);
    EXPECT_EQ(LoadText("DataConfig"), kNewConfig);
}

// Without a mediator nothing reacts to the reported size, so the test starts the download itself.
TEST_F(AssetCheckerTest, DownloadReportsItsFractionEachFrame) {
    ChangeServerContent();
    Publish();
    AssetChecker* checker = Build(false, false);
    checker->SetAssetCheckLabel("Source");
    checker->OnStartCheck();
    ASSERT_TRUE(RunUntil([&] { return !sizes_.empty(); }));
    engine::LogCapture log;
    reports_.clear();
    checker->OnStartDownload();
    ASSERT_TRUE(RunUntil([&] { return !completedFrames_.empty(); }));
    // While the file is in flight: 0 % each frame, in the report and in the log.
    ASSERT_GE(reports_.size(), 3u);
    // The arrow marks a report made in flight; the final 100 % message has none, which lets the
    // count below tell them apart.
    EXPECT_EQ(reports_.front().message, "current percent@-->0.00%");
    int inFlight = 0;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that adds 1 or 0.
    for (const auto& r : reports_)
        inFlight += r.message.rfind("current percent@-->", 0) == 0;
    EXPECT_EQ(log.Count("Current process--->"), inFlight);
    EXPECT_GE(inFlight, 1);
    // Compares neighbouring reports but leaves out the last two, the 100 % and closing messages,
    // which need not follow frame by frame. With five reports, i takes 1 and 2. Adding to i
    // instead of subtracting from the size avoids unsigned wraparound.
    for (size_t i = 1; i + 2 < reports_.size(); ++i)
        EXPECT_EQ(reports_[i].frame, reports_[i - 1].frame + 1);
}

TEST_F(AssetCheckerTest, ViewAppearsWithTheFirstReportAndBlanksItsMessageWhenItStarts) {
    AssetChecker* checker = Build(false, true);
    engine::GameObject* view = root_->Find("Progress");
    ASSERT_NE(view, nullptr);
    auto* text = view->Find("Message")->GetComponent<engine::Text>();
    auto* slider = view->Find("Bar")->GetComponent<engine::Slider>();
    EXPECT_FALSE(view->activeSelf());  // hidden until something is reported

    // Raising the event by hand tests the view alone, with no server or check involved.
    checker->OnAssetProcessUpdate.Invoke(0.5f, "first");
    EXPECT_TRUE(view->activeSelf());
    EXPECT_TRUE(view->GetComponent<AssetUpdaterView>()->isShowed());
    // The view was hidden until now, so its Start runs in this frame, after the first report, and
    // wipes the text and the bar.
    Frames(1);
    EXPECT_EQ(text->text, "");
    EXPECT_FLOAT_EQ(slider->value(), 0.f);

    // Start is behind it now, so from this report on the values stay on screen.
    checker->OnAssetProcessUpdate.Invoke(0.75f, "second");
    Frames(1);
    EXPECT_EQ(text->text, "second");
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);

    // Negative progress is the signal to hide. Its message is not written, so the text keeps
    // "second".
    checker->OnAssetProcessUpdate.Invoke(-1.f, "gone");
    EXPECT_FALSE(view->activeSelf());
    EXPECT_FALSE(view->GetComponent<AssetUpdaterView>()->isShowed());
    EXPECT_EQ(text->text, "second");

    // Gone views stop listening.
    engine::GameObject::DestroyImmediate(view);
    checker->OnAssetProcessUpdate.Invoke(0.1f, "after");
    EXPECT_EQ(checker->OnAssetProcessUpdate.count(), 1u);  // the test's own listener
}

}  // namespace
