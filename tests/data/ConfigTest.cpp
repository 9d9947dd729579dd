// Catalogue lookups and checks, the China-edition pass, tuning overrides, remote configuration,
// bot draws and the spreadsheet readers.
#include <fstream>

#include "DataFixture.h"
#include "data/DataBoot.h"
#include "data/config/CsvReader.h"
#include "data/config/FirebaseConfig.h"
#include "data/config/RemoteConfig.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Random.h"

// Checks how configuration is looked up, validated, overridden and parsed, from version rows and
// remote settings to the catalogue, shop, bots and delimited text. Tests that edit the catalogue
// work on the manager's own objects through Config(), so a change made through one getter is
// visible through the next. Folder overrides need a fresh LoadAssets, and stored overrides are
// picked up by DataBoot or an explicit load. Some answers are kept after the first request, as
// with version lookups and the shop map, so the order of edits and lookups matters in those tests.
TEST(ConfigByVersionTest, PicksHighestRowNotAboveTheVersionElseTheLowest) {
    // Parts compare as numbers, so 1.10 is above 1.5 and picks its row. 1.4 falls back to the 1.0
    // row, and 0.9, below both rows, takes the lowest one.
    struct Case {
        const char* version;
        bool want;
    } cases[] = {{"1.4", false}, {"1.5", true}, {"2.0", true}, {"0.9", false}, {"1.5.0.0", true}, {"1.10", true}};
    // Running both row orders shows that the answer does not depend on how the rows were written.
    for (bool reversed : {false, true}) {
        for (const auto& c : cases) {
            // A new object for each version is required, because the first successful lookup is
            // cached and answers later ones whatever they ask.
            BoolConfigByVersion cfg;
            cfg.configs = {{"1.0", false}, {"1.5", true}};
            if (reversed) std::swap(cfg.configs[0], cfg.configs[1]);
            EXPECT_EQ(cfg.GetValueGreaterEqualTo(c.version), c.want) << c.version << (reversed ? " reversed" : "");
            EXPECT_EQ(cfg.configs[0].version, "1.0");  // sorted in place
            EXPECT_EQ(cfg.GetValueGreaterEqualTo("0.1"), c.want);  // cached
        }
    }
}

TEST(ConfigByVersionTest, BadVersionFailsAndCachesNothing) {
    for (const char* bad : {"", "1", "x.y", "1..2", "1.2.3.4.5", "1.-2", "v1.0"}) {
        BoolConfigByVersion cfg;
        cfg.configs = {{"1.0", false}, {"1.5", true}};
        EXPECT_FALSE(cfg.GetValueGreaterEqualTo(bad).has_value()) << bad;
        // Staying dirty means that a later call with a good version is worked out afresh and not
        // answered from a failed attempt.
        EXPECT_TRUE(cfg.isDirty);
    }
    BoolConfigByVersion badRow;
    badRow.configs = {{"1.0", false}, {"one", true}};
    // One unreadable row fails the whole lookup, even though the 1.0 row alone could have answered
    // for 1.2.
    EXPECT_FALSE(badRow.GetValueGreaterEqualTo("1.2").has_value());
    BoolConfigByVersion single;
    single.configs = {{"9.0", true}};
    // The lone 9.0 row is above the version asked for, so it answers as the lowest row.
    EXPECT_EQ(single.GetValueGreaterEqualTo("1.0"), true);
}

TEST(FirebaseConfigTest, DefaultsAsBuilt) {
    FirebaseConfig f;
    EXPECT_EQ(f.ListIAPActive.size(), 42u);
    EXPECT_EQ(f.ListIAPActive.front(), "com.kelvane.noads");
    EXPECT_EQ(f.ListIAPActive.back(), "com.kelvane.snowglobefish");
    EXPECT_EQ(f.sessionTutorial.FishId.size(), 3u);
    // The remote record carries its own value of 30 for this field, while a GoogleMobileAdsData
    // built alone starts at 90.
    EXPECT_EQ(f.GoogleMobileAdsData.OpenAdsCapingTime, 30);
    EXPECT_EQ(GoogleMobileAdsData{}.OpenAdsCapingTime, 90);
    for (const char* v : {"0.1", "1.0", "7.3.1"}) {
        FirebaseConfig g;
        EXPECT_EQ(g.UpdateVersion.ForceUpdate.GetValueGreaterEqualTo(v), false);
        EXPECT_EQ(g.UpdateVersion.NotifyUpdate.GetValueGreaterEqualTo(v), false);
    }
    ASSERT_EQ(f.MapSkillEventData.size(), 3u);
    EXPECT_EQ(f.MapSkillEventData[1].TimeStartEvent, 50);
}

