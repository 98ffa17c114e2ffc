/*
 * Runs the HTTP client against a loopback server, through the blocking Get and through GetAsync,
 * whose result becomes visible only when a frame runs on the main thread. FramesUntil pumps frames
 * for the asynchronous calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/HttpClient.h"
#include "engine/time/MainThreadDispatcher.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

using engine::HttpClient;
using engine::HttpRequest;

namespace {

class HttpClientTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // Workers must finish first so that none posts after the drain, and the drain must come
        // before the engine is torn down.
        HttpClient::WaitForWorkers();
        engine::MainThreadDispatcher::Instance().Drain();
        EngineFixture::TearDown();
    }
    // Runs frames until the operation is done (the worker posts its result to the main thread).
    template <class H>
    void FramesUntil(const H& op) {
        // The bound of 600 turns a lost result into a failed check instead of a hang.
        for (int i = 0; i < 600 && !op.IsDone(); ++i) {
            HttpClient::WaitForWorkers();
            Frames(1);
        }
    }
    testsupport::LoopbackHttpServer server_;
};

TEST_F(HttpClientTest, GetSendsTheHeaderAndHandsTheAnswerToTheMainThread) {
    server_.Set("/Config/x.json", {200, R"({"isShowCheat": 1})"});
    HttpRequest req{server_.Url("/Config/x.json"), {{"Content-Type", "application/json"}}, 1.0};
    auto op = HttpClient::GetAsync(req);
    // Holds even if the worker has already finished, because no frame has delivered its result
    // yet.
    EXPECT_FALSE(op.IsDone());
    FramesUntil(op);
    ASSERT_TRUE(op.Succeeded()) << op.Error();
    EXPECT_TRUE(op.Result().ok());
    EXPECT_EQ(op.Result().body, R"({"isShowCheat": 1})");
    ASSERT_EQ(server_.requests().size(), 1u);
    EXPECT_NE(server_.requests()[0].find("Content-Type: application/json"), std::string::npos);
}

TEST_F(HttpClientTest, ErrorsTimeOutsAndOversizeAnswersNeverReachTheCallerAsSuccess) {
    server_.Set("/slow", {200, "late", 3000});
    server_.Set("/big", {200, std::string(5000, 'x')});
    auto missing = HttpClient::Get({server_.Url("/missing"), {}, 1.0});
    // A 404 is a completed exchange, so the status is filled in, yet ok() is false.
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());

    auto slow = HttpClient::Get({server_.Url("/slow"), {}, 0.3});
    EXPECT_FALSE(slow.ok());
    EXPECT_FALSE(slow.error.empty());

    // The limit is 1000 and the body 5000 bytes: the whole answer fails, with no truncated body
    // handed over.
    auto big = HttpClient::Get({server_.Url("/big"), {}, 1.0, 1000});
    EXPECT_FALSE(big.ok());
    EXPECT_TRUE(big.body.empty());

    auto refused = HttpClient::GetAsync({"http://127.0.0.1:1/", {}, 1.0});
    FramesUntil(refused);
    EXPECT_EQ(refused.Status(), engine::AsyncOperationStatus::Failed);

    auto scheme = HttpClient::Get({"file:///etc/passwd", {}, 1.0});
    EXPECT_FALSE(scheme.ok());
    EXPECT_TRUE(scheme.body.empty());
}

}  // namespace
