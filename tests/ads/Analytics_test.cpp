// Analytics reports from the facade to the native manager: the parameter text, the native calls
// the wrapper makes, and the desktop sink's lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/native/DesktopAnalytics.h"
#include "engine/native/NativeBridge.h"
#include "engine/platform/DataFolder.h"
#include "src/ads/AnalyticsArgsWriter.h"
#include "src/ads/AnalyticsReporter.h"
#include "src/ads/SDKManager.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Brindle::AnalyticsArgsWriter;
using Brindle::AnalyticsReporter;
using engine::NativeArgs;
using engine::NativeValue;

// One row of the table below. The name only labels a failure, and expected is compared as exact
// text, so spacing and key order count; json keeps object keys sorted, which is why a row may list
// its keys in one fixed order.
struct WriterCase {
    const char* name;
    json args;
    std::string expected;
};

TEST(AnalyticsArgsWriterTest, WritesOneMapAsAListAndNothingAsTheEmptyText) {
    // The rows pin three different "empty" inputs: null and an empty list both give the empty
    // text, while an empty map is still one map and gives "[{}]". A number stays bare and a text
    // stays quoted, so 2 and "2" must not come out alike. A map is wrapped in a list, but a list
    // is not wrapped a second time.
    const std::vector<WriterCase> cases = {
        {"none", nullptr, ""},
        {"empty list", json::array(), ""},
        {"whole number", {{"level", 2}}, R"([{"level":2}])"},
        {"text", {{"level", "2"}}, R"([{"level":"2"}])"},
        {"two texts", {{"kind", "0"}, {"level", "12"}}, R"([{"kind":"0","level":"12"}])"},
        {"two numbers", {{"from", 1}, {"status", 0}}, R"([{"from":1,"status":0}])"},
        {"negative number", {{"level", -1}}, R"([{"level":-1}])"},
        {"one empty map", json::object(), "[{}]"},
        {"a list already", json::array({{{"tool", "bomb"}}}), R"([{"tool":"bomb"}])"},
        {"quotes and non-Latin text",
         {{"message", "say \"hi\" привет"}},
         R"([{"message":"say \"hi\" привет"}])"},
    };
    for (const WriterCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnalyticsArgsWriter::Write(c.args), c.expected);
    }
}

TEST(AnalyticsArgsWriterTest, TypedTextThatIsNotUtf8StillGivesValidJson) {
    // Neither 0xff nor 0xfe can occur in UTF-8. The json library's dump throws on such bytes by
    // default, so the writer has to replace them for the next assertion to hold.
    const json args = {{"message", std::string("ok\xff\xfe end")}};
    std::string text;
    ASSERT_NO_THROW(text = AnalyticsArgsWriter::Write(args));
    // With exceptions turned off, a parse failure gives a discarded value, which is_array()
    // reports as false, so bad text fails the assertion and is printed instead of throwing.
    const json back = json::parse(text, nullptr, false);
    ASSERT_TRUE(back.is_array()) << text;
    ASSERT_EQ(back.size(), 1u);
    // EF BF BD is the UTF-8 form of the replacement character U+FFFD. Two bad bytes give two of
    // them, and the text on either side is kept.
    EXPECT_EQ(back[0]["message"], "ok\xEF\xBF\xBD\xEF\xBF\xBD end");
}

// Stands in for the native manager: keeps every call made on it.
class RecordingManager : public engine::NativeObject {
public:
    struct Call {
        std::string method;
        NativeArgs args;
    };
    // Copies the method name and arguments, so a test can inspect them after the reporter's call
    // has returned. The empty result means no call ever gets a value back from this manager.
    NativeValue Call(const std::string& method, const NativeArgs& args) override {
        calls.push_back({method, args});
        return {};
    }
    // The word struct is needed here: the member function Call hides the type of the same name.
    std::vector<struct Call> calls;
};

// Reads a text argument without throwing on another type. The marker it returns instead keeps a
// wrongly typed argument from passing as the empty text, which several checks expect.
std::string Text(const NativeValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s != nullptr ? *s : "<not text>";
}

// The bridge is a single shared instance, and the reporter remembers its manager between calls, so
// both are cleared around each test. Clearing only one could leave the reporter holding the
// manager of an earlier test.
class AnalyticsBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::NativeBridge::Instance().Reset();
        AnalyticsReporter::Rebind();
    }
    // The class registered by a test captures this fixture, so the registration must go before the
    // fixture is destroyed.
    void TearDown() override {
        engine::NativeBridge::Instance().Reset();
        AnalyticsReporter::Rebind();
    }
    // Left out of SetUp so that a test can report with no manager class at all, or register it
    // late.
    void RegisterManager() {
        engine::NativeBridge::Instance().RegisterClass(
            AnalyticsReporter::kManagerClass,
            [this](const std::string& method, const NativeArgs&) -> NativeValue {
                // Counted before the method is looked at, so a static call of any name shows up in
                // the total.
                ++staticCalls_;
                if (method != "instance") return {};
                // Shares ownership and converts to the base pointer that the native value holds;
                // manager_ still points to the same object, so the tests read the calls from it.
                return std::static_pointer_cast<engine::NativeObject>(manager_);
            });
    }

    std::shared_ptr<RecordingManager> manager_ = std::make_shared<RecordingManager>();
    int staticCalls_ = 0;
};

