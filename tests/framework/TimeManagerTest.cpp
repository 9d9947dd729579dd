/*
 * Checks that slow motion lowers the time scale and the fixed step together, then brings both back
 * after a length measured in real time. The tests step frames and read the manager's isSlowdown
 * flag to see when it has ended.
 */
#include "engine/Log.h"
#include "framework/services/TimeManager.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"

using namespace engine;

namespace {
class TimeManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateManagers<TimeManager>();
    }
};
}

TEST_F(TimeManagerTest, SlowMotionReturnsToScaleOneAfterItsRealTimeDuration) {
    TimeManager* tm = TimeManager::Instance();
    Frame();
    int done = 0;
    double start = Time::realtimeSinceStartup();
    tm->StartSlowdownWorld(2, 0.05f, [&] { ++done; });
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    // The fixed step shrinks with the scale: 0.02 * 0.05 = 0.001.
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.001f, 1e-6);
    double end = -1;
    // The limit of 200 frames ends the loop even if the slowdown does not finish; end then stays
    // -1 and the check below fails.
    for (int i = 0; i < 200 && end < 0; ++i) {
        Frame();
        if (!tm->isSlowdown) end = Time::realtimeSinceStartup();
    }
    // 1.9 fits a scale that climbs from 0.05 to 1 at 1/2 per real second: 0.95 * 2. Two frames of
    // slack are allowed.
    EXPECT_NEAR(end - start, 1.9, 2.0 / 60);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(done, 1);
}

TEST_F(TimeManagerTest, ASecondStartLogsAndStillReturnsToTheFirstSavedScale) {
    TimeManager* tm = TimeManager::Instance();
    Time::SetTimeScale(0.8f);
    tm->StartSlowdownWorld(1, 0.2f, nullptr);
    // Lets the first slowdown get under way, so the current scale is no longer the 0.8 that must
    // come back at the end.
    Frames(10);
    log::Capture cap;
    tm->StartSlowdownWorld(1, 0.1f, nullptr);
    EXPECT_TRUE(cap.Contains("Is on Slowdown"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    Frames(120);
    EXPECT_FALSE(tm->isSlowdown);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}
