// The main ladder built from the catalogue, its fillers, catch-up, loop and coin bonus, and the
// event ladders read from their files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/config/AssetReader.h"
#include "data/devpanel/GameConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/player/PlayerPrefsHelper.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "meta/progression/ProgressionMapEventManager.h"
#include "meta/progression/ProgressionMapManager.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

namespace {

using Row = ProgressUnlockInOrder;

// Runs the main ladder and the event ladders on small sets of steps and checks where the player
// record ends up. A test writes rows into the config with UseLadder, and Init builds the ladder
// from them and sets the record's current step; event ladders come from JSON text or files
// instead. Fragments then fill a step, and a refresh passes it and moves on. The managers, ports
// and settings are shared by the whole process, so SetUp and TearDown both reset them. Two derived
// fixtures add a scratch folder and the developer panel.
class LadderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Settings and ports outlive a single test, so they are emptied before the managers are
        // created and before LoadNow reads the player record.
        EmptySettings();
        ResetPorts();
        // No override means that the shipped assets are read; a test that needs its own files sets
        // a folder later.
        AssetReader::SetAssetsDirOverride({});
        CreateManagers<GameConfigManager, UserDataService, ProgressionMapEventManager, ProgressionMapManager>();
        UserDataService::Instance()->LoadNow();
    }
    void TearDown() override {
        AssetReader::SetAssetsDirOverride({});
        EngineTest::TearDown();
        ResetPorts();
        EmptySettings();
    }
    static ProgressionMapManager& Ladder() { return *ProgressionMapManager::Instance(); }
    static ProgressionMapEventManager& Events() { return *ProgressionMapEventManager::Instance(); }
    static UserDataService& Service() { return *UserDataService::Instance(); }
    // Gives the live record, which must have been loaded first; SetUp does that for every test.
    static UserData& User() { return *Service().userData; }
    // The ladder the manager is built from.
    static void UseLadder(std::vector<Row> ordered, std::vector<Row> loop = {{"-1", "", "fish", 30, -1, 0},
                                                                            {"-1", "", "blade", 30, -1, 0}}) {
        // Changes the loaded config in place, so it has to be called before Ladder().Init(), which
        // builds the ladder from these lists.
        auto& data = GameConfigManager::Instance()->ProgressionDataConfig.Data;
        data.ListProgressUnlockInOrder = std::move(ordered);
        data.ListProgressLoop = std::move(loop);
        // The extra for a filler: a step of 10 fragments whose item is already owned asks for 15.
        data.FragmentRequirePlusForCollected = 5;
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // Decodes what has been written to the settings, not the record in memory, so a test can tell
    // a saved change from one that is still only in memory.
    static UserData StoredRecord() {
        UserData stored;
        engine::json::FromJsonOverwrite(engine::Settings::Instance().GetString("USER_DATA_PREF", ""), stored);
        return stored;
    }
};

