// The bot spawner: the six start bots, the top-up, the boss after the sixth kill, the bot
// count that only regular bots move, the clone rules, names and data gaps.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "FishFixture.h"
#include "framework/services/LocalizationSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "data/ports/LadderPort.h"
#include "game/match/MatchLog.h"

namespace {
class BotSpawner : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        const FishDataConfig& cat = Configs().FishDataConfig;
        // Each fish is declared with the first blade, each blade with the first fish and each boss
        // with the first blade. That covers every asset id without declaring every pair.
        for (const auto& f : cat.FishDatas) DeclareLooks(f.AssetId, cat.BladeDatas[0].AssetId);
        for (const auto& b : cat.BladeDatas) DeclareLooks(cat.FishDatas[0].AssetId, b.AssetId);
        for (const auto& b : cat.BossDatas) DeclareLooks(b.AssetId, cat.BladeDatas[0].AssetId, true);
        ArenaMatch::StandIn().map = cat.MapDatas.front();
        ArenaMatch::StandIn().map.BossAppearInterval.clear();  // no timed waves unless a test asks
        ArenaMatch::StandIn().mode = GameMode::Offline;
        manager = engine::GameObject::Create("BotManager")->AddComponent<BotManager>();
        manager->accountLevel = 1;
        // Spawned fish here cannot be killed, so the counts move only by the spawner.
        manager->OnSpawnBotAction.Add([](FishBehavior* f) { f->Data.FishData.Skills.push_back(SkillEnum::ImmortalForever); });
    }
    // The log is closed before its file is removed. An empty path means that the test never
    // started a log.
    void TearDown() override {
        MatchLog::Close();
        if (!logPath.empty()) std::filesystem::remove(logPath);
        FishTest::TearDown();
    }
    // The process id in the name keeps parallel test processes off each other's file. The path
    // must be set before BeginMatch, and a leftover file is removed so that the text holds this
    // run's lines only.
    void StartLog() {
        logPath = (std::filesystem::temp_directory_path() / ("fish-spawn-" + std::to_string(::getpid()) + ".log")).string();
        std::filesystem::remove(logPath);
        MatchRunOptions::Current().matchLogPath = logPath;
        MatchLog::BeginMatch();
    }
    // Closes the log before reading, so that everything written is in the file. Call it last:
    // spawns after it are not in the returned text.
    std::string LogText() {
        MatchLog::Close();
        std::ifstream in(logPath);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Keeps the order of botList, which the tests rely on for "100" to "105" and for finding the
    // boss at the end.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& [id, bot] : manager->botList) ids.push_back(id);
        return ids;
    }
    int Bosses() const {
        int n = 0;
        for (const auto& [id, bot] : manager->botList)
            if (bot && bot->IsBoss()) ++n;
        return n;
    }
    BotManager* manager = nullptr;
    std::string logPath;
};
}  // namespace

TEST_F(BotSpawner, SixBotsAtReadyToPlayWithIdsFrom100) {
    StartLog();
    ArenaMatch::StandInState() = GameState::ReadyToPlay;
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"100", "101", "102", "103", "104", "105"}));
    EXPECT_EQ(manager->CurBot, 6);
    for (const auto& [id, bot] : manager->botList) {
        ASSERT_TRUE(bot);
        EXPECT_FALSE(bot->IsBoss());
        EXPECT_FALSE(bot->FishName().empty());
        EXPECT_EQ(bot->Data.CountryCode, "");  // the offline mode shows no flags
    }
    std::string log = LogText();
    EXPECT_NE(log.find(R"("ev":"spawn","id":"100","fish":)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("ev":"spawn","id":"105")"), std::string::npos);
}

TEST_F(BotSpawner, TopsUpOneBotPerIntervalUpToTheCeiling) {
    Config().MaxBot = 8;
    Config().SpawnBotInterval = 2;
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    ASSERT_EQ(manager->maxBot(), 8);
    ArenaMatch::StandInState() = GameState::Playing;
    // The interval is 2 s, or 120 frames. After 115 frames there are still 6 bots, after 125 there
    // are 7, after 245 there are 8, and three more intervals add none.
    Frames(60 * 2 - 5);
    EXPECT_EQ(manager->CurBot, 6);
    Frames(10);
    EXPECT_EQ(manager->CurBot, 7);
    // The ids carry on from the start bots, which took 100 to 105.
    EXPECT_NE(manager->FindBot("106"), nullptr);
    Frames(60 * 2);
    EXPECT_EQ(manager->CurBot, 8);
    Frames(60 * 6);
    EXPECT_EQ(manager->CurBot, 8) << "never past maxBot";
}

TEST_F(BotSpawner, TheCeilingGrowsWithTheAccountLevel) {
    Config().MaxBot = 10;
    // Pairs of account level and expected ceiling for a base of 10: nothing extra up to level 3,
    // one more at level 4, four more at level 20 and still four at level 60.
    const std::pair<int, int> cases[] = {{1, 10}, {3, 10}, {4, 11}, {20, 14}, {60, 14}};
    for (auto [level, expected] : cases) {
        manager->accountLevel = level;
        EXPECT_EQ(manager->maxBot(), expected) << "level " << level;
    }
}

