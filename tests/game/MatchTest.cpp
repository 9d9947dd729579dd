// The match controller: lengths, ranking, the start sequence and the end of the match.
#include <algorithm>
#include <climits>
#include <fstream>
#include <set>

#include "MatchFixture.h"
#include "game/match/MatchResult.h"
#include "data/config/GameConfigManager.h"
#include "data/ports/MatchPort.h"
#include "engine/Pool.h"
#include "engine/platform/Platform.h"
#include "engine/ui/TemplateRefs.h"
#include "game/flow/AutoplayRoad.h"
#include "game/match/ArenaPools.h"
#include "game/match/EnergyRefill.h"

using namespace engine;

namespace {

// Checks the match controller in growing surroundings: the length rule as a plain function, the
// ranking on a bare controller, and whole matches on the booted game. In the whole matches a
// scripted fish stands in for the player, and scripted popups keep the parameters they were opened
// with, so a test answers one by calling the callback stored there. The usual order is BootGame,
// PlayMatch, a change to the fish or the clock, then UntilCleared. Results are read after that
// last wait, because coins and record changes are made on the way to the end.
struct LengthCase {
    GameMode mode;
    int levelEndless;
    int tutorialSession;
    float seconds;
};

TEST(MatchLengthTest, ByModeEndlessLevelAndTutorial) {
    GamePlayConfig cfg;  // TimeMatch 120, TimeMatchTuutorial 30
    // A tutorial session of 0 or more gives the short 30 seconds, a negative one the full 120, and
    // the endless level counts only in the endless modes: online with level 3 is still 120.
    // Endless matches grow from 20 seconds at level 0 to 150 at level 5, then by 60 a level, so 6
    // gives 210 and 7 gives 270. Multiplayer stays at 90 even with tutorial session 0.
    const LengthCase cases[] = {
        {GameMode::Offline, 0, -1, 120},      {GameMode::Online, 3, -2, 120},
        {GameMode::Offline, 0, 0, 30},        {GameMode::Offline, 0, 2, 30},
        {GameMode::EndlessOffline, 0, -1, 20}, {GameMode::EndlessOnline, 1, -1, 40},
        {GameMode::EndlessOffline, 4, -1, 120}, {GameMode::EndlessOffline, 5, -1, 150},
        {GameMode::EndlessOffline, 6, -1, 210}, {GameMode::EndlessOffline, 7, -1, 270},
        {GameMode::Multiplayer, 0, 0, 90},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GamePlayManager::MatchLength(c.mode, c.levelEndless, c.tutorialSession, cfg), c.seconds)
            << static_cast<int>(c.mode) << " level " << c.levelEndless << " tutorial " << c.tutorialSession;
}

// The controller stands alone here, with no boot and no running match, so the order and the crowns
// come from the calls in the test and nothing else.
class RankingTest : public EngineTest {
protected:
    GamePlayManager* gm = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        gm = GameObject::Create("GamePlay")->AddComponent<GamePlayManager>();
    }
    ScriptedFish* Fish(const std::string& id, float point) {
        auto* f = GameObject::Create("fish" + id)->AddComponent<ScriptedFish>();
        f->id = id;
        f->point = point;
        return f;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (auto& row : gm->SortedRanking()) ids.push_back(row.fID);
        return ids;
    }
};

TEST_F(RankingTest, HalvesGoToEvenAndTiesKeepRegistrationOrder) {
    ScriptedFish* a = Fish("100", 12.5f);  // 12
    ScriptedFish* b = Fish("101", 12.0f);  // 12, registered later
    ScriptedFish* c = Fish("102", 13.5f);  // 14
    gm->AddPlayer("100", a);
    gm->AddPlayer("101", b);
    gm->AddPlayer("102", c);
    EXPECT_EQ(Order(), (std::vector<std::string>{"102", "100", "101"}));
    EXPECT_EQ(gm->SortedRanking()[1].fPoint, 12);
    EXPECT_EQ(gm->SortedRanking()[0].fPoint, 14);
    EXPECT_EQ(c->crown, 1);
    EXPECT_EQ(a->crown, 2);
    EXPECT_EQ(b->crown, 3);

    // b scores past a: only then does it overtake.
    b->point = 12.9f;
    // Changing the field tells the controller nothing, so the call has to follow. 12.9 now rounds
    // to 13 and beats the 12 of the fish that led the tie.
    gm->NotifyPointChanged("101");
    EXPECT_EQ(Order(), (std::vector<std::string>{"102", "101", "100"}));
}