TEST_F(LadderTest, TheBuildKeepsCatalogueItemsAndCoinsAndDropsTheRestWithALog) {
    // Fish, blades and trails are looked up in the catalogue, so "nofish", "noblade" and "notrail"
    // drop out. Maps, coins and mini-games are kept without a lookup, which is why "nosuchmap"
    // stays. The last row has a real id but an unknown type and is dropped as well.
    UseLadder({{"1", "swordy", "fish", 10, 50, 0},
               {"2", "nofish", "fish", 10, 0, 0},
               {"3", "nosuchmap", "map", 10, 0, 0},
               {"4", "gold", "coin", 12, 0, 300},
               {"5", "noblade", "blade", 10, 0, 0},
               {"6", "notrail", "trail", 10, 0, 0},
               {"7", "Minigame1_1", "minigame", 10, 0, 0},
               {"8", "swordy", "hat", 10, 0, 0}});
    // The capture starts before Init because the build logs each row it drops.
    engine::log::Capture cap;
    Ladder().Init();
    ASSERT_TRUE(Ladder().progressMap);
    std::vector<std::string> kept;
    for (const auto& s : Ladder().progressMap->ListProgressUnlockInOrder) kept.push_back(s.id);
    EXPECT_EQ(kept, (std::vector<std::string>{"swordy", "nosuchmap", "gold", "Minigame1_1"}));
    EXPECT_TRUE(cap.Contains("ProgressionMapManager:  not found:: type:: fish ::id:: nofish"));
    EXPECT_TRUE(cap.Contains("ProgressionMapManager:  not found:: type:: hat ::id:: swordy"));
    EXPECT_EQ(Ladder().progressMap->ListProgressLoop.size(), 2u);
    EXPECT_EQ(Ladder().progressMap->FragmentRequirePlusForCollected, 5);
    EXPECT_EQ(Ladder().MainStepCount(), 4);
    // A fresh record starts on step 0.
    EXPECT_EQ(User().CurrentIndexProgression, 0);
    EXPECT_EQ(User().CurrentIDProgression, "swordy");
    EXPECT_EQ(User().CurrentTypeProgression, "fish");
    EXPECT_EQ(User().TargetFragmentProgression, 10);
    EXPECT_EQ(User().CurrentCoinPlusProgression, 50);
    EXPECT_FALSE(User().IsFillterProgression);
    // The answer is the position among the kept steps, counted from one, and not the row's label:
    // gold is labelled "4" but comes third once "nofish" is gone. An item that is not on the
    // ladder gives -1.
    EXPECT_EQ(Ladder().GetLevelUnlockItem("gold", "coin"), 3);
    EXPECT_EQ(Ladder().GetLevelUnlockItem("atlantic", "map"), -1);
}

TEST_F(LadderTest, AStepWhoseItemIsOwnedOrMissingTakesAFiller) {
    struct Case {
        const char* name;
        std::string firstId, firstType;
        bool ownFirst, passFirst;
        std::string fillerId;
        int target;
    };
    const std::vector<Case> cases = {
        // Owned in the shop but not passed: the filler is the same item, with the extra.
        {"owned", "swordy", "fish", true, false, "swordy", 15},
        {"passed", "swordy", "fish", false, true, "ironsword", 15},
        // A coin step without id: a filler without the extra.
        {"no id", "", "coin", false, false, "ironsword", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Service().LoadNow();
        UserData& u = User();
        // Assigning a fresh record through the reference clears what the last case owned or
        // passed, while u still refers to the service's record.
        u = UserData{};
        if (c.ownFirst) u.listFishUnlocked.push_back("swordy");
        if (c.passFirst) u.listFishPassProgression.push_back("swordy");
        UseLadder({{"1", c.firstId, c.firstType, 10, 50, 0}, {"2", "ironsword", "blade", 20, 0, 0}});
        Ladder().Init();
        EXPECT_EQ(u.CurrentIndexProgression, 0);
        EXPECT_EQ(u.CurrentIDProgression, c.fillerId);
        EXPECT_TRUE(u.IsFillterProgression);
        EXPECT_EQ(u.TargetFragmentProgression, c.target);
        // The filler changes the item and perhaps the target, but the coin bonus is still the one
        // of the replaced step.
        EXPECT_EQ(u.CurrentCoinPlusProgression, 50);
    }
}

TEST_F(LadderTest, TheCatchUpPassesEveryEarlierStep) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0},
               {"2", "ironsword", "blade", 10, 0, 0},
               {"3", "skillreef", "map", 10, 0, 0},
               {"4", "skull", "trail", 10, 0, 0},
               {"5", "angler", "fish", 10, 0, 0}});
    UserData& u = User();
    // The record is set to the fifth step with matching id, type and target, while its pass lists
    // are still empty. Init has to fill in the four steps before it.
    u.CurrentIndexProgression = 4;
    u.CurrentIDProgression = "angler";
    u.CurrentTypeProgression = "fish";
    u.TargetFragmentProgression = 10;
    Ladder().Init();
    EXPECT_TRUE(Ladder().isCatchUp);
    EXPECT_TRUE(Contains(u.listFishPassProgression, "swordy"));
    EXPECT_TRUE(Contains(u.listBladePassProgression, "ironsword"));
    EXPECT_TRUE(Contains(u.listTrailPassProgression, "skull"));
    EXPECT_TRUE(Contains(u.listMapPassProgression, "skillreef"));
    // A map step is unlocked as well as passed, and catching up on it also opens the ocean map.
    EXPECT_TRUE(Contains(u.listMapUnlocked, "skillreef"));
    EXPECT_TRUE(u.IsActiveMapOcean);
    // The catch-up stops before the current step, which the player has yet to earn.
    EXPECT_FALSE(Contains(u.listFishPassProgression, "angler"));
    EXPECT_EQ(u.CurrentIndexProgression, 4);
}