// The argument is the kill count so far. Five kills bring nothing even after 4 s; the sixth starts
// the delay, and the checks at 3.33 s and 3.67 s close in on 3.5 s from both sides.
TEST_F(BotSpawner, TheBossComesThreeAndAHalfSecondsAfterTheSixthKill) {
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    ArenaMatch::StandInState() = GameState::Playing;
    Config().MaxBot = 6;  // no top-up in the way
    manager->PlayerUpdateSkillAction(5);
    Frames(60 * 4);
    EXPECT_EQ(Bosses(), 0);
    manager->PlayerUpdateSkillAction(6);
    Frames(60 * 3 + 20);  // 3.33 s
    EXPECT_EQ(Bosses(), 0);
    Frames(20);  // 3.67 s
    ASSERT_EQ(Bosses(), 1);
    // With the top-up held back the boss is the latest spawn, so it has the last id in the list.
    BotController* boss = manager->FindBot(Ids().back());
    ASSERT_NE(boss, nullptr);
    // rfind with position 0 finds a match only at the very start, so this tests for the prefix.
    EXPECT_EQ(boss->FishName().rfind("Boss ", 0), 0u) << boss->FishName();
    EXPECT_EQ(manager->CurBot, 6) << "a boss does not count as a regular bot";
}

// The boss is already due when the match is won one second after the sixth kill. The run goes on
// to 5 s, well past the 3.5 s delay, so a boss that ignored the new state would show up.
TEST_F(BotSpawner, NoBossWhenTheMatchEndsBeforeItArrives) {
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    ArenaMatch::StandInState() = GameState::Playing;
    manager->PlayerUpdateSkillAction(6);
    Frames(60);
    ArenaMatch::StandInState() = GameState::Win;
    Frames(60 * 4);
    EXPECT_EQ(Bosses(), 0);
}

// The boss comes and goes with the count at 6. The regular bot's death takes it to 5 and also
// removes the bot from the lookup by id.
TEST_F(BotSpawner, OnlyARegularBotDeathLowersTheBotCount) {
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    BotController* boss = manager->SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(manager->CurBot, 6);
    boss->Killed(nullptr);
    EXPECT_EQ(manager->CurBot, 6);
    BotController* bot = manager->FindBot("100");
    ASSERT_NE(bot, nullptr);
    bot->Killed(nullptr);
    EXPECT_EQ(manager->CurBot, 5);
    EXPECT_EQ(manager->FindBot("100"), nullptr);
}

TEST_F(BotSpawner, ClonesNeverCloneAndAreCapped) {
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    BotController* boss = manager->SpawnBoss();
    ASSERT_NE(boss, nullptr);
    BotController* clone = manager->CreateCloneBoss(boss);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->FishName(), "Mini boss Great Shark");
    EXPECT_EQ(manager->CreateCloneBoss(clone), nullptr);
    // Starts at 1 for the clone made above; the refused clone of a clone does not count. With 20
    // more tries at most 21 could be made, so kMaxClones must stay at or below 21 for this loop to
    // reach the cap.
    int made = 1;
    for (int i = 0; i < 20; ++i)
        if (manager->CreateCloneBoss(boss)) ++made;
    EXPECT_EQ(made, BotManager::kMaxClones);
    EXPECT_EQ(manager->CurBot, 6);
}

// A name the table does not know, or an empty one, becomes the current language's word for the
// great shark instead of being shown as it is.
TEST_F(BotSpawner, BossNamesAreTranslated) {
    // The Chinese names are the table's CN entries; every language has its own.
    struct Case {
        const char* locale;
        const char* name;
        const char* shown;
    };
    LocalizationSettings::Reset();
    LocalizationSettings::Initialize();
    for (Case c : {Case{"cn", "Kraken", "克拉肯"}, Case{"cn", "Charybdis", "卡律布狄斯"}, Case{"cn", "Nobody", "大鲨鱼"},
                   Case{"cn", "", "大鲨鱼"}, Case{"en", "Kraken", "Kraken"}, Case{"en", "Nobody", "Great Shark"},
                   Case{"ja", "Kraken", "クラーケン"}}) {
        // Must succeed before the name is compared, or the check would run against the language of
        // the case before.
        ASSERT_TRUE(LocalizationSettings::SelectLocale(c.locale));
        EXPECT_EQ(BotManager::TranslateBossName(c.name), c.shown) << c.locale << " " << c.name;
    }
    // The last case leaves Japanese selected; the reset keeps that from reaching later tests.
    LocalizationSettings::Reset();
}

TEST_F(BotSpawner, OnlineBotsCarryTheirCountry) {
    // Set before the bots are spawned. Under the offline mode of the fixture the country codes
    // stay empty.
    ArenaMatch::StandIn().mode = GameMode::Online;
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    for (const auto& [id, bot] : manager->botList) EXPECT_FALSE(bot->Data.CountryCode.empty()) << id;
}

