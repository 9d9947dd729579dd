// An event ladder file with negative fragment targets: each is logged by file and row and
// raised to 0 as the ladder loads.
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

namespace {

// Settings are emptied and ports reset both before and after each test, so neither saved progress
// nor a replaced port passes from one test to the next.
class LadderRangeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EmptySettings();
        ResetPorts();
        CreateManagers<GameConfigManager, UserDataService, ProgressionMapEventManager>();
        UserDataService::Instance()->LoadNow();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ResetPorts();
        engine::Settings::Instance().DeleteAll();
    }
};

TEST_F(LadderRangeTest, NegativeFragmentTargetsAreLoggedByFileAndRowAndRaisedToZero) {
    const char* source = "configs/progressionmap_Christmax.json";
    auto& events = *ProgressionMapEventManager::Instance();
    engine::log::Capture cap;
    // Loading still succeeds, because a negative target is repaired and not refused: -100000 and
    // -1 become 0 while 12 stays as it is. The source name is passed along for the log messages.
    ASSERT_TRUE(events.LoadLadderText(MapEvent::Christmax, R"({
        "ListProgressUnlockInOrder": [{"id": "cutlass", "type": "blade", "fragmentRequire": -100000},
                                      {"id": "spark", "type": "trail", "fragmentRequire": 12}],
        "ListProgressLoop": [{"type": "fish", "fragmentRequire": -1}]})",
                                      source));
    const ProgressionMap* ladder = events.FindLadder(MapEvent::Christmax);
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->ListProgressUnlockInOrder[0].fragmentRequire, 0);
    EXPECT_EQ(ladder->ListProgressUnlockInOrder[1].fragmentRequire, 12);
    EXPECT_EQ(ladder->ListProgressLoop[0].fragmentRequire, 0);
    EXPECT_TRUE(cap.Contains("configs/progressionmap_Christmax.json: ListProgressUnlockInOrder[0].fragmentRequire is "
                             "-100000, below 0; set to 0"));
    EXPECT_TRUE(cap.Contains("configs/progressionmap_Christmax.json: ListProgressLoop[0].fragmentRequire is -1"));
    // Two messages for three rows: the valid row must stay silent. The row index starts again at 0
    // in each list, so the list's name is needed to tell the messages apart.
    EXPECT_EQ(cap.Count("below 0"), 2u);

    // Loads the game's own ladder for the same event, with a fresh capture so that the two
    // messages above are not counted. It must need no repair.
    engine::log::Capture shipped;
    ASSERT_TRUE(events.LoadLadder(MapEvent::Christmax));
    EXPECT_EQ(shipped.Count("below 0"), 0u);
}

}  // namespace