TEST_F(LadderTest, PastTheOrderedStepsTheLoopRepeats) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0}, {"2", "ironsword", "blade", 10, 0, 0}},
              {{"a", "gold", "coin", 7, 0, 100}, {"b", "", "blade", 8, 0, 0}});
    Ladder().Init();
    // With two ordered steps, index 2 is the first loop row, and from there the rows alternate.
    // Index 7 is five places into the loop, and 5 modulo 2 is 1, so it lands on "b".
    const std::vector<std::pair<int, std::string>> positions = {{1, "2"}, {2, "a"}, {3, "b"}, {4, "a"}, {7, "b"}};
    for (const auto& [index, label] : positions) {
        User().CurrentIndexProgression = index;
        auto step = Ladder().CurrentProgressItem();
        ASSERT_TRUE(step) << index;
        EXPECT_EQ(step->level, label) << index;
    }
    // Index 2 is past the ordered steps, so the main ladder counts as finished, and the record
    // takes its type, 100 coins and target of 7 from loop row "a".
    Ladder().SetupNextProgress(2);
    EXPECT_TRUE(Ladder().isFinishProgressMap);
    EXPECT_EQ(User().CurrentTypeProgression, "coin");
    EXPECT_EQ(User().CurrentCoinProgression, 100);
    EXPECT_EQ(User().TargetFragmentProgression, 7);
}

TEST_F(LadderTest, LevelsNineFourteenAndNineteenCarryTheCoinBonus) {
    UseLadder({{"1", "swordy", "fish", 10, 50, 0}});
    Ladder().Init();
    // Levels count from one and indexes from zero. The bonus of 100 comes every five levels from 9
    // on, while 5, 10 and 25 keep the -1 of their loop row.
    const std::vector<std::pair<int, int>> levels = {{5, -1}, {9, 100}, {10, -1}, {14, 100}, {19, 100}, {24, 100}, {25, -1}};
    for (const auto& [level, bonus] : levels) {
        User().CurrentIndexProgression = level - 1;
        // The bonus is put on the returned step only. Written into the shared loop row, it would
        // come back on every later round.
        auto step = Ladder().CurrentProgressItem();
        ASSERT_TRUE(step) << level;
        EXPECT_EQ(step->coinPlus, bonus) << "level " << level;
    }
    // The step records keep the values of the ladder data.
    for (const auto& s : Ladder().progressMap->ListProgressLoop) EXPECT_EQ(s.coinPlus, -1);
    User().CurrentIndexProgression = 0;
    // Level 1 carries no bonus, so the 50 of its own row comes through unchanged.
    EXPECT_EQ(Ladder().CurrentProgressItem()->coinPlus, 50);
}