TEST_F(RankingTest, AddingAnIdTwiceKeepsTheFirstAndRemovingMovesEveryoneUp) {
    ScriptedFish* a = Fish("100", 50);
    // The twin has the highest points of all, so it would stand first if the second add replaced
    // the fish or made a new row.
    ScriptedFish* twin = Fish("100", 99);
    ScriptedFish* b = Fish("101", 20);
    ScriptedFish* c = Fish("102", 10);
    gm->AddPlayer("100", a);
    gm->AddPlayer("100", twin);
    gm->AddPlayer("101", b);
    gm->AddPlayer("102", c);
    EXPECT_EQ(gm->FindFish("100"), a);
    EXPECT_EQ(gm->SortedRanking().size(), 3u);
    // Besides the row, the crowns of those behind have to move up, from 2 and 3 to 1 and 2.
    gm->RemovePlayer("100");
    EXPECT_EQ(Order(), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(b->crown, 1);
    EXPECT_EQ(c->crown, 2);
}

TEST_F(RankingTest, WinningClearsEveryOtherFish) {
    ScriptedFish* a = Fish("100", 5);
    ScriptedFish* b = Fish("101", 7);
    gm->AddPlayer("100", a);
    gm->AddPlayer("101", b);
    // Neither fish is marked as the player, so their deaths do not report a loss to the
    // controller. The counter shows that each was killed exactly once.
    gm->RemoveAllPlayer();
    EXPECT_EQ(a->killedCount, 1);
    EXPECT_EQ(b->killedCount, 1);
}

// ---- whole matches on the booted game, with the scripted player ----

TEST_F(MatchTest, ANormalMatchRunsItsTwoMinutesAndWinsAtRankOneWithThreeHundredPlusPickedCoins) {
    ASSERT_TRUE(BootGame(true, 3));
    log::Capture cap;
    int coinsBefore = Record().CoinBalance;
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(spawner.builds, 1);
    ASSERT_NE(Player(), nullptr);
    EXPECT_FLOAT_EQ(gm->TotalTimeGamePlay(), 120);
    EXPECT_EQ(gm->PlayerRanking(), 1);
    Player()->coins = 40;
    // The limit is the full 120 seconds at 60 frames each plus five spare, so a clock that runs
    // slow fails here and does not just make the test longer.
    ASSERT_TRUE(FramesUntil([gm] { return gm->TimeGamePlay() <= 0; }, 120 * 60 + 5));
    ASSERT_TRUE(UntilCleared(gm));
    EXPECT_EQ(Shows(GUIName::GUI_ReviveHandler), 0);
    ASSERT_EQ(Shows(GUIName::GUI_EndGameV2Handler), 1);
    ASSERT_NE(Screen(GUIName::GUI_EndGameV2Handler)->DataAs<EndGameV2Data>(), nullptr);
    EXPECT_TRUE(Screen(GUIName::GUI_EndGameV2Handler)->DataAs<EndGameV2Data>()->IsWin);
    // The win at rank one pays 300 and the 40 picked coins come on top.
    EXPECT_EQ(Record().CoinBalance - coinsBefore, 340);
    // This reads the saved text and not the record in memory, so it proves that the reward was
    // written out. The default of -1 makes a missing field fail.
    EXPECT_EQ(StoredRecord().value("CoinBalance", -1), Record().CoinBalance);
    EXPECT_TRUE(Record().isFirstWin);

    // The log lines of the start, in order.
    std::vector<std::string> lines = cap.Lines();
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    auto* map = GameConfigManager::Instance()->FishDataConfig.GetMapById("atlantic");
    ASSERT_NE(map, nullptr);
    const int start = at("OnGameplayManager Start"), istart = at("On IStartGame "),
              load = at("On load scene " + map->AssetId), ready = at("CurState:: Ready"),
              playing = at("CurState:: ReadyToPlay");
    // A text that was not found has index -1. Since the first index must be at least 0 and each
    // later one larger, the chain also proves that all five lines were logged.
    EXPECT_GE(start, 0);
    EXPECT_LT(start, istart);
    EXPECT_LT(istart, load);
    EXPECT_LT(load, ready);
    EXPECT_LT(ready, playing);
    EXPECT_TRUE(cap.Contains("ClearAll called"));
}

TEST_F(MatchTest, AClearedMatchHandsEveryLentObjectBackToItsPoolForTheNextMatch) {
    ASSERT_TRUE(BootGame(true, 3));
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    auto& pools = engine::PoolManager::Instance();
    ASSERT_TRUE(pools.HasPool(ArenaPools::CoinCollect));
    // Coins still out in the water when the match ends.
    std::set<engine::GameObject*> lent;
    for (int i = 0; i < 12; ++i) lent.insert(pools.Get(ArenaPools::CoinCollect, &gm->transform()));
    // The set folds repeated objects together and a null is taken out, so twelve entries left
    // means twelve different coins were lent.
    lent.erase(nullptr);
    ASSERT_EQ(lent.size(), 12u);
    // The pool's figures are looked up again on every call, since the copy from an earlier one
    // would not follow the changes made in between.
    auto info = [&] {
        for (const auto& p : pools.List())
            if (p.name == ArenaPools::CoinCollect) return p;
        return engine::PoolInfo{};
    };
    const int total = info().total;
    // Clearing must return the coins even though nobody collected them. One that stayed out would
    // leave available below total here.
    gm->ClearAll();
    EXPECT_EQ(info().available, info().total) << "every coin is back in the pool";
    for (engine::GameObject* go : lent) EXPECT_FALSE(go->activeSelf());
    // The next match takes the same objects again instead of building new ones.
    std::set<engine::GameObject*> again;
    for (int i = 0; i < 12; ++i) again.insert(pools.Get(ArenaPools::CoinCollect));
    // An unchanged total shows that no coin was built for the second round, and the loop below
    // that the very same objects came back.
    EXPECT_EQ(info().total, total);
    for (engine::GameObject* go : lent) EXPECT_TRUE(again.count(go));
}

TEST_F(MatchTest, AGameOverGrantsOneHundredFiftyPlusPickedCoinsAfterTheRevivePopupIsDeclined) {
    ASSERT_TRUE(BootGame());
    int coinsBefore = Record().CoinBalance;
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Frames(20 * 60);  // past TimeplayToRevive
    Player()->coins = 12;
    Player()->Die();
    // The popup is not there in the frame of the death, so the test waits for it. Killing the fish
    // reports a loss, and the match then holds until the popup is answered.
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_ReviveHandler) == 1; }, 600));
    EXPECT_FALSE(Record().isLoseBefore15s);
    // The pointer leads into the parameters kept by the screen, so it is good until that screen is
    // shown again. Calling OnSkip is the same as the player declining.
    const auto* revive = Screen(GUIName::GUI_ReviveHandler)->DataAs<RevivePopupData>();
    ASSERT_NE(revive, nullptr);
    revive->OnSkip();
    ASSERT_TRUE(UntilCleared(gm));
    ASSERT_EQ(Shows(GUIName::GUI_EndGameV2Handler), 1);
    EXPECT_FALSE(Screen(GUIName::GUI_EndGameV2Handler)->DataAs<EndGameV2Data>()->IsWin);
    // A game over pays 150, and the 12 picked coins are added to it.
    EXPECT_EQ(Record().CoinBalance - coinsBefore, 162);
    EXPECT_EQ(StoredRecord().value("CoinBalance", -1), Record().CoinBalance);
}