// Drives five reports through the facade and reads them back by index, so the order of the calls
// above the checks matters. The size assertions stop the test before an index could run past the
// end.
TEST_F(AnalyticsBridgeTest, EachReportIsOneNativeCallWithItsMethodAndArguments) {
    RegisterManager();
    ZemraGame::SDKManager sdk;
    sdk.LogPageViewBeginEventWithPage();
    sdk.LogShowEventWithPage("LoadResSource", "content", "right");
    sdk.LogClickEventWithPage("game", "content", "bomb", {{"kind", "1"}, {"level", "13"}});
    sdk.LogTaskEventWithPageNew("reward", "content", "fail", true, {{"reason", 1}});
    sdk.LogClickEventWithPage("judge", "content", "grade", json::object());

    ASSERT_EQ(manager_->calls.size(), 5u);
    EXPECT_EQ(staticCalls_, 1) << "the manager is fetched once, on first use";

    const auto& view = manager_->calls[0];
    EXPECT_EQ(view.method, "logPageViewBeginEventWithPage");
    ASSERT_EQ(view.args.size(), 2u);
    // The page view takes no argument, so this page text comes from the code under test. The
    // spelling is the value sent, and changing it here alone breaks the comparison.
    EXPECT_EQ(Text(view.args[0]), "loding");
    EXPECT_EQ(Text(view.args[1]), "");

    const auto& show = manager_->calls[1];
    EXPECT_EQ(show.method, "logShowEventWithPage");
    ASSERT_EQ(show.args.size(), 4u);
    EXPECT_EQ(Text(show.args[0]), "LoadResSource");
    EXPECT_EQ(Text(show.args[1]), "content");
    EXPECT_EQ(Text(show.args[2]), "right");
    EXPECT_EQ(Text(show.args[3]), "") << "no args is the empty text, not an empty array";

    const auto& click = manager_->calls[2];
    EXPECT_EQ(click.method, "logClickEventWithPage");
    ASSERT_EQ(click.args.size(), 4u);
    EXPECT_EQ(Text(click.args[2]), "bomb");
    EXPECT_EQ(Text(click.args[3]), R"([{"kind":"1","level":"13"}])");

    const auto& task = manager_->calls[3];
    // The facade method ends in "New", but the native method it calls does not.
    EXPECT_EQ(task.method, "logTaskEventWithPage");
    ASSERT_EQ(task.args.size(), 5u);
    EXPECT_EQ(Text(task.args[0]), "reward");
    EXPECT_EQ(Text(task.args[2]), "fail");
    // Asserted first because std::get throws when the value holds another type. The text "true"
    // would be rejected here.
    ASSERT_TRUE(std::holds_alternative<bool>(task.args[3])) << "the status crosses as a boolean";
    EXPECT_TRUE(std::get<bool>(task.args[3]));
    EXPECT_EQ(Text(task.args[4]), R"([{"reason":1}])");

    EXPECT_EQ(Text(manager_->calls[4].args[3]), "[{}]") << "one empty map is not the same as none";
}

// The first report looks for the manager, finds no class, and that empty answer is remembered.
// Registering the class afterwards therefore leaves staticCalls_ at 0 until Rebind makes the
// reporter look again.
TEST_F(AnalyticsBridgeTest, WithoutTheManagerReportsAreDroppedAndItIsNotAskedForAgain) {
    ZemraGame::SDKManager sdk;
    sdk.LogPageViewBeginEventWithPage();
    sdk.LogShowEventWithPage("home", "content", "show");
    // A manager turning up later is not picked up: the wrapper fetched (nothing) once.
    RegisterManager();
    sdk.LogClickEventWithPage("home", "content", "setting");
    EXPECT_TRUE(manager_->calls.empty());
    EXPECT_EQ(staticCalls_, 0);

    AnalyticsReporter::Rebind();
    sdk.LogClickEventWithPage("home", "content", "setting");
    // Exactly one call: the three reports made before Rebind were dropped, not queued for a later
    // manager.
    ASSERT_EQ(manager_->calls.size(), 1u);
}

// Here the class exists but answers with an empty value. Two reports still cost one static call,
// so a failed fetch is remembered just like a successful one, and asking for the id falls back to
// the empty text.
TEST_F(AnalyticsBridgeTest, AClassWhoseInstanceIsMissingDropsReports) {
    engine::NativeBridge::Instance().RegisterClass(
        AnalyticsReporter::kManagerClass, [this](const std::string&, const NativeArgs&) -> NativeValue {
            ++staticCalls_;
            return {};
        });
    AnalyticsReporter::LogShowEventWithPage("tool", "window", "show", {{"tool", "bomb"}});
    AnalyticsReporter::LogTaskEventWithPageNew("full", "content", "show", true, nullptr);
    EXPECT_EQ(staticCalls_, 1);
    EXPECT_EQ(AnalyticsReporter::GetDistinctId(), "");
}