TEST_F(LadderTest, AReachedStepIsPassedAndSavedAndMovesOnOnlyWhenAsked) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0}, {"2", "atlantic", "map", 10, 0, 0},
               {"3", "onlinearena", "map", 10, 0, 0}, {"4", "Minigame2_1", "minigame", 10, 0, 0},
               {"5", "angler", "fish", 10, 0, 0}});
    // The port holds a plain pointer to the ladder, so what is provided here is withdrawn at the
    // end of the test.
    engine::Port<LadderPort>::Provide(&Ladder());
    Ladder().Init();
    UserDataService& s = Service();
    // Ten fragments meet the target exactly. That passes and saves the step, but the index moves
    // only with RefreshProgressStatus(true).
    s.AddFragmentToProgress(10);
    EXPECT_TRUE(s.isEnoughFragment);
    EXPECT_TRUE(Contains(StoredRecord().listFishPassProgression, "swordy"));
    EXPECT_EQ(User().CurrentIndexProgression, 0);  // passed, still current
    Ladder().RefreshProgressStatus(true);
    EXPECT_EQ(User().CurrentIndexProgression, 1);
    EXPECT_EQ(User().CurrentIDProgression, "atlantic");
    // The count starts again at zero, so each following step needs its own ten fragments.
    EXPECT_EQ(User().CurrentFragmentProgression, 0);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("progress_level_up_1", 0), 1);

    // The first map starts the 1000-gold offer clock; the PvP map opens online play; the
    // mini-game becomes pending.
    s.AddFragmentToProgress(10);
    EXPECT_TRUE(PlayerPrefsHelper::HasKey("IAP_Expire_com.kelvane.offer1000gold"));
    EXPECT_TRUE(User().IsActiveMapOcean);
    Ladder().RefreshProgressStatus(true);
    // This is the "onlinearena" step. The refresh before it matters, because fragments count
    // towards the step that is current at the time.
    s.AddFragmentToProgress(10);
    EXPECT_TRUE(User().IsActiveOnline);
    Ladder().RefreshProgressStatus(true);
    s.AddFragmentToProgress(10);
    EXPECT_EQ(User().CurMiniGame, "Minigame2_1");
    EXPECT_EQ(User().CurrMiniGameLevel, 1);
    Ladder().RefreshProgressStatus(true);

    // The passed and unlocked items are in the settings before any explicit save in this test,
    // because passing a step stores the record.
    UserData stored = StoredRecord();
    EXPECT_TRUE(Contains(stored.listMapPassProgression, "atlantic"));
    EXPECT_TRUE(Contains(stored.listMapUnlocked, "onlinearena"));
    EXPECT_TRUE(Contains(stored.listMinigamePassProgression, "Minigame2_1"));
    // The new position is checked in the settings only after this save.
    s.Save(false);
    stored = StoredRecord();
    EXPECT_EQ(stored.CurrentIndexProgression, 4);
    EXPECT_EQ(stored.CurrentIDProgression, "angler");
    engine::Port<LadderPort>::Withdraw(&Ladder());
}

TEST_F(LadderTest, TheMatchStartRefreshesTheLadderOfItsMap) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0}, {"2", "ironsword", "blade", 10, 0, 0}});
    Ladder().Init();
    // The first step is already full when the match starts, so the refresh for the map has to move
    // the ladder on.
    User().CurrentFragmentProgression = 10;
    Ladder().RefreshProgressForMap("atlantic");
    EXPECT_EQ(Events().CurrentMapEvent, MapEvent::Default);
    EXPECT_EQ(User().CurrentIDProgression, "ironsword");

    ASSERT_TRUE(Events().LoadLadderText(MapEvent::Christmax,
                                        R"({"ListProgressUnlockInOrder":[{"id":"cutlass","type":"blade","fragmentRequire":9}]})",
                                        "test"));
    // The map id decides which ladder is refreshed: "xmas" selects the event ladder and "atlantic"
    // the main one. Event progress has its own entry in the record, so the main step stays at
    // "ironsword".
    Ladder().RefreshProgressForMap("xmas");
    EXPECT_EQ(Events().CurrentMapEvent, MapEvent::Christmax);
    auto info = User().ListCurrentProgressionData.GetData(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIDProgression, "cutlass");
    EXPECT_EQ(info.TargetFragmentProgression, 9);
    EXPECT_EQ(User().CurrentIDProgression, "ironsword");
}

