// The column-hop game on its authored boards, driven by pointer taps: both levels win at the
// reward popup, a tap on a stronger fish loses at the retry popup; the reach and strength rules.
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "framework/gui/GUIName.h"
#include "game/match/ChestCollect.h"
#include "data/ports/GameServicePort.h"
#include "engine/Port.h"
#include "minigames/common/UI_Win_Lose_Controller.h"
#include "minigames/minigame5/MiniGame5.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

using engine::GameObject;

namespace {
// Plays the boards through pointer clicks, then checks the rule methods on bare objects without
// loading a scene. A scene test calls Load first: it writes the player's record, loads the scene
// and keeps the manager and board that the other helpers read. Tap turns a slot's world position
// into a press and a release, and the test then reads strength, label, banner or requested popup
// back from the game. The tutorial flag travels through this fake service, which SetUp provides
// before a scene can load and TearDown withdraws.
struct TutorialDone : GameServicePort {
    // True by default, so a loaded board takes taps at once; the tutorial test clears it before
    // Load.
    bool done = true;
    bool IsFinishMinigame05Tutorial() override { return done; }
    void SetIsFinishMinigame05Tutorial(bool v) override { done = v; }
};

class MiniGame5Test : public ScreenTest {
protected:
    MiniGame5Test() : ScreenTest(engine::PlatformMode::Offscreen) {}
    void SetUp() override {
        ScreenTest::SetUp();
        CreateManagers<GameConfigManager, UserDataService>();
        // Load writes through UserData() without a null check, so a record has to exist by the end
        // of SetUp.
        if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
        BuildScreens();
        engine::Port<GameServicePort>::Provide(&service);
    }
    void TearDown() override {
        // The port was given the address of a fixture member, so it is withdrawn while that member
        // still exists.
        engine::Port<GameServicePort>::Withdraw(&service);
        ScreenTest::TearDown();
    }
    // The helper returns void because gtest's ASSERT macros leave the function they stand in with
    // a plain return.
    void Load(const char* id, int level) {
        UserData* u = UserDataService::Instance()->UserData();
        // The id and level go into the record before the scene loads, since no level is passed to
        // the load itself: "Minigame5_1" with 1 gives two opponents, "Minigame5_2" with 2 gives
        // four.
        u->CurMiniGame = id;
        u->CurrMiniGameLevel = level;
        u->FishIdSelected = "sharky";
        minigame5::Register();
        auto op = engine::SceneManager::LoadSceneAsync("Minigame5", engine::LoadSceneMode::Additive);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(3);
        gm = GamePlayManager_Minigame05::Instance();
        ASSERT_NE(gm, nullptr);
        board = gm->gameController_Minigame05.Get();
        ASSERT_NE(board, nullptr);
    }
    // A click on the object's slot through the pointer queue, then time for the hop to settle.
    void Tap(GameObject* go, int settleFrames = 300) {
        ASSERT_NE(go, nullptr);
        auto* cam = board->MainCamera.Get()->GetComponent<engine::draw::Camera>();
        // The position is read at the moment of the tap, so a slot that has moved since the load
        // is still hit.
        engine::Vector3 s = cam->WorldToScreenPoint(go->transform().position());
        engine::Input::InjectMouseButton(0, true, {s.x, s.y});
        // Press and release fall in different frames, so the game can see the button go down
        // before it goes up.
        Frames(1);
        engine::Input::InjectMouseButton(0, false, {s.x, s.y});
        Frames(settleFrames);
    }
    // The index follows the order of the board's own list, and the strengths the tests expect
    // depend on that order.
    GameObject* Bot(int i) { return board->list_Bots[size_t(i)].Get(); }
    GameObject* Upgrade(int i) { return board->list_Upgrades[size_t(i)].Get(); }
    float Strength() { return board->Player.Get()->GetComponent<PlayerController_Minigame05>()->Data.Damage; }
    // Reads the drawn label and not the number behind it, so a label that fails to follow the
    // strength is caught.
    std::string Shown() {
        return board->Player.Get()->GetComponent<PlayerController_Minigame05>()->txt_Damage.Get()->text;
    }
    // The game asked the screen manager for its end popup.
    bool EndsAt(int screen) {
        // The manager must have asked for this screen within 900 frames, and the screen manager
        // must also hold a handler for it; the second test runs after the first has passed.
        return FramesUntil([&] { return gm->openedScreen == screen; }, 900) && mgr->Handler(screen) != nullptr;
    }
    TutorialDone service;
    GamePlayManager_Minigame05* gm = nullptr;
    GameController_Minigame05* board = nullptr;
};
}  // namespace

