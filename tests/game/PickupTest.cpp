// Pickups: one catch each, none while in a barrier, the coin and chest timeline, the algae cap.
#include <cmath>

#include "ArenaFixture.h"
#include "engine/Time.h"
#include "game/match/AlgaeEnergy.h"
#include "game/match/ArenaPools.h"
#include "game/match/ChestCollect.h"
#include "game/match/CoinCollect.h"
#include "game/match/CoinGameplayManager.h"
#include "game/match/EnergyRefill.h"
#include "game/match/SushiCollect.h"

using engine::PoolManager;
using engine::Vector2;

namespace {
// Shared ground for the pickup tests. SetUp builds the arena and declares the pools but leaves
// env->Init() to each test, because the barrier tests must add their barriers before that call.
class PickupTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        env = MakeArena(-40, 40, -58, 58);
        ArenaPools::Declare();
        // Declare() has to come first, since this loop walks the pool's own objects. The speed is
        // set on the pooled instances themselves, so a coin handed out later still carries 0.
        for (auto* go : PoolManager::Instance().Objects(ArenaPools::CoinCollect))
            go->GetComponent<CoinCollect>()->DropSpeed = 0;  // coins stay put unless a test says
    }
    // Looks the pool up by name. An unknown name gives -1, which cannot be mistaken for a pool
    // that exists but has run empty, 0.
    int Available(const char* pool) {
        for (auto& p : PoolManager::Instance().List())
            if (p.name == pool) return p.available;
        return -1;
    }
    // Order matters here: the mode and the no-ads flag are in place before the manager exists, and
    // Playing is set after Init() because the spawner stands still in another state.
    CoinGameplayManager* Spawner(GameMode mode, bool noAds) {
        BeginWith([&](ArenaSetup& s) {
            s.GameplayMode = mode;
            s.IsNoAds = noAds;
        });
        auto* m = engine::GameObject::Create("CoinManager")->AddComponent<CoinGameplayManager>();
        m->Init();
        m->curGameState = GameState::Playing;
        return m;
    }
    EnvironmentManager* env = nullptr;
};
}  // namespace

TEST_F(PickupTest, APickupIsCaughtAtMostOnce) {
    env->Init();
    EnergyRefill refill;
    EnergyRefill::Current() = &refill;
    refill.CreateEnergy(nullptr, 30);
    auto* alga = engine::GameObject::FindObjectOfType<AlgaeEnergy>();
    ASSERT_NE(alga, nullptr);
    EXPECT_TRUE(alga->CanCatch());
    EXPECT_EQ(alga->EnergyValue, 3);
    // Read while the alga is out of its pool, so one catch makes it before + 1. If the second
    // Catch() gave it back again, the result would be before + 2 and EnergyCount would drop to -1
    // instead of 0.
    int before = Available(ArenaPools::Energy);
    alga->Catch(engine::Vector3{1, 2, 0});
    alga->Catch();  // a second fish in the same frame
    EXPECT_FALSE(alga->CanCatch());
    EXPECT_EQ(Available(ArenaPools::Energy), before + 1);
    EXPECT_EQ(refill.EnergyCount, 0);
    EXPECT_FALSE(alga->gameObject()->activeSelf());
    EnergyRefill::Current() = nullptr;
}

TEST_F(PickupTest, NotCatchableWhileOverlappingABarrier) {
    AddBarrier(env, {10, 10}, Square(3));
    env->Init();
    auto* go = PoolManager::Instance().Get(ArenaPools::Energy);
    auto* alga = go->GetComponent<AlgaeEnergy>();
    engine::log::Capture cap;
    alga->InitPos({10, 10, 0});
    // Placing the alga on the barrier changes nothing yet. The overlap is noticed in a physics
    // step, which is why the answer flips only after Simulate().
    EXPECT_TRUE(alga->CanCatch());
    engine::Physics2D::Simulate(0.02f);
    EXPECT_FALSE(alga->CanCatch());
    EXPECT_TRUE(cap.Contains("Collectable:OnTriggerEnter2D: energy"));
    // Ten units to the side is clear of the barrier, but again it takes a step before the exit is
    // delivered and the alga can be caught.
    alga->transform().SetPosition({20, 10, 0});
    engine::Physics2D::Simulate(0.02f);
    EXPECT_TRUE(alga->CanCatch());
    EXPECT_TRUE(cap.Contains("Collectable:OnTriggerExit2D: energy"));
}

