// Golden fish: the spawner's cap and weighted choice, the wandering fish, the player's blade
// taking its booster, the remains and the off-screen sign.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "FishFixture.h"
#include "ModePools.h"
#include "arena/golden/GoldenFish.h"
#include "arena/golden/GoldenFishController.h"
#include "arena/visuals/FishBody.h"
#include "game/match/MatchLog.h"

using engine::Vector2;

namespace {
// Gives each test a spawner in a match already in play. The base set-up runs first and the base
// tear-down last, so everything added here lives within the base fixture's span.
class GoldenFishTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        DeclareGoldenFishPools(Configs().FishAssetsConfig);
        ArenaMatch::StandInState() = GameState::Playing;
        controller = engine::GameObject::Create("BotManager")->AddComponent<GoldenFishController>();
    }
    void TearDown() override {
        // Closed before its file is removed. The booster test also closes the log itself, but a
        // failed ASSERT leaves that test early, so it has to be done here too.
        MatchLog::Close();
        if (!logPath.empty()) std::filesystem::remove(logPath);
        FishTest::TearDown();
    }
    // Each list entry is a fish id and its weight in the draw.
    static MapData MapOf(std::vector<GoldenFishData> list) {
        MapData map;
        map.MapMode = MapMode::GoldenFish;
        map.GoldenFishList = std::move(list);
        return map;
    }
    // Skips empty references and keeps the controller's own order, which the tests compare
    // against.
    std::vector<std::string> AliveIds() const {
        std::vector<std::string> ids;
        for (const auto& f : controller->fishes)
            if (f) ids.push_back(f->Id());
        return ids;
    }
    // Not owned here; the component belongs to the game object made in SetUp.
    GoldenFishController* controller = nullptr;
    std::string logPath;
};
}  // namespace

TEST_F(GoldenFishTest, NeverMoreThanThreeAliveAndTheClockStopsAtThree) {
    controller->Init(MapOf({{"goldfish_small", 1}, {"goldfish_big", 1}, {"goldfish_puff", 1}, {"goldfish_small", 1}}));
    EXPECT_FLOAT_EQ(controller->goldenFishSpawnInterval, 10);
    int most = 0;
    // 45 s at 60 frames a second. Three fish at 10 s apart are out after 30 s, and without the cap
    // a fourth would be due at 40 s.
    for (int i = 0; i < 60 * 45; ++i) {
        Frame();
        // Taken on every frame, so a fourth fish that came and went would still be caught.
        most = std::max(most, controller->AliveCount());
    }
    EXPECT_EQ(most, 3);
    EXPECT_EQ(controller->AliveCount(), 3);
    float stopped = controller->goldenFishSpawnInterval;
    Frames(60 * 15);
    EXPECT_FLOAT_EQ(controller->goldenFishSpawnInterval, stopped) << "with three alive the countdown waits";
    // A death frees a place: the countdown runs again and a fourth fish comes 10 s later.
    GoldenFish* first = controller->fishes.front().Get();
    // The count must drop at once, before another frame runs, because the place is freed by the
    // death and not by the return to the pool.
    first->Killed();
    EXPECT_EQ(controller->AliveCount(), 2);
    Frames(60 * 11);
    EXPECT_EQ(controller->AliveCount(), 3);
}

TEST_F(GoldenFishTest, EachListedEntryLivesAtMostOnceAndWeightsPick) {
    // Weights 1 and 0: the first entry comes first, the second only while the first lives.
    controller->Init(MapOf({{"goldfish_small", 1}, {"goldfish_big", 0}}));
    // Spawning directly skips the countdown. The first draw is certain with weights 1 and 0; in
    // the second only the entry of weight 0 is left, and it must still be picked although the
    // weights add up to 0.
    ASSERT_TRUE(controller->SpawnRandomGoldenFish());
    EXPECT_EQ(AliveIds(), (std::vector<std::string>{"goldfish_small"}));
    ASSERT_TRUE(controller->SpawnRandomGoldenFish());
    EXPECT_EQ(AliveIds(), (std::vector<std::string>{"goldfish_small", "goldfish_big"}));
    EXPECT_FALSE(controller->SpawnRandomGoldenFish()) << "two entries, two fish at most";
    std::vector<std::string> ids;
    std::vector<float> weights;
    // Fills the two lists it is given; with both entries alive there is nothing left to offer.
    controller->Candidates(ids, weights);
    EXPECT_TRUE(ids.empty());
}

TEST_F(GoldenFishTest, NothingSpawnsOutsidePlayOrEnd) {
    controller->Init(MapOf({{"goldfish_small", 1}}));
    for (GameState s : {GameState::Ready, GameState::ReadyToPlay, GameState::Pausing, GameState::Win}) {
        ArenaMatch::StandInState() = s;
        // 12 s in each state is longer than the 10 s interval, so a countdown that ran in any of
        // them would have brought a fish.
        Frames(60 * 12);
        EXPECT_EQ(controller->AliveCount(), 0) << static_cast<int>(s);
    }
    ArenaMatch::StandInState() = GameState::End;
    Frames(60 * 11);
    EXPECT_EQ(controller->AliveCount(), 1);
}