TEST_F(DataTest, EveryReaderSeesTheOneRemoteRecordOrTheBuiltInDefaults) {
    const FirebaseConfig& defaults = CurrentRemoteConfig();
    EXPECT_EQ(defaults.sessionTutorial.FishId.size(), 3u);
    EXPECT_EQ(&CurrentRemoteConfig(), &defaults);  // one fallback, not a copy per reader
    fakes.flow.remote.sessionTutorial.FishId = {"sharky"};
    fakes.ProvideFlow();
    // Comparing addresses proves that readers get the provider's own record, so a later change to
    // it is seen without another fetch.
    EXPECT_EQ(&CurrentRemoteConfig(), &fakes.flow.remote);
    // Once the provider is withdrawn, readers return to the same fallback object as before.
    engine::Port<GameServicePort>::Withdraw(&fakes.flow);
    EXPECT_EQ(&CurrentRemoteConfig(), &defaults);
}

TEST_F(DataTest, AuthoredCatalogueLoadsCleanAndAnswersById) {
    engine::log::Capture cap;
    ASSERT_TRUE(Config()->LoadAssets());
    EXPECT_EQ(cap.Count("[error]"), 0u) << (cap.Lines().empty() ? "" : cap.Lines().front());
    auto& cat = Config()->FishDataConfig;
    EXPECT_GE(cat.FishDatas.size(), 8u);
    // Each map must name a boss that the catalogue can resolve.
    for (const auto& m : cat.MapDatas) EXPECT_TRUE(cat.GetBossById(m.BossId)) << m.Id;
    EXPECT_TRUE(cat.GetBossById("sheikBigBoss"));
    for (const char* b : {"winterfrost", "demon", "cinder", "dragonblade", "enginesword", "plasma", "starlantern",
                          "enchanted"})
        EXPECT_TRUE(cat.GetBladeById(b)) << b;
    EXPECT_TRUE(cat.GetTrailById("skull"));
    EXPECT_EQ(cat.MapDatas.front().Id, "atlantic");
    EXPECT_GE(Config()->BotLevelConfig.BotLevels.size(), 8u);
    EXPECT_GE(Config()->BotLevelConfig.BossLevels.size(), 4u);
    EXPECT_FALSE(Config()->GamePlayConfig.ComboInfo.PointPerCombo.empty());
}