// The end posts one result; the ladder's, the relic map's and the boost coins' rules apply it
// before the result screen opens, and the saved record holds what they changed.
TEST_F(MatchTest, TheEndPostsOneResultWhoseRulesChangeTheRecordBeforeItIsSaved) {
    ASSERT_TRUE(BootGame());
    Record().xmas.matchBoostCoinCount = 2;
    Record().Relic.lastMapIdSelected = "default";
    const int levelBefore = Record().Level;
    const int fragmentsBefore = Record().CurrentFragmentProgression;
    const int coinsBefore = Record().CoinBalance;
    std::vector<MatchResult> posted;
    int screensAtPost = -1;
    // The address of this local serves as the listener's key, which is how Remove finds it again.
    const int tag = 0;
    const auto listener = MatchResult::Listener::Keyed(&tag, "test", [&](MatchResult& r) {
        posted.push_back(r);
        screensAtPost = Shows(GUIName::GUI_EndGameV2Handler);
    });
    MatchResult::Posted().Add(listener);
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Player()->coins = 40;
    Player()->heads = 3;
    Player()->kills = 2;
    gm->SetTimeWin(0.001f);
    // The outcome is kept and asserted after the listener is removed. The list is shared beyond
    // this test and the listener writes to locals, so an early return with it still in place would
    // leave it pointing at variables that are gone.
    const bool cleared = UntilCleared(gm);
    MatchResult::Posted().Remove(listener);
    ASSERT_TRUE(cleared);

    ASSERT_EQ(posted.size(), 1u);
    const MatchResult& r = posted[0];
    // The counter began at -1, so 0 says two things: the listener ran, and no result screen was
    // open yet.
    EXPECT_EQ(screensAtPost, 0);
    EXPECT_TRUE(r.isWin);
    EXPECT_TRUE(r.countsForProgress);
    EXPECT_EQ(r.mapId, "atlantic");
    EXPECT_EQ(r.bladeId, "woodsword");
    EXPECT_EQ(r.heads, 3);
    EXPECT_EQ(r.kills, 2);
    EXPECT_EQ(r.coins, 80);  // the boost rule, subscribed at boot, ran before this listener
    // The match used up one of the two boosts, and with it the 40 picked coins became 80. The
    // doubling does not touch the 300 for winning, so the balance grows by 380 and not by 680.
    EXPECT_EQ(Record().xmas.matchBoostCoinCount, 1);
    EXPECT_EQ(Record().CoinBalance - coinsBefore, 80 + 300);
    EXPECT_EQ(Record().Level, levelBefore + 1);
    // The three heads collected in the match move the fragment progress by three.
    EXPECT_EQ(Record().CurrentFragmentProgression, fragmentsBefore + 3);
    EXPECT_EQ(Record().Relic.lastMapIdSelected, "atlantic");

    // The same values are looked up in the saved text, which shows that saving came after the
    // rules had changed the record.
    const nlohmann::json stored = StoredRecord();
    EXPECT_EQ(stored.value("CoinBalance", -1), Record().CoinBalance);
    EXPECT_EQ(stored.value("Level", -1), Record().Level);
    EXPECT_EQ(stored.value("CurrentFragmentProgression", -1), Record().CurrentFragmentProgression);
    EXPECT_EQ(stored["xmas"].value("matchBoostCoinCount", -1), 1);
    EXPECT_EQ(stored["Relic"].value("lastMapIdSelected", ""), "atlantic");
}