TEST_F(LadderTest, GetAllItemInMapAnswersTheStepsUpToTheNextMap) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0}, {"2", "atlantic", "map", 10, 0, 0},
               {"3", "ironsword", "blade", 10, 0, 0}, {"4", "skull", "trail", 10, 0, 0},
               {"5", "skillreef", "map", 10, 0, 0}, {"6", "angler", "fish", 10, 0, 0}});
    Ladder().Init();
    auto ids = [](const std::vector<ProgressUnlockItem>& steps) {
        std::vector<std::string> out;
        for (const auto& s : steps) out.push_back(s.id);
        return out;
    };
    // The answer starts after the named map's own step and stops before the next map, or at the
    // end of the ladder if there is none. An unknown map gives the steps before the first map.
    EXPECT_EQ(ids(Ladder().GetAllItemInMap("atlantic")), (std::vector<std::string>{"ironsword", "skull"}));
    EXPECT_EQ(ids(Ladder().GetAllItemInMap("skillreef")), (std::vector<std::string>{"angler"}));
    EXPECT_EQ(ids(Ladder().GetAllItemInMap("nomap")), (std::vector<std::string>{"swordy"}));
}

// ---------------------------------------------------------------- event ladders

class EventLadderTest : public LadderTest {
protected:
    void SetUp() override {
        // The base SetUp clears the assets override, so it must run before the scratch folder is
        // set below.
        LadderTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder; a leftover with the same name is removed first.
        dir = std::filesystem::temp_directory_path() / ("skewersea-ladder-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "configs");
        AssetReader::SetAssetsDirOverride(dir);
    }
    void TearDown() override {
        // The override is dropped before the folder it points to is deleted.
        LadderTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    void WriteLadder(const std::string& event, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the loader opens it.
        std::ofstream(dir / "configs" / ("progressionmap_" + event + ".json")) << text;
    }
    // Runs the loading sequence to its end.
    bool LoadEvents(std::vector<MapEvent> events) {
        bool done = false;
        // Loading ends through the callback some frames later, so frames are run until it has
        // fired. The result is false if the limit is reached first.
        Events().Init(std::move(events), [&done] { done = true; });
        bool finished = FramesUntil([&done] { return done; }, 20);
        return finished;
    }
    std::filesystem::path dir;
};

TEST_F(EventLadderTest, AnEmptyListCompletesAtOnce) {
    bool done = false;
    Events().Init({}, [&done] { done = true; });
    // No frame has run yet, so with nothing to load the callback must fire inside Init itself.
    EXPECT_TRUE(done);
    EXPECT_EQ(Events().CurrentMapEvent, MapEvent::Default);
    EXPECT_TRUE(Events().ListProgressionActive.empty());
}

TEST_F(EventLadderTest, ALadderFileIsReadAndOwnedStepsAreSkipped) {
    // One item is owned and the other only passed, and either is enough to skip a step here.
    // Unlike the main ladder no filler is used, so the record lands on index 2.
    User().listBladeUnlocked.push_back("ironsword");
    User().listFishPassProgression.push_back("angler");
    WriteLadder("Christmax", R"({
      "ListProgressUnlockInOrder": [
        {"level": "1", "id": "ironsword", "type": "blade", "fragmentRequire": 5, "coinPlus": 10},
        {"level": "2", "id": "angler", "type": "fish", "fragmentRequire": 6, "coinPlus": 20},
        {"level": "3", "id": "skull", "type": "trail", "fragmentRequire": 7, "coinPlus": 30}
      ],
      "FragmentRequirePlusForCollected": 4
    })");
    ASSERT_TRUE(LoadEvents({MapEvent::Christmax}));
    // Loading a ladder does not make its event the current one.
    EXPECT_EQ(Events().CurrentMapEvent, MapEvent::Default);
    const ProgressionMap* map = Events().FindLadder(MapEvent::Christmax);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->ListProgressUnlockInOrder.size(), 3u);
    EXPECT_TRUE(map->ListProgressLoop.empty());
    EXPECT_EQ(map->FragmentRequirePlusForCollected, 4);
    auto info = User().ListCurrentProgressionData.GetData(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIndexProgression, 2);
    EXPECT_EQ(info.CurrentIDProgression, "skull");
    EXPECT_EQ(info.TargetFragmentProgression, 7);
    EXPECT_EQ(info.CurrentCoinPlusProgression, 30);

