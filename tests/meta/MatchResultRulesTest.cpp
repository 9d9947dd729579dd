// Meta's rules of a match result: the relic map's record and the ladder, case by case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Settings.h"
#include "game/match/MatchResult.h"
#include "meta/results/MatchResultRules.h"
#include "support/EngineFixture.h"
#include "support/FakePorts.h"
#include "support/Managers.h"

namespace {

class MatchResultRulesTest : public EngineTest {
protected:
    // Settings and ports are cleared before the managers are created, so the record loaded at the
    // end does not carry over progress from another test.
    void SetUp() override {
        EngineTest::SetUp();
        EmptySettings();
        ResetPorts();
        CreateManagers<GameConfigManager, UserDataService>();
        UserDataService::Instance()->LoadNow();
    }
    void TearDown() override {
        ResetPorts();
        EngineTest::TearDown();
        engine::Settings::Instance().DeleteAll();
    }
    // Returns the live record that the rules change, not a copy. It needs the load done in SetUp.
    static UserData& Record() { return *UserDataService::Instance()->UserData(); }
    // Builds an online result that counts for progress. The tests change one or two fields of it,
    // so a different outcome can be put down to those fields.
    static MatchResult Counted(const std::string& map, const std::string& blade) {
        MatchResult r;
        r.mode = GameMode::Online;
        r.mapId = map;
        r.countsForProgress = true;
        r.bladeId = blade;
        return r;
    }
};

// Each case puts a whole relic record in place, applies one result and compares the record with
// the expected one.
TEST_F(MatchResultRulesTest, TheRelicRuleSpendsTutorialAndTrialMatchesOnTheRelicMapOnly) {
    struct Case {
        const char* name;
        MatchResult result;
        MapRelicData before;
        MapRelicData after;
    };
    // A trial with one match left: the next counted relic match with this blade is the last.
    MapRelicData trial;
    trial.isFinishTutorial = true;
    trial.isTryLegendWeapon = true;
    trial.bladeTryId = trial.bladeIdPlayInGame = "legend";
    trial.TryMatchCount = 1;
    // What the last trial match leaves: the count goes from 1 to 0, the blade id moves from
    // bladeTryId to bladeTriedId, and the selected map returns to "default".
    MapRelicData tried = trial;
    tried.TryMatchCount = 0;
    tried.bladeTriedId = "legend";
    tried.bladeTryId.clear();
    tried.isHasTriedLegendWeapon = true;
    tried.lastMapIdSelected = "default";

    MapRelicData tutorial;
    tutorial.SessionTutorialCount = 2;
    MapRelicData tutorialSpent = tutorial;
    tutorialSpent.SessionTutorialCount = 1;
    tutorialSpent.lastMapIdSelected = "default";
    // Both the record before this case and the expected one start from the default values, so the
    // finishing match must set the flag and leave SessionTutorialCount at its default.
    MapRelicData tutorialDone;
    tutorialDone.isFinishTutorial = true;
    tutorialDone.lastMapIdSelected = "default";

    MapRelicData twoLeft = trial;
    twoLeft.TryMatchCount = 2;
    MapRelicData oneLeft = twoLeft;
    oneLeft.TryMatchCount = 1;
    oneLeft.lastMapIdSelected = "default";
    // Played on the relic map with a blade not on trial: the count stays at 2, yet the selected
    // map is still reset.
    MapRelicData otherBlade = twoLeft;
    otherBlade.lastMapIdSelected = "default";

    // The blade on trial is used here, but on another map. The trial stays as it was and only the
    // map id is stored.
    MapRelicData elsewhere = trial;
    elsewhere.lastMapIdSelected = "atlantic";

    MatchResult uncounted = Counted("relic", "legend");
    // Such a result must not even touch the remembered map, so the expected record is the
    // unchanged trial. The same holds for the room match below.
    uncounted.countsForProgress = false;
    MatchResult room = Counted("relic", "legend");
    room.mode = GameMode::Multiplayer;

    const std::vector<Case> cases = {
        {"another map is remembered", Counted("atlantic", "legend"), trial, elsewhere},
        {"a tutorial match is spent", Counted("relic", "sword"), tutorial, tutorialSpent},
        {"the last tutorial match finishes it", Counted("relic", "sword"), MapRelicData{}, tutorialDone},
        {"the last trial match tries the blade", Counted("relic", "legend"), trial, tried},
        {"a trial match is spent", Counted("relic", "legend"), twoLeft, oneLeft},
        {"another blade spends no trial match", Counted("relic", "sword"), twoLeft, otherBlade},
        {"a match that does not count changes nothing", uncounted, trial, trial},
        {"a room match changes nothing", room, trial, trial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole relic record is replaced for each case, so the cases do not depend on their
        // order.
        Record().Relic = c.before;
        MatchResult r = c.result;
        ApplyRelicResult(r);
        // Seven fields are compared. isTryLegendWeapon and bladeIdPlayInGame only help to set up
        // the trial and are not checked afterwards.
        const MapRelicData& got = Record().Relic;
        EXPECT_EQ(got.SessionTutorialCount, c.after.SessionTutorialCount);
        EXPECT_EQ(got.isFinishTutorial, c.after.isFinishTutorial);
        EXPECT_EQ(got.TryMatchCount, c.after.TryMatchCount);
        EXPECT_EQ(got.bladeTryId, c.after.bladeTryId);
        EXPECT_EQ(got.bladeTriedId, c.after.bladeTriedId);
        EXPECT_EQ(got.isHasTriedLegendWeapon, c.after.isHasTriedLegendWeapon);
        EXPECT_EQ(got.lastMapIdSelected, c.after.lastMapIdSelected);
    }
}

TEST_F(MatchResultRulesTest, TheLadderRuleMovesTheLevelForOfflineMatchesAndTheHeadsForBoth) {
    UserData& u = Record();
    // The target lies far above the 9 heads added up below, so reaching it cannot disturb the
    // numbers.
    u.TargetFragmentProgression = 100;
    u.CurrentFragmentProgression = 0;
    const int level = u.Level;

    MatchResult offline = Counted("atlantic", "sword");
    offline.isWin = true;
    offline.heads = 4;
    ApplyLadderResult(offline);
    EXPECT_EQ(u.Level, level + 1);
    EXPECT_EQ(u.CurrentFragmentProgression, 4);

    // Copied from the offline win, so isWin is still true and only the mode can explain why the
    // level stays. The heads still add up: 4 + 5 = 9.
    MatchResult room = offline;
    room.mode = GameMode::Multiplayer;
    room.heads = 5;
    ApplyLadderResult(room);
    EXPECT_EQ(u.Level, level + 1);
    EXPECT_EQ(u.CurrentFragmentProgression, 9);

    // A copy with a win and 4 heads. If it were counted, the level would rise a second time and
    // the heads would reach 13.
    MatchResult uncounted = offline;
    uncounted.countsForProgress = false;
    ApplyLadderResult(uncounted);
    EXPECT_EQ(u.Level, level + 1);
    EXPECT_EQ(u.CurrentFragmentProgression, 9);
}

// The count is taken after the first registration and not compared with a fixed number, so
// subscribers that were there before do not matter.
TEST_F(MatchResultRulesTest, RegisteringTwiceSubscribesEachRuleOnce) {
    auto& posted = MatchResult::Posted();
    RegisterMatchResultRules();
    const size_t once = posted.Count();
    RegisterMatchResultRules();
    EXPECT_EQ(posted.Count(), once);
}

}  // namespace