TEST_F(MatchTest, ADeathBeforeTheReviveTimeOpensNoPopupAndMarksTheEarlyLoss) {
    ASSERT_TRUE(BootGame());
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    // Ten seconds is too early for a revive offer, where the twenty of the other tests is enough.
    // Such a death goes straight to the result screen.
    Frames(10 * 60);
    Player()->Die();
    ASSERT_TRUE(UntilCleared(gm));
    EXPECT_EQ(Shows(GUIName::GUI_ReviveHandler), 0);
    EXPECT_TRUE(Record().isLoseBefore15s);
    EXPECT_EQ(Shows(GUIName::GUI_EndGameV2Handler), 1);
}

TEST_F(MatchTest, AnAcceptedReviveResumesTheMatchAndTheNextDeathEndsIt) {
    ASSERT_TRUE(BootGame());
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Frames(20 * 60);
    Player()->Die();
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_ReviveHandler) == 1; }, 600));
    Screen(GUIName::GUI_ReviveHandler)->DataAs<RevivePopupData>()->OnRevive();
    // The match has to be playing again within ten frames, with the same fish brought back to life
    // and not a new one built.
    ASSERT_TRUE(FramesUntil([gm] { return gm->CurState() == GameState::Playing; }, 10));
    EXPECT_EQ(Player()->revives, 1);
    EXPECT_EQ(gm->Ending().totalRevive, 1);
    Frames(60);
    Player()->Die();  // one revive a match for a non-paying player
    ASSERT_TRUE(UntilCleared(gm));
    // The count stays at 1, so the second death went to the result without asking again.
    EXPECT_EQ(Shows(GUIName::GUI_ReviveHandler), 1);
    EXPECT_EQ(Shows(GUIName::GUI_EndGameV2Handler), 1);
}