class DesktopAnalyticsTest : public AnalyticsBridgeTest {
protected:
    // The base SetUp runs first because it resets the bridge, and the sink has to be registered
    // after that. The folder override is in place before any report, so the lines land in a
    // temporary folder and not in the player's data.
    void SetUp() override {
        AnalyticsBridgeTest::SetUp();
        // mkdtemp overwrites the six X characters in place with a unique ending, so the template
        // must be a writable string.
        std::string tmpl = (fs::temp_directory_path() / "zr-analytics-XXXXXX").string();
        dir_ = fs::path(mkdtemp(tmpl.data()));
        engine::DataFolder::SetOverride(dir_);
        engine::DesktopAnalytics::Register();
    }
    // Undoes SetUp in reverse. The error code overload keeps a failed removal from throwing out of
    // the teardown.
    void TearDown() override {
        engine::DataFolder::Reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        AnalyticsBridgeTest::TearDown();
    }
    // Opens the file afresh each time, so it sees only what has reached the disk. A file that does
    // not exist yet gives an empty list.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::ifstream in(dir_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }

    fs::path dir_;
};

TEST_F(DesktopAnalyticsTest, EveryReportIsOneJsonLineWrittenBeforeTheCallReturns) {
    ZemraGame::SDKManager sdk;
    sdk.LogPageViewBeginEventWithPage();
    ASSERT_EQ(Lines().size(), 1u) << "the line is on disk as soon as the report is made";
    sdk.LogShowEventWithPage("end_game", "window", "show", {{"level", 4}, {"star", 3}});
    sdk.LogClickEventWithPage("coin", "content", "close", {{"level", "-1"}});
    sdk.LogTaskEventWithPageNew("playinterstial", "content", "paly", true, {{"from_id", "LevelStart_4"}});
    sdk.LogClickEventWithPage("message_box", "content", "message", {{"message", "line one\nline two"}});

    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    // Lines are compared as parsed JSON, so the key order within a line is free. The args value is
    // itself a string holding JSON, so its text must match exactly. In the last row the line break
    // stays escaped inside that string, which keeps the report on one physical line.
    const std::vector<json> expected = {
        {{"kind", "pageview"}, {"page", "loding"}, {"args", ""}},
        {{"kind", "show"},
         {"page", "end_game"},
         {"container", "window"},
         {"action", "show"},
         {"args", R"([{"level":4,"star":3}])"}},
        {{"kind", "click"},
         {"page", "coin"},
         {"container", "content"},
         {"action", "close"},
         {"args", R"([{"level":"-1"}])"}},
        {{"kind", "task"},
         {"page", "playinterstial"},
         {"container", "content"},
         {"action", "paly"},
         {"status", true},
         {"args", R"([{"from_id":"LevelStart_4"}])"}},
        {{"kind", "click"},
         {"page", "message_box"},
         {"container", "content"},
         {"action", "message"},
         {"args", R"([{"message":"line one\nline two"}])"}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        EXPECT_EQ(json::parse(lines[i], nullptr, false), expected[i]);
    }
}

TEST_F(DesktopAnalyticsTest, CallsThatAreNotReportsWriteNothing) {
    auto sink = std::make_shared<engine::DesktopAnalytics>();
    // Each row breaks one rule: an unknown method, three arguments where four are needed, five
    // where four are needed, a number as the container, the status as text instead of a boolean,
    // and a page view without arguments. The sink is called directly, since the facade's typed
    // methods do not produce these shapes.
    const std::vector<std::pair<std::string, NativeArgs>> calls = {
        {"setUserProperty", {std::string("a"), std::string("b")}},
        {"logShowEventWithPage", {std::string("home"), std::string("content"), std::string("show")}},
        {"logShowEventWithPage",
         {std::string("home"), std::string("content"), std::string("show"), std::string(""),
          std::string("")}},
        {"logClickEventWithPage", {std::string("home"), int64_t{1}, std::string("x"), std::string("")}},
        {"logTaskEventWithPage",
         {std::string("full"), std::string("content"), std::string("show"), std::string("true"),
          std::string("")}},
        {"logPageViewBeginEventWithPage", {}},
    };
    for (const auto& [method, args] : calls)
        sink->Call(method, args);
    EXPECT_TRUE(Lines().empty());

    // The file grows by appending: an earlier session's reports stay.
    sink->Call("logClickEventWithPage",
               {std::string("home"), std::string("content"), std::string("setting"), std::string("")});
    // A second sink object writes to the same file. If opening it truncated the file, one line
    // would remain instead of two.
    engine::DesktopAnalytics().Call("logClickEventWithPage", {std::string("home"), std::string("content"),
                                                              std::string("start"), std::string("")});
    EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