    // The last step reached: the ladder has no loop, so it ends.
    engine::log::Capture cap;
    // GetData gave a copy, so the full count of 7 has no effect until SetData writes it back.
    info.CurrentFragmentProgression = 7;
    User().ListCurrentProgressionData.SetData(MapEvent::Christmax, info);
    Events().RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_TRUE(Contains(User().listTrailPassProgression, "skull"));
    EXPECT_TRUE(cap.Contains("Is it the end? Christmax"));
    // The finished event is noted, and its last step is still reported among the active ladders.
    EXPECT_EQ(Events().ListProgressMapFinished, std::vector<MapEvent>{MapEvent::Christmax});
    EXPECT_EQ(Ladder().ActiveEventLadders().at(0).lastStepId, "skull");
}

TEST_F(EventLadderTest, TheShippedChristmasLadderNamesCatalogueItems) {
    // Takes away the scratch folder set by the fixture, so that the real ladder file is read.
    AssetReader::SetAssetsDirOverride({});
    ASSERT_TRUE(LoadEvents({MapEvent::Christmax}));
    const ProgressionMap* map = Events().FindLadder(MapEvent::Christmax);
    ASSERT_TRUE(map);
    auto& cat = GameConfigManager::Instance()->FishDataConfig;
    for (const auto& step : map->ListProgressUnlockInOrder) {
        // Only fish, blades and trails count as known, so a step of another type or with an id
        // missing from the catalogue fails the test.
        bool known = (step.type == "fish" && cat.GetFishById(step.id)) || (step.type == "blade" && cat.GetBladeById(step.id)) ||
                     (step.type == "trail" && cat.GetTrailById(step.id));
        EXPECT_TRUE(known) << step.type << " " << step.id;
    }
    auto info = User().ListCurrentProgressionData.GetData(MapEvent::Christmax);
    // The record is fresh and owns none of the ladder's items at the front, so progress begins on
    // the very first step.
    EXPECT_EQ(info.CurrentIDProgression, map->ListProgressUnlockInOrder.front().id);
}

TEST_F(EventLadderTest, MalformedOrMissingLadderFilesAreRefusedWithALog) {
    // The first text is cut off, the second is valid JSON but not an object, and the third nests
    // 200 arrays.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"not json", "{\"ListProgressUnlockInOrder\": [ {\"id\": "},
        {"an array", "[1, 2, 3]"},
        {"too deep", std::string(200, '[') + std::string(200, ']')},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        WriteLadder("Hidden", text);
        // A new capture for each file, so that a message from the file before cannot satisfy the
        // check.
        engine::log::Capture cap;
        // A refused file must still let the loading sequence finish; only its ladder stays absent.
        ASSERT_TRUE(LoadEvents({MapEvent::Hidden}));
        EXPECT_TRUE(cap.Contains("is not a ladder document"));
        EXPECT_EQ(Events().FindLadder(MapEvent::Hidden), nullptr);
        EXPECT_FALSE(Events().isMapActive(MapEvent::Hidden));
    }
    // A missing file takes another path than a malformed one and logs a different message.
    std::filesystem::remove(dir / "configs" / "progressionmap_Hidden.json");
    engine::log::Capture cap;
    ASSERT_TRUE(LoadEvents({MapEvent::Hidden}));
    EXPECT_TRUE(cap.Contains("Unable to found file, load default"));
    // The Christmas ladder's activity follows the map's unlock, loaded or not.
    EXPECT_FALSE(Events().isMapActive(MapEvent::Christmax));
    User().listMapUnlocked.push_back("xmas");
    EXPECT_TRUE(Events().isMapActive(MapEvent::Christmax));
    EXPECT_TRUE(Events().isMapActive(MapEvent::Default));
}