TEST_F(MatchTest, TimeOutAndDeathInOneFrameEndTheMatchOnce) {
    ASSERT_TRUE(BootGame());
    int coinsBefore = Record().CoinBalance;
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Frames(30);
    // The clock is set to run out in the coming frame, the same one in which the fish dies. The
    // time-out gets there first and ends the match, and the loss that follows must be refused with
    // a log line.
    gm->SetTimeWin(0.001f);
    Player()->dieOnNextUpdate = true;  // the fish updates after the controller
    log::Capture cap;
    Frame();
    EXPECT_TRUE(Player()->dead);
    EXPECT_TRUE(cap.Contains("ignored"));
    // A second late loss, sent by hand, has to be ignored as well.
    gm->Lose(true);
    ASSERT_TRUE(UntilCleared(gm));
    // Some further frames give a second result or a second payment the time to show up before they
    // are counted.
    Frames(30);
    EXPECT_EQ(Shows(GUIName::GUI_EndGameV2Handler), 1);
    EXPECT_EQ(Record().CoinBalance - coinsBefore, 300);  // the time-out's win at rank 1, once
}

TEST_F(MatchTest, TheThirdEntryIntoAMapSendsSelfMapWithTimeThree) {
    ASSERT_TRUE(BootGame());
    // Two earlier entries are put into the record, so the match started next is the third.
    Record().UserMapEntryDic().emplace_back("atlantic", 2);
    ASSERT_NE(PlayMatch(), nullptr);
    bool seen = false;
    for (auto& [id, attrs] : stats.events)
        if (id == "self_map") {
            seen = true;
            // Names, values and their order are all compared, and the count travels as text.
            EXPECT_EQ(attrs, (std::vector<std::pair<std::string, std::string>>{{"time", "3"}, {"level", "atlantic"}}));
        }
    EXPECT_TRUE(seen);
}

TEST_F(MatchTest, APayingPlayersRevivePriceDoublesAndSaturates) {
    ASSERT_TRUE(BootGame());
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Record().isPayUser = true;
    std::vector<int> prices;
    // The price starts at nothing, becomes 1 on the first call and doubles on each later one.
    for (int i = 0; i < 4; ++i) {
        gm->CheckDiamondReviveForPayUser();
        prices.push_back(gm->Ending().diamondUserPayForRevive);
    }
    EXPECT_EQ(prices, (std::vector<int>{1, 2, 4, 8}));
    // The doubling reaches 2 to the power 30 on call 31, and call 32 would no longer fit an int.
    // With 44 calls in all, the price has to stop at the largest int and stay there, not wrap to a
    // negative price.
    for (int i = 0; i < 40; ++i) gm->CheckDiamondReviveForPayUser();
    EXPECT_EQ(gm->Ending().diamondUserPayForRevive, INT_MAX);
}