TEST_F(GoldenFishTest, ThePlayersBladeTakesTheBoosterOnceAndTheFishLeavesRemains) {
    // The process id keeps test processes running side by side from writing to the same file.
    logPath = (std::filesystem::temp_directory_path() / ("golden-" + std::to_string(::getpid()) + ".log")).string();
    MatchRunOptions::Current().matchLogPath = logPath;
    MatchLog::BeginMatch();
    controller->Init(MapOf({{"goldfish_small", 1}, {"goldfish_big", 1}, {"goldfish_puff", 1}}));
    PlayerController* player = MakePlayer({0, 0});
    struct Case {
        std::string id;
        int booster;
    };
    for (const Case& c : {Case{"goldfish_small", 2}, Case{"goldfish_big", 3}, Case{"goldfish_puff", 1}}) {
        // A list of one entry makes the random choice certain, so each round gets the fish it
        // names.
        controller->Init(MapOf({{c.id, 1}}));
        GoldenFish* fish = controller->SpawnRandomGoldenFish();
        ASSERT_TRUE(fish) << c.id;
        EXPECT_EQ(static_cast<int>(fish->boosterType), c.booster) << c.id;
        // Counted before the death, since remains from earlier rounds may still be active; only
        // the increase of one is checked.
        int bones = ActiveIn(FishArt::BonePool);
        // The blade meets the golden fish's body collider.
        engine::Collider2D* body = fish->animator->gameObject()->GetComponent<engine::Collider2D>();
        ASSERT_TRUE(body);
        player->OnWordCollider2D(body);
        EXPECT_TRUE(fish->IsDead());
        // Checked before another frame runs, so the 10 s timers can be compared with their full
        // value.
        switch (c.booster) {
            case 1: EXPECT_GE(player->importalTimeout, 6) << "the shield"; break;
            case 2:
                EXPECT_FLOAT_EQ(player->passiveSkills.gainX2SpeedAndEnergy10s, 10);
                EXPECT_FLOAT_EQ(player->percentEnergyComsume, 0) << "no energy spent";
                break;
            case 3: EXPECT_FLOAT_EQ(player->passiveSkills.gainBlade50Percent10s, 10) << "the larger blade"; break;
        }
        EXPECT_EQ(controller->AliveCount(), 0);
        player->OnWordCollider2D(body);  // touched again during its death: ignored
        Frames(20);
        EXPECT_FALSE(fish->gameObject()->activeSelf()) << "back in its pool 0.25 s after death";
        EXPECT_EQ(ActiveIn(FishArt::BonePool), bones + 1);
    }
    // Closed before reading, so that the lines written so far are in the file.
    MatchLog::Close();
    std::ifstream in(logPath);
    std::string log{std::istreambuf_iterator<char>(in), {}};
    for (const char* line : {R"("ev":"golden_booster","id":"goldfish_small","booster":2)",
                             R"("ev":"golden_booster","id":"goldfish_big","booster":3)",
                             R"("ev":"golden_booster","id":"goldfish_puff","booster":1)"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    size_t boosters = 0;
    // The search resumes one character past the last match; from the same place it would find that
    // match forever. A second booster from the repeated touch would raise the count above three.
    for (size_t at = log.find("golden_booster"); at != std::string::npos; at = log.find("golden_booster", at + 1)) ++boosters;
    EXPECT_EQ(boosters, 3u) << "one booster per fish";
}

TEST_F(GoldenFishTest, TheSignHoldsTheScreenEdgeWhileTheFishIsOutOfView) {
    controller->Init(MapOf({{"goldfish_small", 1}}));
    GoldenFish* fish = controller->SpawnRandomGoldenFish();
    ASSERT_TRUE(fish && fish->SignTran);
    const engine::Rect view{0, 0, 16, 9};  // centre and half extents
    struct Case {
        Vector2 fish;
        bool shown;
        Vector2 sign;
    };
    // The view spans -16 to 16 across and -9 to 9 up, and the sign stays half a unit inside it: x
    // 30 becomes 15.5 while y 2 is kept. A fish exactly on the corner, at 16 and 9, still counts
    // as in view.
    for (const Case& c : {Case{{30, 2}, true, {15.5f, 2}}, Case{{-40, -20}, true, {-15.5f, -8.5f}},
                          Case{{3, 4}, false, {}}, Case{{16, 9}, false, {}}}) {
        fish->PlaceSign(c.fish, view);
        EXPECT_EQ(fish->SignTran->activeSelf(), c.shown) << c.fish.x << "," << c.fish.y;
        if (!c.shown) continue;
        engine::Vector3 at = fish->SignTran->transform().position();
        EXPECT_FLOAT_EQ(at.x, c.sign.x);
        EXPECT_FLOAT_EQ(at.y, c.sign.y);
    }
}

TEST_F(GoldenFishTest, AFishWandersAndTurnsTowardItsHeading) {
    controller->Init(MapOf({{"goldfish_small", 1}}));
    GoldenFish* fish = controller->SpawnRandomGoldenFish();
    ASSERT_TRUE(fish);
    fish->timeIntervalUpdate = 100;  // no new wander point during the test
    fish->Move({-1, 0}, 90);
    // 60 frames are one second, so a fish that starts near x 0 should end near -10.
    Frames(60);
    EXPECT_NEAR(fish->curPosition.x, -10, 0.5f) << "10 units a second";
    EXPECT_FLOAT_EQ(fish->rootAngles.z, 90);
    EXPECT_FLOAT_EQ(fish->rendererAngles.y, 180) << "mirrored while heading left";
}