TEST_F(BotSpawner, AMissingBossRecordFallsBackToTheFirstBoss) {
    ArenaMatch::StandIn().map.BossId = "no-such-boss";
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    // Starts after the regular bots are made, so the captured message can only come from the boss
    // spawn.
    engine::log::Capture cap;
    BotController* boss = manager->SpawnBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Data.FishData.Id, Configs().FishDataConfig.BossDatas.front().Id);
    EXPECT_TRUE(cap.Contains("has no boss record"));
}

TEST_F(BotSpawner, AnEmptyRosterStillNamesTheBots) {
    // The two lists differ only in the case of their first letter; both are emptied so that
    // neither can supply a name.
    Configs().BotNameConfig.BotNameList.clear();
    Configs().BotNameConfig.botNameList.clear();
    engine::log::Capture cap;
    manager->OnGameStateChanged(GameState::ReadyToPlay);
    EXPECT_EQ(manager->CurBot, 6);
    EXPECT_TRUE(cap.Contains("roster is empty"));
}

namespace {
// The ladder's steps of one map.
struct MapLadder : LadderPort {
    std::string mapId;
    std::vector<ProgressUnlockItem> steps;
    // Answers an empty list for any other map, which is how a map without ladder steps looks to
    // the caller.
    std::vector<ProgressUnlockItem> GetAllItemInMap(const std::string& id) const override {
        return id == mapId ? steps : std::vector<ProgressUnlockItem>{};
    }
};
}  // namespace

TEST_F(BotSpawner, BotsOfAMapCarryItsLadderFishAndBlades) {
    const FishDataConfig& cat = Configs().FishDataConfig;
    // A fish and a blade bots would not take otherwise (neither free nor for a video).
    std::string fishId, bladeId;
    // The test on ShopData comes first because a record may have none, and the test for an empty
    // fishId last, so that the first match is kept.
    for (const auto& f : cat.FishDatas)
        if (f.ShopData && f.ShopData->MapEvent != MapEvent::Hidden && f.ShopData->UnlockType != FishUnlockType::Free &&
            f.ShopData->UnlockType != FishUnlockType::VideoReward && fishId.empty())
            fishId = f.Id;
    for (const auto& b : cat.BladeDatas)
        if (b.ShopData && b.ShopData->MapEvent != MapEvent::Hidden && b.ShopData->UnlockType != BladeUnlockType::Free &&
            b.ShopData->UnlockType != BladeUnlockType::VideoReward && bladeId.empty())
            bladeId = b.Id;
    ASSERT_FALSE(fishId.empty());
    ASSERT_FALSE(bladeId.empty());
    MapLadder ladder;
    ladder.mapId = ArenaMatch::StandIn().map.Id;
    // Besides the usable fish and blade the ladder holds an id that no catalogue has and a coin
    // reward, so the lists must pick out what a bot can wear.
    ladder.steps = {{"1", fishId, "fish"}, {"2", "nosuchfish", "fish"}, {"3", bladeId, "blade"}, {"4", "gold", "coin"}};
    engine::Port<LadderPort>::Provide(&ladder);
    ArenaMatch::StandIn().map.ListCustom.clear();  // every bot draws from the ordinary lists
    manager->CurrentMapData = ArenaMatch::StandIn().map;
    // Builds the lists from the map and the ladder port, so both must be in place before the call.
    manager->InitBotDatas();
    const auto& fishList = manager->botSpawnList[ShopItemType::Fish];
    const auto& bladeList = manager->botSpawnList[ShopItemType::Blade];
    ASSERT_FALSE(fishList.empty());
    ASSERT_FALSE(bladeList.empty());
    EXPECT_EQ(fishList.front(), fishId) << "the ladder's fish lead the list";
    EXPECT_EQ(bladeList.front(), bladeId);
    EXPECT_EQ(std::count(fishList.begin(), fishList.end(), "nosuchfish"), 0);
    // Drawn bots wear them.
    engine::Random::Global().Seed(7);
    ArenaMatch::StandInState() = GameState::Playing;
    int withFish = 0, withBlade = 0;
    // The seed makes the 40 draws repeatable. Each bot is killed as soon as its outfit is counted,
    // so the bots do not pile up.
    for (int i = 0; i < 40; ++i) {
        BotController* bot = manager->CreateBot(100 + i, false);
        ASSERT_NE(bot, nullptr);
        withFish += bot->Data.FishData.Id == fishId;
        withBlade += bot->Data.BladeData.Id == bladeId;
        bot->ForceKilled();
    }
    EXPECT_GT(withFish, 0);
    EXPECT_GT(withBlade, 0);
    engine::Port<LadderPort>::Withdraw(&ladder);
    // Without ladder steps for the map the lists hold the free and video items only.
    manager->InitBotDatas();
    // The second InitBotDatas must refill the lists and not add to them, or the ladder's fish
    // would still be there.
    EXPECT_EQ(std::count(manager->botSpawnList[ShopItemType::Fish].begin(),
                         manager->botSpawnList[ShopItemType::Fish].end(), fishId), 0);
}