TEST_F(MatchTest, AFreshInstallPlaysTheFirstTutorialMatchThroughItsOverlayToItsEnd) {
    // A screen of 1280x720 to press on.
    ASSERT_TRUE(engine::Platform::Init(engine::PlatformMode::Null));
    // Declared ahead of the boot so that the platform is also shut down when one of the many
    // assertions below leaves the test early.
    struct Down {
        ~Down() { engine::Platform::Shutdown(); }
    } down;
    ASSERT_TRUE(BootGame(false));
    // The live match and its overlay are looked up anew each time, so no pointer goes stale
    // between steps. An element that exists but is hidden counts as absent, which lets the waits
    // below recognise a step by what it shows.
    auto overlayElement = [](const char* name) -> engine::GameObject* {
        GamePlayManager* m = GamePlayManager::Live();
        engine::GameObject* root = m ? m->UITutorial.Get() : nullptr;
        engine::GameObject* go = root ? engine::ui::TemplateRefs::FindByName(root, name) : nullptr;
        return go && go->activeInHierarchy() ? go : nullptr;
    };
    // This does not test for a match, so it may be called once an overlay element has been seen.
    auto state = [] { return GamePlayManager::Live()->CurState(); };
    ASSERT_TRUE(FramesUntil([&] { return overlayElement("btnNext") != nullptr; }, 1200));
    EXPECT_EQ(state(), GameState::Tututorial);
    // The guide speaks: the match pauses until the tap.
    AutoplayRoad::PressAt(overlayElement("btnNext"));
    ASSERT_TRUE(FramesUntil([&] { return overlayElement("Joystick1") != nullptr; }, 10));
    EXPECT_EQ(state(), GameState::Pausing);
    // Practice runs while the joystick is touched, and ends 3 s later.
    AutoplayRoad::PressAt(overlayElement("Joystick1"), 10);
    // Two frames more than the press is held, so the touch has started and ended before the state
    // is read.
    Frames(12);
    EXPECT_EQ(state(), GameState::Tututorial);
    ASSERT_TRUE(FramesUntil([&] { return overlayElement("btnSpeed") != nullptr; }, 3 * 60 + 5));
    EXPECT_EQ(state(), GameState::Pausing);
    // Without a touch the rush step waits; the rush button starts it.
    Frames(4 * 60);
    EXPECT_NE(overlayElement("btnSpeed"), nullptr);
    AutoplayRoad::PressAt(overlayElement("btnSpeed"), 10);
    Frames(12);
    EXPECT_EQ(state(), GameState::Tututorial);
    // The last words pause again; 3 s later the match starts.
    ASSERT_TRUE(FramesUntil([&] { return overlayElement("Step4") != nullptr; }, 3 * 60 + 5));
    EXPECT_EQ(state(), GameState::Pausing);
    // The tutorial must not count as finished while its last words are still up. It does once the
    // match plays, even though that match still has the short tutorial length.
    EXPECT_FALSE(GameService::Instance()->IsFinishTutorial());
    GamePlayManager* gm = WaitPlaying(3 * 60 + 60);
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(GameService::Instance()->IsFinishTutorial());
    EXPECT_FLOAT_EQ(gm->TotalTimeGamePlay(), GameConfigManager::Instance()->GamePlayConfig.TimeMatchTuutorial);
    ASSERT_TRUE(UntilCleared(gm, 60 * 60));
    EXPECT_EQ(Shows(GUIName::GUI_EndGameV2Handler), 1);
}

TEST_F(MatchTest, TheMatchLogRecordsStatesRanksAndTheEnd) {
    auto path = dir / "match.jsonl";
    // The path is set before the boot and the match so that logging is on from the start. The
    // fixture puts the old options back afterwards.
    MatchRunOptions::Current().matchLogPath = path.string();
    ASSERT_TRUE(BootGame());
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    Frames(10);
    Player()->Die();
    ASSERT_TRUE(UntilCleared(gm));
    // The log is closed before it is read, so lines still held in the stream reach the file.
    MatchLog::Close();
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_GE(lines.size(), 4u);
    std::vector<std::string> states;
    for (auto& l : lines)
        if (l["ev"] == "state") states.push_back(l["state"]);
    // A death this early brings no revive offer, so the states run straight from playing to the
    // end and no pause stands between them.
    EXPECT_EQ(states, (std::vector<std::string>{"ReadyToPlay", "Playing", "End", "Pausing"}));
    // The ranking is written before the first state, when the player has been added but the match
    // has not yet reached ReadyToPlay.
    EXPECT_EQ(lines.front()["ev"], "rank");
    EXPECT_EQ(lines.front()["order"], nlohmann::json::array({"0"}));
    auto end = std::find_if(lines.begin(), lines.end(), [](const nlohmann::json& l) { return l["ev"] == "end"; });
    ASSERT_NE(end, lines.end());
    EXPECT_EQ((*end)["win"], false);
    // The fish is alone in the ranking and therefore first, yet the match is lost: a death decides
    // the outcome whatever the rank. No coins were picked, which leaves the plain 150.
    EXPECT_EQ((*end)["rank"], 1);
    EXPECT_EQ((*end)["coins"], 150);
    EXPECT_EQ(lines.back()["state"], "Pausing");
}

}  // namespace

