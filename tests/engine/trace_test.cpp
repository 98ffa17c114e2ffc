/*
 * Records engine events to a file on disk, then reads the file back to check which of them arrived
 * and how a line begins. The second case sends an event to a device that refuses writes and
 * expects the failure from Close, then opens a good file to check that the failure doesn't carry
 * over. Trace is used through static calls alone, so its open or closed state outlives a statement
 * and each successful Open here is followed by a Close.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/time/Trace.h"
#include "support/EngineFixture.h"

namespace {

class TraceTest : public testsupport::EngineFixture {};

TEST_F(TraceTest, OneObjectPerLineWithFrameTimeAndEventFirst) {
    const auto file = std::filesystem::temp_directory_path() / "zr_trace_test.jsonl";
    engine::Trace::Event("before_open");  // nothing is written while closed
    ASSERT_TRUE(engine::Trace::Open(file));
    Frames(30);
    engine::Trace::Event("level_start", {{"level", 3}, {"levelID", 3}, {"shots", 25}});
    engine::Trace::Event("out_of_shots");
    engine::Trace::Close();
    engine::Trace::Event("after_close");

    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // rfind limited to position 0 is a prefix test. It pins the key order, which a comparison of
    // parsed objects would miss; 30 frames at 60 a second give t 0.5.
    EXPECT_EQ(lines[0].rfind(R"({"frame":30,"t":0.5,"event":"level_start","level":3)", 0), 0u) << lines[0];
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["event"], "out_of_shots");
    EXPECT_FALSE(engine::Trace::Open("/nonexistent-dir/trace.jsonl"));
    std::filesystem::remove(file);
}

// A trace that could not be written whole says so when it is closed, and only that trace.
TEST_F(TraceTest, LostLinesAreToldAtClose) {
    // On Linux this device opens normally and refuses each write with "No space left on device",
    // so Open succeeds and the loss shows up later.
    ASSERT_TRUE(engine::Trace::Open("/dev/full"));
    engine::Trace::Event("level_start", {{"level", 1}});
    std::string error;
    EXPECT_FALSE(engine::Trace::Close(&error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;

    const auto file = std::filesystem::temp_directory_path() / "zr_trace_test_ok.jsonl";
    ASSERT_TRUE(engine::Trace::Open(file));
    engine::Trace::Event("level_start", {{"level", 1}});
    // error still holds the first trace's text here, so the empty string expected below shows that
    // a successful Close clears it.
    EXPECT_TRUE(engine::Trace::Close(&error));
    EXPECT_EQ(error, "");
    std::filesystem::remove(file);
}

}  // namespace