TEST_F(DataTest, CopiesAreCopiesAndShopEntriesAreTheCatalogue) {
    auto& cat = Config()->FishDataConfig;
    // GetFishById hands out a copy with the shop data removed and UnlockBy set to None, so the
    // edits below must not reach the catalogue. GetFishShopById points at the catalogue entry
    // itself.
    auto clone = cat.GetFishById("angler");
    ASSERT_TRUE(clone);
    EXPECT_FALSE(clone->ShopData.has_value());
    EXPECT_EQ(clone->UnlockBy, UnlockType::None);
    clone->Skills.push_back(SkillEnum::ImmortalForever);
    clone->MoveSpeed = 99;
    EXPECT_NE(cat.GetFishShopById("angler")->Skills.size(), clone->Skills.size());
    EXPECT_NE(cat.GetFishShopById("angler")->MoveSpeed, 99);
    // A write through the shop entry changes the catalogue, and the next copy is made from the
    // changed entry.
    cat.GetFishShopById("angler")->MoveSpeed = 7;
    EXPECT_EQ(cat.GetFishById("angler")->MoveSpeed, 7);
    auto blade = cat.GetBladeById("demon");
    // The blade copy is shallow here: both sides hold the same skillInfo object, so changing it
    // through a copy would change the catalogue as well.
    EXPECT_EQ(blade->skillInfo.get(), cat.GetBladeShopById("demon")->skillInfo.get());
    EXPECT_FALSE(cat.GetFishById("nosuchfish"));
    EXPECT_EQ(cat.GetFishIndexById("nosuchfish"), -1);
    engine::log::Capture cap;
    // Misses differ by kind. An unknown map or mini game falls back to the first entry, whereas an
    // unknown fish gives an empty result and index -1.
    EXPECT_EQ(cat.GetMapById("nosuchmap")->Id, "atlantic");
    EXPECT_TRUE(cap.Contains("Didn't found this map, id: nosuchmap"));
    EXPECT_EQ(cat.GetMiniGameById("Minigame9_9")->Id, cat.MiniGameDatas.front().Id);
    EXPECT_EQ(cat.GetFishTutorial().size(), 8u);
    // Two entries with one id: the first answers.
    cat.FishDatas.push_back(cat.FishDatas.front());
    // The odd speed marks the second entry, so a lookup that returned it would be noticed.
    cat.FishDatas.back().MoveSpeed = 1234;
    EXPECT_NE(cat.GetFishById(cat.FishDatas.front().Id)->MoveSpeed, 1234);
    // The draw is random, so it is repeated; the first blade must not come up while others are
    // available.
    for (int i = 0; i < 50; ++i) EXPECT_NE(cat.RandomBaldeIntutorial()->Id, cat.BladeDatas.front().Id);
    const auto& art = Config()->FishAssetsConfig;
    EXPECT_EQ(art.FindMiniGameAssetById("a"), art.FindMiniGameAssetById("b"));
    // Levels 0 and 4 lie outside the sprite range and give null, while level 3 still has a sprite.
    EXPECT_EQ(art.BladeAssets.front().GetSpriteByLevel(0), nullptr);
    EXPECT_EQ(art.BladeAssets.front().GetSpriteByLevel(4), nullptr);
    EXPECT_NE(art.BladeAssets.front().GetSpriteByLevel(3), nullptr);
}

TEST_F(DataTest, BrokenCatalogueIsReportedByFileAndEntryAndGettersStaySafe) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "configs");
    // This file parses but its content is unusable: no fish, a single blade and a map whose boss
    // does not exist. The next two files cover too few levels and text that is not JSON.
    std::ofstream(dir.path() / "configs" / "FishDataConfig.json")
        << R"({"FishDatas":[],"BladeDatas":[{"Id":"only"}],"TrailDatas":[],"MapDatas":[{"Id":"m1","BossId":"ghost"}]})";
    std::ofstream(dir.path() / "configs" / "BotLevelConfig.json") << R"({"BotLevels":[{"Level":"a"}],"BossLevels":[]})";
    std::ofstream(dir.path() / "configs" / "GamePlayConfig.json") << "{ not json";
    AssetReader::SetAssetsDirOverride(dir.path());
    engine::log::Capture cap;
    auto* cfg = Config();
    cfg->LoadAssets();  // made before the override: read the broken folder
    EXPECT_TRUE(cap.Contains("configs/FishDataConfig.json: FishDatas is empty"));
    EXPECT_TRUE(cap.Contains("MapDatas[0] 'm1' names the boss 'ghost'"));
    EXPECT_TRUE(cap.Contains("BladeDatas holds 1 blade(s)"));
    EXPECT_TRUE(cap.Contains("BotLevels holds 1 levels"));
    EXPECT_TRUE(cap.Contains("BossLevels holds 0 levels"));
    EXPECT_TRUE(cap.Contains("GamePlayConfig.json"));
    EXPECT_TRUE(cap.Contains("FlagAssetConfig.json"));  // missing file
    auto& cat = cfg->FishDataConfig;
    // With empty lists these getters give an empty result, which callers must test before using
    // it.
    EXPECT_FALSE(cat.GetDefaultFish());
    EXPECT_FALSE(cat.RandomFish());
    EXPECT_FALSE(cat.GetDefaultTrail());
    // The tutorial draw normally leaves out the first blade, but with a single blade that one is
    // returned.
    EXPECT_EQ(cat.RandomBaldeIntutorial()->Id, "only");
    EXPECT_EQ(cat.GetMapById("zzz")->Id, "m1");
    // The fallback to the first mini game needs a first entry, so an empty list gives null.
    EXPECT_EQ(cat.GetMiniGameById("x"), nullptr);
    EXPECT_EQ(cfg->GamePlayConfig.TimeMatch, 120);  // built-in defaults kept
    EXPECT_EQ(cfg->BotLevelConfig.RandomBotId(), "");
    // A record and the loadout repair still work on it.
    auto* svc = Service();
    // The repair has just one map to choose from, so the selection must end on m1.
    svc->RepairLoadout();
    EXPECT_EQ(svc->userData->MapIdSelected, "m1");
}