TEST_F(EventLadderTest, AStaleSavedStepIsResyncedToTheLadder) {
    ASSERT_TRUE(Events().LoadLadderText(
        MapEvent::Christmax,
        R"({"ListProgressUnlockInOrder":[{"id":"cutlass","type":"blade","fragmentRequire":5},{"id":"skull","type":"trail","fragmentRequire":8,"coinPlus":3}]})",
        "test"));
    // The saved index 1 exists on the ladder, but the saved id "oldtrail" is not the "skull" found
    // there. The ladder wins: the 2 of 20 fragments are dropped and the target becomes 8.
    ProgressionUserInfo stale;
    stale.CurrentIndexProgression = 1;
    stale.CurrentIDProgression = "oldtrail";
    stale.CurrentTypeProgression = "trail";
    stale.CurrentFragmentProgression = 2;
    stale.TargetFragmentProgression = 20;
    User().ListCurrentProgressionData.SetData(MapEvent::Christmax, stale);
    engine::log::Capture cap;
    Events().RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_TRUE(cap.Contains("reverse to match progression oldtrail == skull"));
    auto info = User().ListCurrentProgressionData.GetData(MapEvent::Christmax);
    EXPECT_EQ(info.CurrentIDProgression, "skull");
    EXPECT_EQ(info.CurrentFragmentProgression, 0);
    EXPECT_EQ(info.TargetFragmentProgression, 8);
    EXPECT_EQ(info.CurrentCoinPlusProgression, 3);
    // The catch-up passed the earlier step.
    EXPECT_TRUE(Contains(User().listBladePassProgression, "cutlass"));
}

TEST_F(EventLadderTest, ALoopOfOwnedItemsEndsTheLadderInsteadOfGoingRound) {
    // The only loop row is an item already owned. Looking for the next free step would go round
    // without end, so the ladder has to be declared finished.
    User().listFishUnlocked.push_back("angler");
    ASSERT_TRUE(Events().LoadLadderText(
        MapEvent::Christmax,
        R"({"ListProgressUnlockInOrder":[],"ListProgressLoop":[{"id":"angler","type":"fish","fragmentRequire":5}]})",
        "test"));
    engine::log::Capture cap;
    Events().RefreshProgressStatus(true, MapEvent::Christmax);
    EXPECT_TRUE(cap.Contains("Is it the end? Christmax"));
    EXPECT_EQ(Events().ListProgressMapFinished, std::vector<MapEvent>{MapEvent::Christmax});
}

TEST_F(EventLadderTest, AnEventWithoutALadderIsLoggedNotThrown) {
    engine::log::Capture cap;
    EXPECT_NO_THROW(Events().RefreshProgressStatus(true, MapEvent::Hidden));
    // The progress entry for the event is created even though there is no ladder to fill it from.
    EXPECT_TRUE(User().ListCurrentProgressionData.ContainsKey(MapEvent::Hidden));
    EXPECT_TRUE(cap.Contains("Progression of Hidden is not loaded"));
}

// ---------------------------------------------------------------- developer panel