TEST_F(PickupTest, SushiLandingInABarrierGoesBackAtOnce) {
    AddBarrier(env, {0, 0}, Square(10));
    env->Init();
    auto* go = PoolManager::Instance().Get(ArenaPools::Energy);  // any pooled body will do
    auto* sushi = go->AddComponent<SushiCollect>();
    sushi->InitWithDriftDelay({0, 0, 0}, 0.5f, 0, 360);
    EXPECT_FALSE(sushi->CanCatch());  // drifting
    // Five frames are about 0.08 s, far short of the 0.5 passed in, so the object is put away
    // because of the barrier and not because the drift ran out.
    Frames(5);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(sushi->CanCatch());
    // Another full second runs past that 0.5, so a drift still pending on the returned object
    // would have shown itself by now.
    Frames(60);  // the drift never completes into a catchable sushi
    EXPECT_FALSE(sushi->CanCatch());
}

TEST_F(PickupTest, SushiOutsideBarriersBecomesCatchableAfterItsDrift) {
    env->Init();
    auto* go = engine::GameObject::Create("fishMeat1");
    auto* sushi = go->AddComponent<SushiCollect>();
    sushi->InitWithDriftDelay({0, 0, 0}, 0.5f, 0, 90);
    // Forty frames at 60 per second are about 0.67 s, enough to outlast the 0.5 given above.
    Frames(40);
    EXPECT_TRUE(sushi->CanCatch());
    EXPECT_EQ(sushi->EnergyValue, 7);
    EXPECT_EQ(sushi->PointValue, 10);
    Vector2 p = go->transform().position();
    // The drift started at the origin, so the distance from it is the length of the drift: 1 to 4
    // units, with a little slack for float rounding.
    EXPECT_GE(p.Magnitude(), 1 - 1e-3f);
    EXPECT_LE(p.Magnitude(), 4 + 1e-3f);
}

TEST_F(PickupTest, CoinAndChestTimelineOfTheDefaults) {
    env->Init();
    auto* m = Spawner(GameMode::Online, false);
    std::vector<double> coinTimes, chestTimes;
    int coins = 0, chests = 0;
    double start = engine::Time::time();
    // 100 s of play. A coin every 2 s would make about 50, so stopping at 25 shows the cap at
    // work. Chests come at 10, 25, 40, 55 and 70 s; a sixth would be due at 85 s, still inside the
    // run, and is held back too.
    for (int f = 0; f < 60 * 100; ++f) {
        Frame();
        double t = engine::Time::time() - start;
        // A spawn is seen as a rise of the count between two frames. This works because the coins
        // do not sink here and nothing is caught, so no departure can hide an arrival.
        if (m->CoinCount > coins) coinTimes.push_back(t);
        if (m->ChestCount > chests) chestTimes.push_back(t);
        coins = m->CoinCount;
        chests = m->ChestCount;
    }
    ASSERT_EQ(coinTimes.size(), 25u);
    // One and a half frames of tolerance, 25 ms, since a spawn can only land on a frame.
    EXPECT_NEAR(coinTimes[0], 2.0, 1.5 / 60);
    for (size_t i = 1; i < coinTimes.size(); ++i) EXPECT_NEAR(coinTimes[i] - coinTimes[i - 1], 2.0, 1.5 / 60);
    ASSERT_EQ(chestTimes.size(), 5u);
    EXPECT_NEAR(chestTimes[0], 10.0, 1.5 / 60);
    for (size_t i = 1; i < chestTimes.size(); ++i) EXPECT_NEAR(chestTimes[i] - chestTimes[i - 1], 15.0, 1.5 / 60);
    // The coins hang at 50 to 54 and the chests lie at -54 to -50 under the spawner.
    for (auto* go : PoolManager::Instance().Objects(ArenaPools::CoinCollect))
        if (go->activeSelf()) {
            // Local position, because the heights are measured from the spawner. Comparing with
            // floor() checks that they are whole numbers, and inactive pool members are skipped as
            // they were not spawned.
            float y = go->transform().localPosition().y;
            EXPECT_TRUE(y >= 50 && y <= 54 && y == std::floor(y)) << y;
        }
    for (auto* go : PoolManager::Instance().Objects(ArenaPools::ChestCollect))
        if (go->activeSelf()) {
            float y = go->transform().localPosition().y;
            EXPECT_TRUE(y >= -54 && y <= -50 && y == std::floor(y)) << y;
        }
}

// One row of the mode table; spawns is the expected answer for coins and chests alike.
struct ModeCase {
    GameMode mode;
    bool noAds;
    bool spawns;
};

// The interface is mixed in rather than TestWithParam, because PickupTest already brings the
// testing::Test base.
class PickupModeTest : public PickupTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PickupModeTest, CoinsAndChestsDependOnModeAndNoAds) {
    env->Init();
    auto* m = Spawner(GetParam().mode, GetParam().noAds);
    // Twelve seconds reach past the first chest at 10 s; a run shorter than that would find no
    // chests in the spawning modes either.
    Frames(60 * 12);
    EXPECT_EQ(m->CoinCount > 0, GetParam().spawns);
    EXPECT_EQ(m->ChestCount > 0, GetParam().spawns);
}