TEST_F(DataTest, ChinaEditionPassSetsPricesByRarityAndSeedsPackCounters) {
    auto& cat = Config()->FishDataConfig;
    // GetFishShopById returns the catalogue entry, so these settings are what the edition pass
    // will read.
    auto set = [&](const char* id, FishUnlockType t, ItemRate r, int v) {
        auto& s = *cat.GetFishShopById(id)->ShopData;
        s.UnlockType = t;
        s.Rate = r;
        s.ValueRequireUnlock = v;
    };
    struct Case {
        const char* id;
        FishUnlockType type;
        ItemRate rate;
        int want;
    } cases[] = {
        {"sharky", FishUnlockType::Coin, ItemRate::Rare, 1500},     {"swordy", FishUnlockType::Coin, ItemRate::Legend, 1000},
        {"puffer", FishUnlockType::VideoReward, ItemRate::Normal, 1}, {"marlin", FishUnlockType::VideoReward, ItemRate::Rare, 3},
        {"angler", FishUnlockType::VideoReward, ItemRate::Legend, 2}, {"tuna", FishUnlockType::Diamond, ItemRate::Normal, 77},
        {"clown", FishUnlockType::IAP, ItemRate::Rare, 150},          {"narwhal", FishUnlockType::Progression, ItemRate::Rare, 77},
    };
    // Every fish starts at 77, so a 77 afterwards means that the pass left the price alone, as for
    // Diamond and Progression. The others are repriced by unlock type and rarity: Rare costs 1500
    // by coin, 3 by video and 150 by IAP.
    for (const auto& c : cases) set(c.id, c.type, c.rate, 77);
    auto& rows = cat.XmasItemDatas;
    rows.clear();
    // The number is the coin or diamond amount; -1 marks the free row and 0 the fish row, which
    // has no amount.
    std::pair<ItemType, int> prem[] = {{ItemType::Fish, 0}, {ItemType::Coin, 500}, {ItemType::Coin, 1000},
                                       {ItemType::Diamond, 200}, {ItemType::None, -1}, {ItemType::Diamond, 100}};
    int k = 0;
    for (auto [type, amount] : prem) {
        XmasEventItemData r;
        r.Id = "r" + std::to_string(k++);
        r.TicketType = amount < 0 ? XmasItemType::Free : XmasItemType::Premium;
        r.requireUnlock.ItemType = type;
        r.requireUnlock.BonusCoin = type == ItemType::Coin ? amount : 0;
        r.requireUnlock.BonusDiamond = type == ItemType::Diamond ? amount : 0;
        // 42 is a marker that no expected result uses, so a row skipped by the pass would stand
        // out.
        r.requireUnlock.unlockAdCount = 42;
        rows.push_back(r);
    }
    // Service() loads or creates the record before the pass runs; the pack counters are read from
    // that record further down.
    auto* svc = Service();
    Config()->InitQmGameConfig();
    for (const auto& c : cases) EXPECT_EQ(cat.GetFishShopById(c.id)->ShopData->ValueRequireUnlock, c.want) << c.id;
    std::vector<int> ads;
    for (const auto& r : rows) ads.push_back(r.requireUnlock.unlockAdCount);
    // In row order: the fish needs 3 ads, 500 coins 4, 1000 coins 6, 200 diamonds 9, the free row
    // 0 and 100 diamonds 9.
    EXPECT_EQ(ads, (std::vector<int>{3, 4, 6, 9, 0, 9}));
    bool tip = false;
    std::string txt;
    // r1 is the 500-coin row, which now needs 4 ads. With 2 watched it stays locked and the tip
    // reads 2/4.
    EXPECT_FALSE(cat.CheckCanUnlockItem_Advance("r1", 2, tip, txt));
    EXPECT_TRUE(tip);
    EXPECT_EQ(txt, "2/4");
    EXPECT_TRUE(cat.CheckCanUnlockItem_Advance("r5", 0, tip, txt));
    EXPECT_FALSE(tip);
    for (const auto& t : cat.TrailDatas) EXPECT_EQ(t.ShopData->ValueRequireUnlock, 1);
    EXPECT_TRUE(cat.CheckInitFishDataDic());
    // A new player gets every pack at 0, in pack order.
    const auto& packs = Config()->GameShopConfig.ListPackageIAP;
    // rfind with a start position of 0 can match only at the beginning, so this tests that the
    // string starts with the first pack's counter.
    EXPECT_EQ(svc->userData->UserShopAdStr.rfind(packs.front().PackageID + ":0", 0), 0u);
    EXPECT_EQ(Config()->GameShopConfig.GetPackageIAP("com.kelvane.2000gold")->AdCount, 10);
    EXPECT_EQ(Config()->GameShopConfig.GetPackageIAP("com.kelvane.megapack")->AddCoin, 0);
}