class LadderDevPanelTest : public LadderTest {
protected:
    void SetUp() override {
        LadderTest::SetUp();
        // The platform and the screen registration come before Build, which makes the manager the
        // panel is shown on.
        engine::Platform::Init(engine::PlatformMode::Null);
        GUIScreens::ClearRegistrations();
        GameConfig::RegisterScreen();
        gui = GUIScreens::Build();
        engine::Port<LadderPort>::Provide(&Ladder());
    }
    void TearDown() override {
        // The ladder leaves the port and the registrations are cleared while the managers still
        // exist; the platform goes last.
        engine::Port<LadderPort>::Withdraw(&Ladder());
        GUIScreens::ClearRegistrations();
        LadderTest::TearDown();
        engine::Platform::Shutdown();
    }
    GameConfig* Panel() {
        gui->ShowGUI(GUIName::GUI_GameConfigHandler);
        // Gives the panel two frames to start before its fields are used.
        Frames(2);
        GameConfig* p = gui->GetGUI<GameConfig>(GUIName::GUI_GameConfigHandler);
        p->passwordInput->SetText("530164");
        // The pass code is confirmed on every call, so a test gets a panel whose buttons it can
        // use at once.
        Press(p, "btnPassConfirm");
        return p;
    }
    static void Press(GameConfig* p, const std::string& name) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(p->gameObject(), name);
        ASSERT_NE(go, nullptr) << name;
        // Runs the click handlers directly, without pointer input, so their effects on the record
        // can be checked on the next line.
        go->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    GUIManagerBase* gui = nullptr;
};

TEST_F(LadderDevPanelTest, TheStepShortcutCatchesUpAndMovesOn) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0}, {"2", "ironsword", "blade", 10, 0, 0},
               {"3", "skull", "trail", 10, 0, 0}, {"4", "angler", "fish", 12, 0, 0}});
    Ladder().Init();
    GameConfig* p = Panel();
    p->CurrentProgressionLevel->SetText("4");
    Press(p, "btnSetProgressionLevel");
    // The refusal is written into the input field itself, so the field has to be filled again
    // before the next try.
    EXPECT_EQ(p->CurrentProgressionLevel->text(), "Input is too big");
    // The entry 2 first catches up to index 2 and then moves one step on, so the record stands at
    // index 3, the fourth step, with its target of 12.
    p->CurrentProgressionLevel->SetText("2");
    Press(p, "btnSetProgressionLevel");
    EXPECT_EQ(User().CurrentIndexProgression, 3);
    EXPECT_EQ(User().CurrentIDProgression, "angler");
    EXPECT_EQ(User().TargetFragmentProgression, 12);
    EXPECT_TRUE(Contains(User().listFishPassProgression, "swordy"));
    EXPECT_TRUE(Contains(User().listBladePassProgression, "ironsword"));
}

TEST_F(LadderDevPanelTest, UnlockAllFinishesTheMainAndTheEventLadders) {
    UseLadder({{"1", "swordy", "fish", 10, 0, 0}, {"2", "ironsword", "blade", 10, 0, 0}});
    Ladder().Init();
    ASSERT_TRUE(Events().LoadLadderText(
        MapEvent::Christmax,
        R"({"ListProgressUnlockInOrder":[{"id":"cutlass","type":"blade","fragmentRequire":5},{"id":"skull","type":"trail","fragmentRequire":8}]})",
        "test"));
    // Started before the button is pressed, because the end of the main ladder is reported in the
    // log.
    engine::log::Capture cap;
    GameConfig* p = Panel();
    Press(p, "btnUnlockAll");
    EXPECT_TRUE(Ladder().isFinishProgressMap);
    // Unlike a catch-up in Init, finishing everything leaves this flag off.
    EXPECT_FALSE(Ladder().isCatchUp);
    EXPECT_TRUE(cap.Contains("Out of new content"));
    EXPECT_EQ(Events().ListProgressMapFinished, std::vector<MapEvent>{MapEvent::Christmax});
    auto info = User().ListCurrentProgressionData.GetData(MapEvent::Christmax);
    // With no step left to move to, the event's record stays on its last one, index 1 of two
    // steps.
    EXPECT_EQ(info.CurrentIndexProgression, 1);
    EXPECT_EQ(info.CurrentIDProgression, "skull");
}

}  // namespace
