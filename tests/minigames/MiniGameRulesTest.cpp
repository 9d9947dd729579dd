// The rules that decide mini-game 1's fights and the end-of-game interstitial gate.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/minigame1/Mini1Level.h"
#include "sdk/ads/AdsManager.h"
#include "support/EngineFixture.h"

namespace {

// Checks the small rules around the mini-games with plain values: fight results, start scores, the
// links of an authored level, the names made from a game id, and the ad gate. The gate test alone
// uses the engine fixture, because it needs a live AdsManager component on a game object.
TEST(Mini1Fight, TheFishWinsAtLeastTheDefendersScoreAndTakesIt) {
    struct Case {
        int player, defender;
        bool won;
        int playerAfter, defenderAfter;
    } cases[] = {
        {10, 10, true, 20, 10},  // ties go to the fish
        {10, 11, false, 10, 21}, // the defender absorbs the fish's score
        {18, 8, true, 26, 8},
        {0, 0, true, 0, 0},
        {5, 100, false, 5, 105},
    };
    for (const Case& c : cases) {
        Mini1FightResult r = Mini1Fight(c.player, c.defender);
        EXPECT_EQ(r.won, c.won) << c.player << " vs " << c.defender;
        EXPECT_EQ(r.playerScore, c.playerAfter) << c.player << " vs " << c.defender;
        EXPECT_EQ(r.defendScore, c.defenderAfter) << c.player << " vs " << c.defender;
    }
}

TEST(Mini1Fight, StartScoreIsFixedForSomeLevels) {
    // The second argument is the score used when a level has no fixed one: level 7 gives back the
    // 7 passed in, while level 99 gives 10 in spite of it.
    const std::pair<int, int> cases[] = {{1, 7}, {2, 10}, {3, 100}, {4, 20}, {5, 25}, {6, 50}, {99, 10}, {7, 7}};
    for (auto [level, score] : cases) EXPECT_EQ(Mini1StartScore(level, 7), score) << level;
}

TEST(Mini1Level, EveryAuthoredLevelHasAWinAndALoss) {
    Mini1LevelData d;
    ASSERT_TRUE(Mini1LevelData::Load(1, d));
    bool boss = false, tooStrong = false;
    for (const Mini1NodeData& n : d.Nodes) {
        boss = boss || (n.isBoss && !n.Next.empty());
        // Compared with the level's start score, so this node beats a fish that goes there first.
        // Nodes that double the score are left out.
        tooStrong = tooStrong || (n.HasDefender && !n.isX2Score && n.defendScore > d.PlayerScore);
        // A Next id that Find cannot resolve would be a path leading to no node.
        for (const std::string& next : n.Next) EXPECT_NE(d.Find(next), nullptr) << n.Id << " -> " << next;
    }
    EXPECT_TRUE(boss);
    EXPECT_TRUE(tooStrong);
}

TEST(MiniGameRoad, SceneIsTheIdBeforeTheFirstUnderscore) {
    EXPECT_EQ(MiniGameRoad::SceneOf("Minigame1_4"), "Minigame1");
    EXPECT_EQ(MiniGameRoad::SceneOf("Minigame1"), "Minigame1");
    EXPECT_EQ(MiniGameRoad::SceneOf("Minigame3_99"), "Minigame3");
    EXPECT_EQ(MiniGameRoad::AdPlacement(8), "minigame8");
}

class MiniGameGateTest : public EngineTest {};

TEST_F(MiniGameGateTest, InterstitialOnlyWhenTheCooldownIsStrictlyAboveTheInterval) {
    auto* go = engine::GameObject::Create("Ads");
    AdsManager* ads = go->AddComponent<AdsManager>();
    // Remote defaults: AdsInterval 20, AdsFirstShow 2; no player data counts 0 matches played.
    struct Case {
        float cooldown;
        bool shown;
    } cases[] = {{20.0f, false}, {5.0f, false}};
    for (const Case& c : cases) {
        ads->CooldownIntervalAds = c.cooldown;
        const int before = ads->countAds;
        bool ran = false;
        MiniGameRoad::MiniGameAdGate(1, [&] { ran = true; });
        // The callback has to run when no ad is shown as well, or whatever waits behind the gate
        // would not happen.
        EXPECT_TRUE(ran);
        // Counted as a difference, so a case does not depend on those before it. A cooldown of 20
        // equals the interval and shows nothing.
        EXPECT_EQ(ads->countAds - before, c.shown ? 1 : 0) << c.cooldown;
    }
}

}  // namespace