TEST_F(DataTest, ExistingPlayerKeepsPackCounters) {
    // The stored 2 differs from the 0 given to new players, so seeding over it would show.
    engine::Settings::Instance().SetString("USER_DATA_PREF", R"({"UserShopAdStr":"com.kelvane.noads:2"})");
    auto* svc = Service();
    Config()->InitQmGameConfig();
    EXPECT_EQ(svc->userData->UserShopAdStr, "com.kelvane.noads:2");
    EXPECT_EQ(svc->userData->UserShopAdDic().front().second, 2);
}

TEST_F(DataTest, ShopMapIsBuiltOnceAndKeepsTheFirstOfTwoIds) {
    auto& list = Config()->GameShopConfig.ListPackageIAP;
    // The duplicate is a separate copy, so changing its coins leaves the first entry as it was.
    auto dup = list.front();
    dup.AddCoin = 999999;
    list.push_back(dup);
    const auto& a = Config()->ShopConfigDic();
    EXPECT_NE(a.at(dup.PackageID).AddCoin, 999999);
    list.clear();
    // The map is built on the first call and kept, so emptying the list afterwards changes neither
    // its address nor its content. Edits to the list must come before that first call.
    EXPECT_EQ(&Config()->ShopConfigDic(), &a);
    EXPECT_FALSE(Config()->ShopConfigDic().empty());
}

TEST_F(DataTest, GamePlayOverrideAppliesAtTheNextStartAndABadOneIsIgnored) {
    engine::Settings::Instance().SetString("GamePlayConfigKey", R"({"TimeMatch":77,"MaxBot":4})");
    DataBoot();
    EXPECT_EQ(Config()->GamePlayConfig.TimeMatch, 77);
    EXPECT_EQ(Config()->GamePlayConfig.MaxBot, 4);
    // The override names just two keys; CameraSpeed is not among them and keeps its value.
    EXPECT_EQ(Config()->GamePlayConfig.CameraSpeed, 24);

    // Restarting the engine stands for the next launch. The new overrides are stored after Init
    // and before DataBoot, which reads them.
    engine::Engine::Instance().Shutdown();
    engine::EngineConfig c;
    c.virtualClock = true;
    engine::Engine::Instance().Init(c);
    engine::Settings::Instance().SetString("GamePlayConfigKey", R"({"TimeMatch":)");
    // This text parses but holds no fish, so it is refused by the content check and logs a
    // different message from the cut-off JSON above.
    engine::Settings::Instance().SetString("FishDataConfigKey", R"({"FishDatas":[]})");
    engine::log::Capture cap;
    DataBoot();
    EXPECT_TRUE(cap.Contains("LoadGamePlayConfig:: the stored override does not parse"));
    EXPECT_TRUE(cap.Contains("LoadFishDataConfig:: the stored override cannot serve a player"));
    // Neither the refused text nor the 77 from the earlier start may survive; the value is back at
    // 120.
    EXPECT_EQ(Config()->GamePlayConfig.TimeMatch, 120);
    EXPECT_EQ(Record().FishIdSelected, "sharky");
}

