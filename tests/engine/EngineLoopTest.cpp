/*
 * Checks how the engine steps and stops: quitting sends its notifications in a fixed order and
 * ends the running of frames, and the virtual clock advances by 1/60 s a frame whatever the real
 * time.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace engine;

namespace {
class EngineLoopTest : public EngineTest {};

// The log pointer is dereferenced unchecked, so a test must set it before the engine sends a pause
// or quit notification.
class Recorder : public Component {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};
}  // namespace

TEST_F(EngineLoopTest, QuitRaisesThePauseNotificationFirst) {
    std::vector<std::string> log;
    GameObject::Create("r")->AddComponent<Recorder>()->log = &log;
    bool heardPause = false;
    Engine::Instance().applicationPause += [&](bool p) { heardPause = p; };
    Frame();
    Engine::Instance().Quit();
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(heardPause);
    EXPECT_TRUE(Engine::Instance().IsQuitting());
    Engine::Instance().RunFrames(5);  // stops running frames once quitting
    // The count is still 1, from the single Frame() before Quit(): the five requested frames did
    // not run.
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(EngineLoopTest, VirtualClockMovesExactlyOneFramePerFrame) {
    Frames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_NEAR(Time::time(), 1.0, 1e-5);
    Time::SetTimeScale(0.5f);
    Frame();
    // The time scale affects deltaTime alone; the unscaled step stays at 1/60.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
}
