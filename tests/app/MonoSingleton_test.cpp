/*
 * Checks two small application helpers. The first test follows a singleton component through
 * registration, a reported duplicate and the destruction of both objects. The second switches the
 * process time zone to compare the game clock with Unix time, then restores it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/app/MonoSingleton.h"
#include "src/app/TimeHelper.h"
#include "support/EngineFixture.h"

namespace ZemraGame {
// A singleton type used only here, so Instance() starts out null.
class TestManager : public engine::Cloneable<TestManager, MonoSingleton<TestManager>> {};
}  // namespace ZemraGame

namespace {

using ZemraGame::TestManager;

class MonoSingletonTest : public testsupport::EngineFixture {};

TEST_F(MonoSingletonTest, FirstRegistersSecondIsReportedAndItsDeathOrphansNothing) {
    EXPECT_EQ(TestManager::Instance(), nullptr);
    auto* first = engine::GameObject::Create("first")->AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Instance(), first);

    engine::LogCapture log;
    auto* secondObj = engine::GameObject::Create("second");
    secondObj->AddComponent<TestManager>();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Get a second instance of this classZemraGame::TestManager"),
              1);
    EXPECT_EQ(TestManager::Instance(), first);
    EXPECT_FALSE(secondObj->destroyed());  // the second object stays alive

    // Destroying the duplicate must not clear the registration; only the death of the registered
    // component does.
    engine::GameObject::DestroyImmediate(secondObj);
    EXPECT_EQ(TestManager::Instance(), first);
    engine::GameObject::DestroyImmediate(first->gameObject());
    EXPECT_EQ(TestManager::Instance(), nullptr);
}

TEST(TimeHelperTest, CountsWholeSecondsOnTheLocalStandardClock) {
    // In UTC the clock is plain Unix time.
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string keep = saved ? saved : "";
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    int64_t unix = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(ZemraGame::TimeHelper::GetUTCTimeSpanUtick()), static_cast<double>(unix),
                2.0);
    // A zone 5:30 ahead keeps the half hour the whole-hour base offset leaves.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    // 5:30 is 19800 s; less the 5 whole hours, 18000 s, that leaves 1800. The tolerance covers the
    // time since unix was read.
    EXPECT_NEAR(static_cast<double>(ZemraGame::TimeHelper::GetUTCTimeSpanUtick() - unix), 1800.0, 2.0);
    if (saved)
        setenv("TZ", keep.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