TEST_F(DataTest, SavedCatalogueOverrideRoundTrips) {
    Config()->FishDataConfig.GetFishShopById("swordy")->MoveSpeed = 6.5f;
    Config()->SaveFishDataConfig();
    // Spoiling the value in memory after the save means that 6.5 can come back only from the
    // stored text.
    Config()->FishDataConfig.GetFishShopById("swordy")->MoveSpeed = 1;
    Config()->LoadFishDataConfig();
    EXPECT_FLOAT_EQ(Config()->FishDataConfig.GetFishShopById("swordy")->MoveSpeed, 6.5f);
    // skillInfo is held by pointer, so this checks that the object behind it is saved and rebuilt
    // too.
    EXPECT_EQ(Config()->FishDataConfig.GetBladeShopById("demon")->skillInfo->skill, SkillsBladeEnum::DemonBlood);
}

TEST_F(DataTest, SaveFileTakesPlainNamesOnly) {
    TempDir dir;
    engine::Device::SetDataFolder(dir.path());
    auto ok = Config()->SaveFile("ProgressionData.text", "a,b");
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, dir.path() / "ProgressionData.text");
    // Empty names, dot names and both kinds of slash are refused, which keeps each write directly
    // inside the data folder.
    for (const char* bad : {"", ".", "..", "../escape.txt", "sub/file.txt", "/etc/passwd", "a\\b"})
        EXPECT_FALSE(Config()->SaveFile(bad, "x")) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.txt"));
}