// The offline modes spawn nothing without the no-ads flag, and Offline with it does. The online
// and multiplayer modes spawn without the flag.
INSTANTIATE_TEST_SUITE_P(Modes, PickupModeTest,
                         ::testing::Values(ModeCase{GameMode::Offline, false, false},
                                           ModeCase{GameMode::EndlessOffline, false, false},
                                           ModeCase{GameMode::Offline, true, true},
                                           ModeCase{GameMode::Online, false, true},
                                           ModeCase{GameMode::EndlessOnline, false, true},
                                           ModeCase{GameMode::Multiplayer, false, true}));

TEST_F(PickupTest, SpawnerIsFrozenOutsidePlaying) {
    env->Init();
    auto* m = Spawner(GameMode::Online, false);
    m->curGameState = GameState::Pausing;
    // Five seconds would have brought two coins while playing. The delay still standing at 2 shows
    // that the countdown itself is held, not just the spawning.
    Frames(60 * 5);
    EXPECT_EQ(m->CoinCount, 0);
    EXPECT_FLOAT_EQ(m->DelayCoinInit, 2);
}

TEST_F(PickupTest, ASunkCoinFreesItsPlaceUnderTheCap) {
    env->Init();
    auto* m = Spawner(GameMode::Online, false);
    m->MaxCoinAtTime = 1;
    m->SpawnCoin();
    ASSERT_EQ(m->CoinCount, 1);
    auto* coin = engine::GameObject::FindObjectOfType<CoinCollect>();
    ASSERT_NE(coin, nullptr);
    coin->DropSpeed = 200;
    // One second is enough for the fast coin to sink, yet ends before the timer's own first coin
    // at 2 s, which would raise the count again.
    Frames(60);
    EXPECT_EQ(m->CoinCount, 0);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(PickupTest, EmptyPoolIsLoggedAndTheCountStaysRaised) {
    env->Init();
    auto* m = Spawner(GameMode::Online, false);
    // The pool goes after the spawner is set up, so the failure happens inside SpawnChest()
    // itself.
    PoolManager::Instance().RemovePool(ArenaPools::ChestCollect);
    engine::log::Capture cap;
    m->SpawnChest();
    EXPECT_TRUE(cap.Contains("SpawnChest:: is null !! chestcollect"));
    EXPECT_EQ(m->ChestCount, 1);
}

TEST_F(PickupTest, ACaughtChestLeavesAfterItsOpening) {
    env->Init();
    auto* m = Spawner(GameMode::Online, false);
    m->SpawnChest();
    auto* chest = engine::GameObject::FindObjectOfType<ChestCollect>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->animState(), "Chestidle");
    EXPECT_EQ(chest->CoinValue, 20);
    chest->Catch();
    EXPECT_EQ(chest->animState(), "ChestOpen");
    // The place under the cap is freed at the catch, while the chest is still on show playing its
    // opening.
    EXPECT_EQ(m->ChestCount, 0);
    Frames(30);  // 0.5 s
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    // 36 frames in all, 0.6 s: the chest is still there at 0.5 s and gone by now.
    Frames(6);
    EXPECT_FALSE(chest->gameObject()->activeSelf());
}

TEST_F(PickupTest, AlgaeHoldAtTheirCap) {
    env->Init();
    EnergyRefill refill;
    EnergyRefill::Current() = &refill;
    // The first 30 calls fill the arena and the other 70 must add nothing.
    for (int f = 0; f < 100; ++f) {
        refill.CreateEnergy(nullptr, 30);
        Frame();
    }
    EXPECT_EQ(refill.EnergyCount, 30);
    auto algae = engine::GameObject::FindObjectsOfType<AlgaeEnergy>();
    EXPECT_EQ(algae.size(), 30u);
    algae[0]->Catch();
    EXPECT_EQ(refill.EnergyCount, 29);
    // One catch left room for one alga: the first call goes from 29 to 30 and the second is
    // refused. The counter and the live objects are both checked, so they cannot drift apart
    // unnoticed.
    refill.CreateEnergy(nullptr, 30);
    refill.CreateEnergy(nullptr, 30);  // one per frame is the caller's pace; the cap holds anyway
    EXPECT_EQ(refill.EnergyCount, 30);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<AlgaeEnergy>().size(), 30u);
    // refill is a local, so the shared pointer must not outlive it into the next test.
    EnergyRefill::Current() = nullptr;
}