// Strength runs 5 + 3 = 8, doubled to 16, then 16 + 12 = 28 before the boss. The order matters:
// going for the 12 with the starting 5 loses, as the retry test shows.
TEST_F(MiniGame5Test, LevelOneWinsThroughTheBossAtTheRewardPopup) {
    Load("Minigame5_1", 1);
    ASSERT_EQ(board->list_Bots.size(), 2u);
    EXPECT_EQ(board->colums, 1);
    Tap(Bot(0));  // 5 eats 3
    EXPECT_EQ(Strength(), 8);
    Tap(Upgrade(0));  // x2
    EXPECT_EQ(Strength(), 16);
    EXPECT_EQ(Shown(), "16");
    Tap(Bot(1));  // 16 eats 12
    EXPECT_EQ(Strength(), 28);
    // A short settle is enough here, because EndsAt goes on running frames until the popup is
    // requested.
    Tap(board->Boss.Get(), 60);
    EXPECT_TRUE(EndsAt(GUIName::GUI_OfferMiniGameRewardHandler));
    EXPECT_EQ(board->Chest.Get()->GetComponentInChildren<ChestCollect>(true)->animState(), "ChestOpen");
}

// The same slot is tapped three times: two taps turn the tutorial's pages and leave the strength
// at 5, and the third reaches the opponent and makes it 8.
TEST_F(MiniGame5Test, TutorialOverlayHoldsTapsUntilBothPagesAreSeen) {
    // Cleared before Load, so the board finds the tutorial unfinished when it starts.
    service.done = false;
    Load("Minigame5_1", 1);
    UITutorial_Minigame05* tut = gm->UITutorial.Get();
    ASSERT_TRUE(tut->gameObject()->activeSelf());
    Tap(Bot(0), 5);  // first page
    EXPECT_TRUE(tut->step2.Get()->activeSelf());
    EXPECT_EQ(Strength(), 5);
    Tap(Bot(0), 5);  // second page ends the tutorial
    // The flag was false before Load, so true here means the game itself wrote it through the
    // setter.
    EXPECT_TRUE(service.done);
    EXPECT_FALSE(tut->gameObject()->activeSelf());
    Tap(Bot(0));
    EXPECT_EQ(Strength(), 8);
}

TEST_F(MiniGame5Test, StrongerOpponentLosesAtTheRetryPopupWithTheBanner) {
    Load("Minigame5_1", 1);
    Tap(Bot(1), 60);  // 5 against 12
    EXPECT_TRUE(EndsAt(GUIName::GUI_OfferRetryMiniGameHandler));
    EXPECT_TRUE(gm->UIMinigame5.Get()->GameOverGo.Get()->activeSelf());
    // The winner takes the loser's strength, whichever side it is: 12 + 5 = 17.
    EXPECT_EQ(Bot(1)->GetComponent<BotController_Minigame05>()->Data.Damage, 17);
}

TEST_F(MiniGame5Test, LevelTwoCrossesTwoColumnsAndWins) {
    Load("Minigame5_2", 2);
    ASSERT_EQ(board->list_Bots.size(), 4u);
    EXPECT_EQ(board->colums, 2);
    EXPECT_EQ(board->Boss.Get()->transform().localScale().x, 2);
    // Each number's line stays inside its own cell (0.9 tall), clear of the cell above.
    auto numberInCell = [](GameObject* root, engine::draw::TextMesh* txt) {
        const float rise = txt->transform().position().y - root->transform().position().y;
        // The rise is the number's centre measured from its owner's centre, and half the font size
        // reaches up and down from it. With a font size of 0.3, a rise of 0.2 tops out at 0.35 and
        // passes, while 0.35 reaches 0.5 and fails.
        return rise + txt->fontSize / 2 <= 0.45f && rise - txt->fontSize / 2 >= -0.45f;
    };
    EXPECT_TRUE(numberInCell(board->Player.Get(),
                             board->Player.Get()->GetComponent<PlayerController_Minigame05>()->txt_Damage.Get()));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(numberInCell(Bot(i), Bot(i)->GetComponent<BotController_Minigame05>()->txt_Damage.Get())) << "bot " << i;
    Tap(Bot(2));  // the far column is out of reach: nothing happens, taps stay on
    EXPECT_EQ(Strength(), 3);
    // A refused tap must leave clicking on, or the player would be stuck after one wrong choice.
    EXPECT_TRUE(board->isCanClick);
    Tap(Bot(0));
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame5_play", {}, 5000));
    // The six pointers are looked up before the first tap, because the braced list is built before
    // the loop runs, so changes to the board's lists during play cannot shift an index. The near
    // column's slots come before Bot(2), which was out of reach from the start.
    for (GameObject* go : {Upgrade(0), Bot(1), Bot(2), Upgrade(1), Upgrade(2), Bot(3)}) Tap(go);
    EXPECT_EQ(Strength(), 260);
    Tap(board->Boss.Get(), 60);
    // The banner is waited for separately, since its picture has to be taken before the test moves
    // on to the popup.
    ASSERT_TRUE(FramesUntil([&] { return gm->UIMinigame5.Get()->WinGo.Get()->activeSelf(); }, 900));
    Frames(30);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame5_banner", {}, 5000));
    EXPECT_TRUE(EndsAt(GUIName::GUI_OfferMiniGameRewardHandler));
}