TEST_F(DataTest, RosterDrawRespectsSessionsAndLadderAndCompanionRollWalksRows) {
    BotLevelConfig bots;
    // At 4 sessions b is held back by its 5, and at ladder value 0 c is held back by its 3.
    // Raising the arguments to 5 and 2 lets both in.
    bots.BotAppears = {{"a", 0, 1, 1}, {"b", 5, 1, 1}, {"c", 0, 1, 3}, {"d", 1, 1, 1}};
    FishDataConfig fish;
    FishAssetsConfig art;
    bots.RandomBotAppear(4, 0, fish, art, {});
    // The roster comes in no promised order, so it is sorted before comparing.
    std::sort(bots.botList.begin(), bots.botList.end());
    EXPECT_EQ(bots.botList, (std::vector<std::string>{"a", "d"}));
    bots.RandomBotAppear(5, 2, fish, art, {"x", "y"});
    std::sort(bots.botList.begin(), bots.botList.end());
    EXPECT_EQ(bots.botList, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(bots.botLockedList.size(), 1u);
    // The rows are weights laid end to end: 30 covers rolls from 0 up to 30 and gives 1, the next
    // 20 covers 30 up to 50 and gives 2. A roll of 50 or more is past the last row and gives 0.
    bots.BotMinifishs = {{1, 30}, {2, 20}};
    struct Case {
        float roll;
        int n;
    } rolls[] = {{0, 1}, {29.9f, 1}, {30, 2}, {49.9f, 2}, {50, 0}, {99.9f, 0}};
    for (const auto& r : rolls) EXPECT_EQ(bots.NumberOfMinifishByRoll(r.roll), r.n) << r.roll;
    GamePlayConfig g;
    EXPECT_EQ(g.GetFishPointWhenGenerator(), 50);
    g.ComboInfo.PointPerCombo = {10, 20, 30};
    // Combos count from 1, so 3 reads the third entry. 0 is raised to the first entry and 9 is
    // held at the last.
    EXPECT_EQ(g.GetFishPointFromCombo(0), 10);
    EXPECT_EQ(g.GetFishPointFromCombo(1), 10);
    EXPECT_EQ(g.GetFishPointFromCombo(3), 30);
    EXPECT_EQ(g.GetFishPointFromCombo(9), 30);
}

TEST_F(DataTest, BotNameDrawHasTwentyDistinctNames) {
    auto& names = Config()->BotNameConfig;
    // A fixed seed makes a failing draw repeatable.
    engine::Random::Global().Seed(7);
    for (int round = 0; round < 20; ++round) {
        names.RandomNewBotName("US");
        // The size stays at 20 in every round, so each draw replaces the previous list and does
        // not add to it.
        ASSERT_EQ(names.botNameList.size(), 20u);
        std::set<std::string> seen;
        // insert reports false in second when the name is already in the set, which exposes a
        // repeat.
        for (const auto& n : names.botNameList) EXPECT_TRUE(seen.insert(n.Name).second) << n.Name;
        EXPECT_EQ(names.GetDistinctBotName().size(), 10u);
        EXPECT_EQ(names.GetDistinctBotName(3).size(), 3u);
    }
}

TEST(TinyReaderTest, ConvertsCellsByFieldTypeAndLogsBadOnes) {
    engine::log::Capture cap;
    // Cells are matched to fields by header name. The quoted comma stays inside its cell, and abc,
    // which is no integer, leaves 0 and a log line while the rest of the row is still read.
    auto rows = TinyReader::Load<ProgressUnlockInOrder>(
        "level,id,type,fragmentRequire,coinPlus,coinProgression\n"
        "1,swordy,fish,10,50,0\n"
        "2,\"ink, dark\",trail,abc,,5\n",
        ',');
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "swordy");
    EXPECT_EQ(rows[0].fragmentRequire, 10);
    EXPECT_EQ(rows[1].id, "ink, dark");
    EXPECT_EQ(rows[1].fragmentRequire, 0);
    EXPECT_EQ(rows[1].coinProgression, 5);
    EXPECT_TRUE(cap.Contains("Parse int fail: val abc"));
    EXPECT_TRUE(cap.Contains("line[1]: level: 1 - id: swordy - "));
    // With the last argument true, a header that matches no field rejects the whole table.
    auto strict = TinyReader::Load<ProgressUnlockInOrder>("level,bogus\n1,2\n", ',', true);
    EXPECT_TRUE(strict.empty());
    auto snow = TinyReader::Load<SnowBallData>("speedPushBall,KillCountBuffScale\n12.5,3\n", ',');
    ASSERT_EQ(snow.size(), 1u);
    EXPECT_FLOAT_EQ(snow[0].speedPushBall, 12.5f);
    EXPECT_EQ(snow[0].KillCountBuffScale, 3);
    // Lines without the separator are dropped, so b:2 goes. The split is at the first separator
    // and both sides are trimmed, so the value of c is "x = y".
    auto kv = TinyReader::GetHorizontalData("a = 1\nb:2\n c = x = y \n", '=');
    ASSERT_EQ(kv.size(), 2u);
    EXPECT_EQ(kv[1].second, "x = y");
}

TEST(TinyReaderTest, ACellThatIsNotUtf8IsKeptAsItsBytes) {
    // The byte d3 cannot follow d0 in UTF-8, so the cell is invalid text. It must be kept byte for
    // byte, and the cells after it must still line up.
    auto rows = TinyReader::Load<ProgressUnlockInOrder>("level,id,fragmentRequire\n1,fi\xd0\xd3sh,10\n2,ok,20\n", ',', true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "fi\xd0\xd3sh");
    EXPECT_EQ(rows[0].fragmentRequire, 10);
    EXPECT_EQ(rows[1].fragmentRequire, 20);
}
