#pragma once
// Fish in an empty arena for tests: the catalogue and art from the assets, the pools of the
// fish looks, the arena's own pools, and helpers that make started fish.
#include <string>

#include "arena/bots/BotController.h"
#include "arena/bots/BotManager.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishSpawner.h"
#include "arena/fish/PlayerController.h"
#include "arena/visuals/FishArt.h"
#include "data/config/GameConfigManager.h"
#include "engine/Pool.h"
#include "engine/physics/Physics2D.h"
#include "game/match/MatchRunOptions.h"
#include "support/EngineFixture.h"

class FishTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArenaMatch::ResetStandIn();
        auto* services = engine::GameObject::Create("GameServices");
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        GameConfigManager::TryInstance();  // caches the live manager
        // Assigning by value gives the match its own settings, so a test may change them through
        // Config() without touching the loaded catalogue.
        ArenaMatch::StandIn().config = Configs().GamePlayConfig;
        FishSpawner::DeclarePools(4);
    }
    void TearDown() override {
        // The pools go first, while the engine that holds their objects is still up.
        engine::PoolManager::Instance().RemoveAll();
        ArenaMatch::ResetStandIn();
        MatchRunOptions::Current() = MatchRunOptions{};
        EngineTest::TearDown();
    }
    static GameConfigManager& Configs() { return *GameConfigManager::Instance(); }
    static GamePlayConfig& Config() { return ArenaMatch::StandIn().config; }

    // The look pools of a catalogue fish art and a blade art.
    static void DeclareLooks(const std::string& fishArt, const std::string& bladeArt, bool boss = false) {
        auto& pm = engine::PoolManager::Instance();
        const FishAssetsConfig& art = Configs().FishAssetsConfig;
        const FishAsset* fa = boss ? art.FindBossAssetById(fishArt) : art.FindFishAssetById(fishArt);
        const BladeAsset* ba = art.FindBladeAssetById(bladeArt);
        // Fish that share a look share its pools, so a second call for the same art adds nothing.
        // An art id that is not in the catalogue is passed over without a pool.
        if (fa && !pm.HasPool(fa->Id + "Body")) {
            // The strings are copied out because the builders below outlive this call and may run
            // later, whenever a pool needs another object.
            std::string body = fa->Body, head = fa->Head, id = fa->Id;
            pm.InitPool({id + "Body", [=] { return FishArt::BuildPart(boss ? "BossBody" : "Body", id + "Body", body, 0); }, 1, true, "single"});
            pm.InitPool({id + "Head", [=] { return FishArt::BuildPart("Head", id + "Head", head, 0); }, 2, true, "single"});
        }
        if (ba && !pm.HasPool(ba->Id + "_1"))
            for (int lv = 1; lv <= 3; ++lv) {
                std::string a = *ba->GetSpriteByLevel(lv), name = ba->Id + "_" + std::to_string(lv);
                pm.InitPool({name, [=] { return FishArt::BuildPart("Blade", name, a, lv); }, 1, true, "single"});
            }
    }

    static FishBase Record(const std::string& id, bool boss = false) {
        const FishDataConfig& cat = Configs().FishDataConfig;
        FishBase data;
        data.Id = id;
        data.Name = "fish " + id;
        data.IsBoss = boss;
        // Takes the first entry of the catalogue, so the fish, boss and blade lists must not be
        // empty: the lookups are dereferenced unchecked.
        data.FishData = boss ? *cat.GetBossById(cat.BossDatas[0].Id) : *cat.GetFishById(cat.FishDatas[0].Id);
        data.BladeData = *cat.GetBladeById(cat.BladeDatas[0].Id);
        DeclareLooks(data.FishData.AssetId, data.BladeData.AssetId, boss);
        return data;
    }

    static BotController* MakeBot(const std::string& id, engine::Vector2 at, bool boss = false) {
        auto* go = FishSpawner::BuildFishObject(false);
        auto* bot = go->GetComponent<BotController>();
        BotLevelBase level;
        // The long intervals keep a bot from choosing new moves during a short test.
        level.IntervalScan = 100;  // no wandering unless a test asks
        level.IntervalMin = level.IntervalMax = 100;
        bot->InitBot(level, Record(id, boss), at);
        bot->BotID = id;
        return bot;
    }
    static PlayerController* MakePlayer(engine::Vector2 at) {
        auto* go = FishSpawner::BuildFishObject(true);
        auto* p = go->GetComponent<PlayerController>();
        p->Init(Record("0"), at);
        return p;
    }
    static engine::Collider2D* BodyCollider(FishBehavior* fish) {
        engine::Transform* body = fish->GetFishBody();
        return body ? body->gameObject()->GetComponent<engine::Collider2D>() : nullptr;
    }
    static int ActiveIn(const std::string& pool) {
        int n = 0;
        // Objects() lists parked objects too, so the active ones are picked out.
        for (auto* go : engine::PoolManager::Instance().Objects(pool))
            if (go->activeSelf()) ++n;
        return n;
    }
};
