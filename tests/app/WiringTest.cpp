// The whole game booted as the executable boots it: start-up to the home screen, a match,
// home again, a mini-game; the ports nobody provided on the way are exactly the modules not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "game/match/ArenaSetup.h"
#include "minigames/common/MiniGameRoad.h"
#include "sdk/SdkBoot.h"
#include "support/BootFixture.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"

namespace {

// The ports never provided during the run, one per module not built yet. This list shrinks as
// the modules land (the match controller, the ladders, the shop, the popup schedule, the
// leaderboard, the online lobby) and ends empty.
const std::vector<std::string> kNotBuiltYet = {
};

class WiringTest : public BootedGameTest {
protected:
    WiringTest() : BootedGameTest("wiring") {}
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
    static std::string Joined(const std::vector<std::string>& names) {
        std::string out;
        for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
        return out;
    }
};

TEST_F(WiringTest, ABootedGameLeavesExactlyTheModulesNotBuiltYetOnTheirNullDefault) {
    // A port counts as provided when it was provided at any point of the run: the match's
    // ports only while a match is up, the whole-run services' ports throughout.
    std::vector<std::string> provided;
    auto sample = [&provided] {
        std::vector<std::string> unprovided = engine::UnprovidedPorts();
        for (const auto& n : engine::KnownPorts())
            if (std::find(unprovided.begin(), unprovided.end(), n) == unprovided.end() &&
                std::find(provided.begin(), provided.end(), n) == provided.end())
                provided.push_back(n);
    };
    ReturningPlayer();
    ASSERT_TRUE(BootUntilStarted(2000));
    ASSERT_TRUE(FramesUntil(HomeShown, 60));
    sample();

    GameService* flow = GameService::Instance();
    flow->PlayGame("me", "sharky", "woodsword", "atlantic");
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == SceneName::GamePlay; }, 200));
    Frames(30);
    sample();
    flow->Home();
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == SceneName::Main; }, 60));
    ASSERT_TRUE(FramesUntil(HomeShown, 60));
    sample();

    // The mini-games' ports live only while a board is up.
    MiniGameRoad::StartFromDevPanel("Minigame5_1", 1);
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Minigame5"; }, 300));
    Frames(30);
    sample();

    std::vector<std::string> never;
    for (const auto& n : engine::KnownPorts())
        if (std::find(provided.begin(), provided.end(), n) == provided.end()) never.push_back(n);
    std::sort(provided.begin(), provided.end());
    std::cout << "Ports never provided: " << Joined(never) << "\n";
    std::cout << "Ports provided: " << Joined(provided) << "\n";
    EXPECT_EQ(never, kNotBuiltYet);
}

}  // namespace