TEST_F(MiniGame5Test, ResetRebuildsTheLevelBeingPlayed) {
    Load("Minigame5_2", 2);
    Tap(Bot(0));
    // Confirms that the first hop changed the strength from 3 to 5; without that, finding 3 after
    // the reset would prove nothing.
    ASSERT_EQ(Strength(), 5);
    gm->OnClickBtnReset();
    Frames(2);
    EXPECT_EQ(Strength(), 3);
    EXPECT_EQ(board->list_Bots.size(), 4u);
    // The boss's scale of 2 is level two's, so the reset has kept the level and not fallen back to
    // another.
    EXPECT_EQ(board->Boss.Get()->transform().localScale().x, 2);
}

namespace {
struct Reach {
    float playerX, otherX;
    bool boss, upgrade, reachable;
};
// Gives the object a single controller: the player flag wins over upgrade, and upgrade over boss.
// An upgrade ignores the damage passed in. The caller destroys the object.
GameObject* BoardObject(engine::Vector3 at, bool player, bool boss, bool upgrade, float damage) {
    auto* go = GameObject::Create("BoardObject");
    go->transform().SetPosition(at);
    if (player) go->AddComponent<PlayerController_Minigame05>()->Data.Damage = damage;
    else if (upgrade) go->AddComponent<UpgradeController_Minigame05>();
    else {
        auto* b = go->AddComponent<BotController_Minigame05>();
        b->Data.Damage = damage;
        b->Data.isBoss = boss;
    }
    return go;
}
}  // namespace

TEST_F(MiniGame5Test, ReachableSlotsAndWhoEats) {
    // Columns stand 2 apart, so an opponent or upgrade is reachable at 0 or 2 to the right, while
    // the boss is accepted at 3 and refused at 3.5.
    const Reach cases[] = {
        {0, 0, false, false, true},    // same column
        {0, 2, false, false, true},    // the next column
        {0, 4, false, false, false},   // two columns away
        {0, -2, false, false, false},  // behind
        {0, 3, true, false, true},     // the boss 3 to the right
        {0, 3.5f, true, false, false},
        {0, 2, false, true, true},
        {0, 4, false, true, false},
        {0, 3, false, false, false},  // off the grid for an opponent
    };
    // A bare controller is enough, as these checks work from the two objects handed to them.
    GameController_Minigame05 rules;
    for (const Reach& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playerX << " -> " << c.otherX << (c.boss ? " boss" : ""));
        GameObject* p = BoardObject({c.playerX, 0, 0}, true, false, false, 5);
        GameObject* o = BoardObject({c.otherX, 0, 0}, false, c.boss, c.upgrade, 5);
        EXPECT_EQ(c.upgrade ? rules.Check_CanMoving_Upgrade(p, o) : rules.Check_CanMoving(p, o), c.reachable);
        // This also runs for rows that are out of reach, so the strength check is shown not to
        // depend on distance.
        if (!c.upgrade) {
            EXPECT_TRUE(rules.Check_CanEatBot(p, o));  // equal strength eats
        }
        engine::DestroyImmediate(p);
        engine::DestroyImmediate(o);
    }
    GameObject* p = BoardObject({0, 0, 0}, true, false, false, 5);
    // One unit higher at the same x: still the same column, but 6 against 5 is too strong to eat.
    GameObject* strong = BoardObject({0, 1, 0}, false, false, false, 6);
    EXPECT_FALSE(rules.Check_CanEatBot(p, strong));
    EXPECT_TRUE(rules.Check_IsSameColums(p, strong));
    engine::DestroyImmediate(p);
    engine::DestroyImmediate(strong);
}

TEST_F(MiniGame5Test, ColumnCountFromTheBoardSize) {
    // Level one's test taps two opponents and one upgrade, 3 slots in one column; level two's taps
    // four and three, 7 in two. The sizes 5 and 8, which lie between the listed boards, give 6.
    const std::pair<int, int> cases[] = {{3, 1}, {7, 2}, {12, 3}, {18, 4}, {5, 6}, {8, 6}};
    for (auto [n, cols] : cases) EXPECT_EQ(GameController_Minigame05::ColumnsFor(n), cols) << n;
}

TEST_F(MiniGame5Test, LookupsCloneExceptTheShopEntry) {
    FishDataConfig_Minigame05 cfg;
    cfg.FishDatas_Minigame05 = {{"a", "", 0, 5, false}, {"b", "", 0, 7, false}};
    EXPECT_EQ(cfg.GetFishIndexById("zz"), -1);
    EXPECT_FALSE(cfg.GetFishById("zz").has_value());
    // Writes to a copy, so the stored 7 stays. The shop lookup below hands out the stored entry
    // itself, and the same write changes the list to 100.
    cfg.GetFishById("b")->Damage = 100;
    EXPECT_EQ(cfg.FishDatas_Minigame05[1].Damage, 7);
    cfg.GetFishShopById("b")->Damage = 100;
    EXPECT_EQ(cfg.FishDatas_Minigame05[1].Damage, 100);
}