namespace {

TEST_F(MatchTest, TheMatchPortFollowsTheControllerAndPausesAndResumesIt) {
    ASSERT_TRUE(BootGame());
    // The port has to answer before a match exists too, and say that there is none.
    EXPECT_FALSE(Port<MatchPort>::Get().HasMatch());
    GamePlayManager* gm = PlayMatch();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(Port<MatchPort>::Get().HasMatch());
    Port<MatchPort>::Get().Pause();  // the developer panel's pause
    EXPECT_EQ(gm->CurState(), GameState::Pausing);
    float left = gm->TimeGamePlay();
    Frames(30);
    EXPECT_FLOAT_EQ(gm->TimeGamePlay(), left);  // the clock stops while paused
    Port<MatchPort>::Get().Resume();
    EXPECT_EQ(gm->CurState(), GameState::Playing);
    GameService::Instance()->Home();
    ASSERT_TRUE(FramesUntil([] { return SceneManager::GetActiveScene()->name() == SceneName::Main; }, 60));
    // One more frame after the scene change lets the old match go before the port is asked again.
    Frame();
    EXPECT_FALSE(Port<MatchPort>::Get().HasMatch());
}

class EnergyRefillTest : public EngineTest {};

TEST_F(EnergyRefillTest, APoolThatGivesNothingStillCountsAndIsLoggedOnce) {
    log::Capture cap;
    EnergyRefill refill;
    // No pool was set up in this fixture, so neither request gets an object. Both still count,
    // giving 2, while the error is logged a single time and does not repeat with every request.
    refill.CreateEnergy(nullptr, 3);
    refill.CreateEnergy(nullptr, 3);
    EXPECT_EQ(refill.EnergyCount, 2);
    EXPECT_EQ(cap.Count("gave no alga"), 1u);
}

}  // namespace

namespace {

TEST_F(MatchTest, AnEndlessRunShowsItsFirstCompanionThenADeathEndsItWithTheEndlessResult) {
    ASSERT_TRUE(BootGame());
    int coinsBefore = Record().CoinBalance;
    // Level 0 and an empty companion list make this the start of a new run, which is what causes a
    // companion to be drawn before play begins.
    Record().levelEndless = 0;
    Record().listEndlessMiniFish.clear();
    GameService::Instance()->PlayGame("me", "sharky", "woodsword", "endless");
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_BonusMiniFishHandler) == 1; }, 1200));
    ASSERT_EQ(Record().listEndlessMiniFish.size(), 1u);  // one companion drawn for the new run
    const auto* bonus = Screen(GUIName::GUI_BonusMiniFishHandler)->DataAs<BonusMiniFishPopupData>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(bonus->IsFirstMiniFish);
    EXPECT_EQ(bonus->FishId, Record().listEndlessMiniFish.back());
    // The spawner received the same list, so the companion was already in the record when the
    // player fish was made.
    EXPECT_EQ(spawner.last.ListMiniFishId, Record().listEndlessMiniFish);
    // The match waits behind the popup, and this callback is what lets it start. Level 0 then
    // gives the 20 seconds checked below.
    bonus->OnClose();
    GamePlayManager* gm = WaitPlaying(60);
    ASSERT_NE(gm, nullptr);
    EXPECT_FLOAT_EQ(gm->TotalTimeGamePlay(), 20);
    Frames(60);
    Player()->Die();
    // Endless runs offer the revive whatever the time played; declined.
    ASSERT_TRUE(FramesUntil([] { return Shows(GUIName::GUI_ReviveHandler) == 1; }, 600));
    const auto* revive = Screen(GUIName::GUI_ReviveHandler)->DataAs<RevivePopupData>();
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(revive->NumberOfReviveLeft, GameConfigManager::Instance()->GamePlayConfig.EndlessReviveCap);
    revive->OnSkip();
    ASSERT_TRUE(UntilCleared(gm));
    EXPECT_EQ(Shows(GUIName::GUI_EndGameEndlessHandler), 1);
    EXPECT_TRUE(Screen(GUIName::GUI_EndGameEndlessHandler)->DataAs<EndGameEndlessData>()->IsDead);
    // The level goes up by one although the run ended in a death, and the reward is the 150 of a
    // lost match with no coins picked.
    EXPECT_EQ(Record().levelEndless, 1);
    EXPECT_TRUE(Record().isFinishEndless);
    EXPECT_EQ(Record().CoinBalance - coinsBefore, 150);
}

}  // namespace
