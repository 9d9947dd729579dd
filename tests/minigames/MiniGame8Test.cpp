// The bubble-slicing game on its authored level: the planned cuts win through the boss at
// the reward popup, a wasted cut loses at the retry popup; the cut, split and count rules.
#include <gtest/gtest.h>

#include <vector>

#include "arena/visuals/FishBody.h"
#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "minigames/minigame8/Mini8.h"
#include "support/EngineFixture.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// The authored level 1: step 1 at the origin, step 2 at x 16, the boss at x 32.
const Vector2 kStep1Cut[2] = {{-2.5f, 4.0f}, {4.0f, -2.5f}};    // parts the 20 from the fish
// Rises by 0.05 for each unit of x and so crosses the bubble's middle, x 16, at 0.9. The slight
// tilt matters: for an exactly level cut the side test puts points above and below into the same
// group.
const Vector2 kStep2Cut1[2] = {{11.5f, 0.675f}, {20.5f, 1.125f}};  // parts the 50 off the top
// Has the same tilt as the cut above and crosses x 16 at -0.85, which leaves the middle of the
// bubble between the two cuts.
const Vector2 kStep2Cut2[2] = {{12.5f, -1.025f}, {19.5f, -0.675f}};  // parts the 45 off the bottom
// About 4.03 long, above the 2 a stroke must exceed, so it counts as a cut although it meets no
// bubble. Adding 16 to x moves it to the second step.
const Vector2 kEmptyWater[2] = {{-6, -7}, {-2, -7.5f}};

// Loads the game's scene directly, without the booted program around it, and keeps pointers to the
// parts the tests read. Tests can drive it in two ways: Cut calls the blade itself, while Swipe
// goes through the pointer queue and so also covers the input handling and the camera.
class MiniGame8Test : public EngineTest {
protected:
    explicit MiniGame8Test(engine::PlatformMode mode = engine::PlatformMode::Null) : mode_(mode) {}
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig pc;
        pc.mode = mode_;
        pc.width = 1280;
        pc.height = 720;
        // The platform comes up before the scene loads and goes down after the engine's own
        // teardown.
        ASSERT_TRUE(engine::Platform::Init(pc));
        minigame8::Register();
        auto op = engine::SceneManager::LoadSceneAsync("Minigame8", engine::LoadSceneMode::Single);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(2);
        mgr = Mini8Manager::TryInstance();
        ASSERT_NE(mgr, nullptr);
        level = mgr->Level();
        ASSERT_NE(level, nullptr);
        blade = mgr->LineDrawer.Get();
        ui = mgr->UiControl.Get();
        // Taken once and used through all the steps: the fish stays the same object and changes
        // its parent bubble as it swims on.
        fish = level->Player.Get();
        ASSERT_NE(fish, nullptr);
        Frames(100);  // the first camera move
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }
    // Steps count from 0 here, so Root(1) is the bubble at x 16.
    Mini8Bubble* Root(int step) const { return level->ListBubbleParent[size_t(step)]->GetComponent<Mini8Bubble>(); }
    // The gesture at world points, as the frame callback drives it.
    void Cut(Vector2 a, Vector2 b) {
        // Runs a whole gesture within one call and no frames pass, so callers run frames
        // themselves before looking at anything that settles later.
        blade->BeginDraw({a.x, a.y, 0});
        blade->Draw({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
        blade->EndDraw({b.x, b.y, 0});
    }
    Vector2 Screen(Vector2 w) const {
        // Converted with the camera as it stands now, so a swipe prepared during a camera move
        // would land elsewhere.
        Vector3 p = mgr->InputManager->Cam8->WorldToScreenPoint({w.x, w.y, 0});
        return {p.x, p.y};
    }
    // The swipe through the pointer queue: press, a move a frame, release.
    void Swipe(const Vector2 (&cut)[2]) {
        const Vector2 a = cut[0], b = cut[1];
        engine::Input::InjectMouseButton(0, true, Screen(a));
        Frames(1);
        // Six moves, one a frame; the last, at t = 1, is already on the release point.
        for (int i = 1; i <= 6; ++i) {
            const float t = float(i) / 6;
            engine::Input::InjectMouseMove(Screen({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}));
            Frames(1);
        }
        engine::Input::InjectMouseButton(0, false, Screen(b));
        Frames(2);
    }
    // The fish has swum on and the second step's cutting has begun.
    bool SecondStep() {
        // The state alone would not do, since the first step is also in DrawCut; the count of 2
        // tells the second step apart.
        return FramesUntil([&] { return mgr->countDraw == 2 && mgr->CurrentState == Mini8State::DrawCut; }, 60 * 20);
    }
    bool StateIs(Mini8State s, int frames) {
        // Gives false when the frames run out, which is why callers wrap it in an ASSERT.
        return FramesUntil([&] { return mgr->CurrentState == s; }, frames);
    }
    Mini8Manager* mgr = nullptr;
    Mini8LevelControler* level = nullptr;
    Mini8BaldeManager* blade = nullptr;
    Mini8UIControler* ui = nullptr;
    Mini8PlayerControl* fish = nullptr;

private:
    engine::PlatformMode mode_;
};

// One stroke with two separate expectations: whether it uses up a cut, and whether it divides the
// first bubble.
struct CutCase {
    const char* name;
    Vector2 from, to;
    int counted;
    bool splits;
};
class MiniGame8Cuts : public MiniGame8Test, public ::testing::WithParamInterface<CutCase> {};
}  // namespace

TEST_F(MiniGame8Test, TheSceneStartsCuttingWithTheFirstStepCount) {
    EXPECT_EQ(mgr->CurrentState, Mini8State::DrawCut);
    EXPECT_EQ(mgr->countDraw, 1);
    EXPECT_TRUE(blade->canDraw);
    EXPECT_EQ(level->currentLevelDatasIndex, 0);
    EXPECT_FLOAT_EQ(mgr->InputManager->Cam8->orthographicSize, 9);  // the first move's fixed size
    EXPECT_TRUE(ui->CountLine->activeSelf());
    EXPECT_EQ(ui->TxtCountLine->text, "x 1");
    // The fish hangs under the bubble that holds it, so its parent tells which bubble it is in.
    EXPECT_EQ(fish->transform().parent(), &Root(0)->transform());
}

TEST_P(MiniGame8Cuts, ACutCountsAndSplitsOnlyAcrossABubble) {
    const CutCase& c = GetParam();
    Cut(c.from, c.to);
    // Time for the halves to appear before they are checked.
    Frames(30);
    EXPECT_EQ(blade->countedCuts, c.counted) << c.name;
    // Despite its name, the flag is false on an untouched bubble and turns true once the bubble
    // has been split.
    EXPECT_EQ(Root(0)->isMainBubble, c.splits) << c.name;
    EXPECT_EQ(Root(0)->SubBubble1->gameObject()->activeSelf(), c.splits) << c.name;
    EXPECT_TRUE(blade->DottedLine->dots.empty());
    EXPECT_FALSE(blade->DottedLine->HeadLine->activeSelf());
}
// A stroke has to be longer than 2: -6 to -4 is not counted, -6 to -3.99 is. One that ends inside
// a bubble uses up a cut without splitting, and one that runs from one bubble into another is not
// counted at all, though it is 24 long.
INSTANTIATE_TEST_SUITE_P(
    Rules, MiniGame8Cuts,
    ::testing::Values(CutCase{"exactly 2.0 long", {-6, -7}, {-4, -7}, 0, false},
                      CutCase{"2.01 across empty water", {-6, -7}, {-3.99f, -7}, 1, false},
                      CutCase{"across the bubble", kStep1Cut[0], kStep1Cut[1], 1, true},
                      CutCase{"ends inside the bubble", {-5, 0}, {1, 0}, 1, false},
                      CutCase{"from one bubble into another", {-4, -0.5f}, {20, -0.5f}, 0, false}),
    [](const ::testing::TestParamInfo<CutCase>& p) {
        std::string n = p.param.name;
        // gtest accepts only letters, digits and underscores in these names, so "exactly 2.0 long"
        // becomes "exactly_2_0_long". The cast is there because isalnum is undefined for negative
        // char values.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(MiniGame8Test, OutsideTheCuttingStateASwipeDoesNothing) {
    // The state is forced, so a swipe that would otherwise count, as the losing test shows, has to
    // be ignored because of the state alone.
    mgr->UpdateMini8State(Mini8State::Check);
    Swipe(kEmptyWater);
    EXPECT_EQ(blade->countedCuts, 0);
    EXPECT_FALSE(blade->isDrawing);
}

TEST_F(MiniGame8Test, PointerMovesUnderAFifthOfAUnitKeepThePreview) {
    blade->BeginDraw({-6, -7, 0});
    blade->Draw({-3, -7, 0});
    // The preview is 3 long, so dots fall at 0, 0.45 and so on up to 2.7, which makes 7; the next
    // would be at 3.15, past the end.
    const size_t dots = blade->DottedLine->dots.size();
    EXPECT_EQ(dots, 7u);  // every 0.45 up to, not including, the end
    // Only 0.15 from the accepted end at -3, so the end stays where it was.
    blade->Draw({-2.85f, -7, 0});
    EXPECT_FLOAT_EQ(blade->endPos.x, -3);
    // The distance is measured from the last accepted end and not from the last pointer position:
    // 0.3 from -3 passes, though the pointer itself moved just 0.15. Small moves therefore add up.
    blade->Draw({-2.7f, -7, 0});
    EXPECT_FLOAT_EQ(blade->endPos.x, -2.7f);
    EXPECT_GE(blade->DottedLine->dots.size(), dots);
    blade->EndDraw({-2.7f, -7, 0});
}

TEST_F(MiniGame8Test, TheSplitSendsEachSideIntoItsHalfAndLaysItOut) {
    Mini8Bubble* root = Root(0);
    Cut(kStep1Cut[0], kStep1Cut[1]);
    Frames(30);
    // The first half receives group 1 of the side test, which for this slanted cut is what lies
    // above it; the second half receives group 2.
    Mini8Bubble* above = root->SubBubble1.Get();
    Mini8Bubble* below = root->SubBubble2.Get();
    ASSERT_EQ(above->ListEnemy.size(), 1u);
    EXPECT_EQ(above->ListEnemy[0]->currentPoint, 20);
    EXPECT_TRUE(above->ListBuff.empty());
    // One object gives a scale of 0.8. The lower half holds three, the fish included, and gets
    // 1.3.
    EXPECT_FLOAT_EQ(above->transform().localScale().x, 0.8f);
    ASSERT_EQ(below->ListEnemy.size(), 1u);
    EXPECT_EQ(below->ListEnemy[0]->currentPoint, 6);
    ASSERT_EQ(below->ListBuff.size(), 1u);
    EXPECT_FLOAT_EQ(below->transform().localScale().x, 1.3f);
    // Fish first, then the bonus, then the enemy, on slots 1, 3 and 5.
    EXPECT_EQ(fish->transform().parent(), &below->transform());
    EXPECT_EQ(fish->transform().localPosition(), below->ListPosInbubble[1]->transform().localPosition());
    EXPECT_EQ(below->ListBuff[0]->transform().localPosition(), below->ListPosInbubble[3]->transform().localPosition());
    EXPECT_EQ(below->ListEnemy[0]->transform().localPosition(), below->ListPosInbubble[5]->transform().localPosition());
    // A split bubble gives up its collider and its picture, and the halves take its place.
    EXPECT_FALSE(root->circleCollider->enabled());
    EXPECT_FALSE(root->BubbleRender->activeSelf());
    EXPECT_TRUE(below->IsPlayerInside());
}

// A split needs something on both sides of the line. Without that the bubble stays whole, yet the
// cut is used up, and as the first step has just one, the check begins.
TEST_F(MiniGame8Test, ACutWithEverythingOnOneSideIsCountedButSplitsNothing) {
    // Below every object of the first bubble, crossing its lower rim.
    Cut({-4, -2.6f}, {4, -2.5f});
    Frames(30);
    EXPECT_EQ(blade->countedCuts, 1);
    EXPECT_FALSE(Root(0)->isMainBubble);
    EXPECT_EQ(mgr->CurrentState, Mini8State::Check);
}

// A stroke, a point, and the group, 1 or 2, that the point should fall into.
struct SideCase {
    const char* name;
    Vector2 start, end, point;
    int group;
};
class Mini8SideTest : public EngineTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(Mini8SideTest, TheSideTestFollowsTheCutsDirection) {
    auto* go = engine::GameObject::Create("Bubble");
    auto* b = go->AddComponent<Mini8Bubble>();
    b->startCut = GetParam().start;
    b->endCut = GetParam().end;
    // Has to run after the two ends are set and before SideOf, which relies on what it works out
    // from them.
    b->CheckWhereItCut();
    EXPECT_EQ(b->SideOf(GetParam().point), GetParam().group) << GetParam().name;
}
// For a slanted cut the upper side is group 1 whichever way it is drawn. For a vertical cut the
// direction decides: group 1 is on the left hand of the stroke, so x 2 when drawn down and x -2
// when drawn up. A level cut gives group 2 on both sides.
INSTANTIATE_TEST_SUITE_P(
    Rules, Mini8SideTest,
    ::testing::Values(SideCase{"slanted, above", {-3, -1}, {3, 1}, {0, 2}, 1},
                      SideCase{"slanted, below", {-3, -1}, {3, 1}, {0, -2}, 2},
                      SideCase{"slanted right to left, above", {3, 1}, {-3, -1}, {0, 2}, 1},
                      SideCase{"horizontal, above", {-3, 0}, {3, 0}, {0, 2}, 2},
                      SideCase{"horizontal, below", {-3, 0}, {3, 0}, {0, -2}, 2},
                      SideCase{"vertical down, right", {0, 3}, {0, -3}, {2, 0}, 1},
                      SideCase{"vertical down, left", {0, 3}, {0, -3}, {-2, 0}, 2},
                      SideCase{"vertical up, left", {0, -3}, {0, 3}, {-2, 0}, 1}));

TEST(Mini8BubbleRules, HalvesGrowWithTheirContentsAndUseTheirSlots) {
    // Indexed by the number of objects inside: 1 gives 0.8, 2 gives 1.1, and each further one adds
    // 0.2 up to 1.9 for 6. With 0 or 7 the scale is 1.
    const float scales[] = {1, 0.8f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f, 1};
    for (int n = 0; n < 8; ++n) EXPECT_FLOAT_EQ(Mini8Bubble::BubbleScaleFor(n), scales[n]) << n;
    EXPECT_EQ(Mini8Bubble::SlotsFor(1), (std::vector<int>{0}));
    EXPECT_EQ(Mini8Bubble::SlotsFor(2), (std::vector<int>{1, 5}));
    EXPECT_EQ(Mini8Bubble::SlotsFor(3), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Mini8Bubble::SlotsFor(4), (std::vector<int>{1, 3, 5, 7}));
    // Five objects take the even slots, while seven simply fill the slots from 0 upwards.
    EXPECT_EQ(Mini8Bubble::SlotsFor(5), (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(Mini8Bubble::SlotsFor(7), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(MiniGame8Test, EachStepTakesItsCountOfCutsBeforeTheCheck) {
    Cut(kStep1Cut[0], kStep1Cut[1]);
    Frames(20);
    ASSERT_EQ(mgr->CurrentState, Mini8State::Check) << "a step of one cut checks after its first";
    EXPECT_FALSE(ui->CountLine->activeSelf());
    // Drawing is off while the bubbles are being resolved, so no further stroke can begin during
    // the fights.
    EXPECT_FALSE(blade->canDraw);
    ASSERT_TRUE(StateIs(Mini8State::DrawCut, 60 * 20));
    EXPECT_EQ(level->currentLevelDatasIndex, 1);
    EXPECT_FALSE(fish->isDead);
    EXPECT_EQ(fish->currentPoint, 16);  // 5 + 5, then the 6 it beat
    Frames(20);
    EXPECT_TRUE(ui->CountLine->activeSelf());
    EXPECT_EQ(ui->TxtCountLine->text, "x 2");
    EXPECT_EQ(fish->transform().parent(), &Root(1)->transform());
    // An empty stroke still lowers the count from 2 to 1, and the state stays in DrawCut because
    // one cut is left.
    Cut(kEmptyWater[0] + Vector2{16, 0}, kEmptyWater[1] + Vector2{16, 0});
    Frames(20);
    EXPECT_EQ(mgr->CurrentState, Mini8State::DrawCut);
    EXPECT_EQ(ui->TxtCountLine->text, "x 1");
    Cut(kEmptyWater[0] + Vector2{16, 0}, kEmptyWater[1] + Vector2{16, 0});
    // No frame runs in between: the last allowed cut switches the state before EndDraw returns.
    EXPECT_EQ(mgr->CurrentState, Mini8State::Check);
}

TEST_F(MiniGame8Test, ThePlannedCutsBeatTheBossAndEndAtTheRewardPopup) {
    Swipe(kStep1Cut);
    ASSERT_TRUE(SecondStep());
    // The camera has to settle over the second bubble, or the swipe's points would convert to the
    // wrong pixels.
    Frames(100);
    Swipe(kStep2Cut1);
    Frames(30);
    Swipe(kStep2Cut2);
    Frames(30);
    // The counter runs on across steps: one cut in the first and two in the second.
    ASSERT_EQ(blade->countedCuts, 3);
    ASSERT_TRUE(FramesUntil([&] { return level->isTheLastBubble; }, 60 * 20));
    EXPECT_EQ(fish->currentPoint, 52);  // 16 × 2, then the 20
    // The camera closes in for the boss, from the size of 9 at the start to 6.
    EXPECT_FLOAT_EQ(mgr->InputManager->Cam8->orthographicSize, 6);
    ASSERT_TRUE(StateIs(Mini8State::Win, 60 * 20));
    EXPECT_TRUE(level->isBossDead);
    EXPECT_FALSE(fish->isDead);
    EXPECT_TRUE(ui->victoryGo->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferMiniGameRewardHandler);
    // The win banner is gone by the time the popup is requested, unlike the lose panel, which
    // stays up under its popup.
    EXPECT_FALSE(ui->victoryGo->activeSelf());
    // 52 plus the boss's 40. It is read this late because lastPoint reaches the new total some
    // time after currentPoint does.
    EXPECT_EQ(fish->lastPoint, 92);
}

TEST_F(MiniGame8Test, AWastedCutLeavesTheFishWithTheStrongEnemyAndLoses) {
    Swipe(kEmptyWater);
    // The state has already changed when the swipe returns, as the step's only cut has been used
    // up.
    ASSERT_EQ(mgr->CurrentState, Mini8State::Check);
    ASSERT_TRUE(StateIs(Mini8State::Lose, 60 * 20));
    // The uncut bubble keeps everything together: the bonus lifts the fish from 5 to 10, which is
    // still too little against the 20.
    EXPECT_TRUE(fish->isDead);
    EXPECT_EQ(Root(0)->ListEnemy[0]->currentPoint, 30);  // the 20 took the fish's 10
    ASSERT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferRetryMiniGameHandler);
    EXPECT_TRUE(ui->loseGo->activeSelf());
}

TEST_F(MiniGame8Test, TheHintShowsOnceWhenTheSecondStepIsLeftIdle) {
    Cut(kStep1Cut[0], kStep1Cut[1]);
    ASSERT_TRUE(SecondStep());
    auto* tut = mgr->TutorialControl.Get();
    EXPECT_FALSE(tut->StepMidgame->activeSelf());
    // The delay is in seconds, so it is turned into frames at 60 a second, with five more as a
    // margin.
    Frames(int(mgr->TimeDelay * 60) + 5);
    EXPECT_TRUE(tut->StepMidgame->activeSelf());
    blade->BeginDraw({10, -7, 0});
    EXPECT_FALSE(tut->StepMidgame->activeSelf());
    // Half a unit long, too short to count, so the gesture ends without using up a cut.
    blade->EndDraw({10.5f, -7, 0});
    // The flag stays set after the hint is hidden, which is what keeps the hint from coming back.
    EXPECT_TRUE(mgr->isShowMidGameTutorial);
}

// ---- the fish on its own ----

namespace {
// Builds fish and opponents by hand, with no scene or level, so that the arithmetic of eating and
// fighting can be tested alone.
class Mini8FishTest : public EngineTest {
protected:
    Mini8PlayerControl* MakeFish(int points) {
        auto* go = engine::GameObject::Create("Fish");
        auto* f = go->AddComponent<Mini8PlayerControl>();
        f->currentPoint = points;
        f->MoveTime = 0.5f;
        return f;
    }
    Mini8BotControler* MakeBot(Mini8ItemType type, int points, int multiple = 0) {
        auto* go = engine::GameObject::Create("Bot");
        // Set one unit along x, so there is a distance to swim.
        go->transform().SetPosition({1, 0, 0});
        auto* b = go->AddComponent<Mini8BotControler>();
        b->Type = type;
        b->currentPoint = points;
        b->Multiple = multiple;
        b->MoveTime = 0.5f;
        return b;
    }
};
struct EatCase {
    int start;
    std::vector<std::pair<int, int>> bonuses;  // (adds, multiple)
    int result;
};
class Mini8Eating : public Mini8FishTest, public ::testing::WithParamInterface<EatCase> {};
// The last field is the winner's final total, whichever side that is.
struct FightCase {
    int fish, enemy;
    bool boss;
    bool fishWins;
    int winnerEnds;
};
class Mini8Fight : public Mini8FishTest, public ::testing::WithParamInterface<FightCase> {};
}  // namespace

TEST_P(Mini8Eating, BonusesApplyInListOrder) {
    Mini8PlayerControl* f = MakeFish(GetParam().start);
    std::vector<engine::Ref<Mini8BotControler>> list;
    for (auto [add, mul] : GetParam().bonuses) list.emplace_back(MakeBot(Mini8ItemType::Buff, add, mul));
    Frames(1);
    // The target is set before the move starts. It is the first bonus in the list, so a case needs
    // at least one.
    f->UpdateTaget(&list.front()->transform());
    bool done = false;
    // The list is passed by address and the callback writes to a local, so both have to live until
    // the move is done.
    f->MoveToPos([&] { done = true; }, &list, false);
    ASSERT_TRUE(FramesUntil([&] { return done; }, 60 * 5));
    EXPECT_EQ(f->currentPoint, GetParam().result);
    // currentPoint is right as soon as the move ends, while lastPoint is given 40 more frames to
    // catch up.
    Frames(40);
    EXPECT_EQ(f->lastPoint, GetParam().result);
    // Eaten bonuses shrink to nothing but still exist, so the list can be read here.
    for (auto& b : list) EXPECT_FLOAT_EQ(b->transform().localScale().x, 0);
}
// The order shows in the totals: (5 + 3) × 2 = 16, but 5 × 2 + 3 = 13. A multiple of 0 means no
// multiplying, so the last case stays at 5 and does not drop to 0.
INSTANTIATE_TEST_SUITE_P(Rules, Mini8Eating,
                         ::testing::Values(EatCase{5, {{3, 0}, {0, 2}}, 16}, EatCase{5, {{0, 2}, {3, 0}}, 13},
                                           EatCase{5, {{0, 0}}, 5}));

TEST_P(Mini8Fight, TheHigherNumberWinsAndTakesTheLosersPoints) {
    const FightCase& c = GetParam();
    // A level controller in a manager, for the boss flag.
    auto* mgrGo = engine::GameObject::Create("Mini8Manager");
    // The fight records a boss's death on the level, so a manager holding one has to exist before
    // it starts.
    auto* m = mgrGo->AddComponent<Mini8Manager>();
    auto* lc = engine::GameObject::Create("Level")->AddComponent<Mini8LevelControler>();
    m->ListLevelControlers.emplace_back(lc);
    Mini8PlayerControl* f = MakeFish(c.fish);
    Mini8BotControler* e = MakeBot(Mini8ItemType::Enemy, c.enemy);
    e->isBoss = c.boss;
    Frames(1);
    e->UpdateTaget(&f->transform());
    bool done = false;
    // The enemy starts the fight and is aimed at the fish beforehand; the callback reports the end
    // for either outcome.
    e->Combat([&] { done = true; }, f);
    ASSERT_TRUE(FramesUntil([&] { return done; }, 60 * 8));
    EXPECT_EQ(f->isDead, !c.fishWins);
    // Stays false when an ordinary enemy dies and when the boss wins.
    EXPECT_EQ(lc->isBossDead, c.boss && c.fishWins);
    Frames(40);
    EXPECT_EQ(c.fishWins ? f->lastPoint : e->lastPoint, c.winnerEnds);
}
// The fish needs the strictly higher number: at 7 against 7 it dies and the enemy ends on 14. The
// winner gets the sum, as in 10 + 7 = 17 or 30 + 40 = 70 for the boss.
INSTANTIATE_TEST_SUITE_P(Rules, Mini8Fight,
                         ::testing::Values(FightCase{10, 7, false, true, 17}, FightCase{7, 7, false, false, 14},
                                           FightCase{3, 9, false, false, 12}, FightCase{52, 40, true, true, 92},
                                           FightCase{30, 40, true, false, 70}));

// ---- drawn ----

namespace {
// Runs the same fixture with Offscreen drawing, which the saved pictures need.
class MiniGame8DrawnTest : public MiniGame8Test {
protected:
    MiniGame8DrawnTest() : MiniGame8Test(engine::PlatformMode::Offscreen) {}
    void SetUp() override {
        // The catalogue is in before the scene so the fish are dressed.
        auto* services = engine::GameObject::Create("GameServices");
        // The base SetUp loads its scene in Single mode, which replaces what is loaded, so the
        // services object has to be marked to survive it.
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        GameConfigManager::TryInstance();
        MiniGame8Test::SetUp();
    }
};
}  // namespace

TEST_F(MiniGame8DrawnTest, TheBubblesInPlayAndTheWinBannerAreSaved) {
    // A body on the fish shows that the catalogue was there when the scene was built.
    EXPECT_NE(fish->fishBody.Get(), nullptr);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame8_play", {}, 5000));
    Cut(kStep1Cut[0], kStep1Cut[1]);
    ASSERT_TRUE(SecondStep());
    Frames(100);
    // A swipe under way shows its dotted line.
    engine::Input::InjectMouseButton(0, true, Screen(kStep2Cut1[0]));
    Frames(1);
    // One jump to the far end without a release keeps the stroke open, so the dotted line is still
    // there for the picture.
    engine::Input::InjectMouseMove(Screen(kStep2Cut1[1]));
    Frames(1);
    EXPECT_FALSE(blade->DottedLine->dots.empty());
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame8_cut", {}, 5000));
    // The release finishes the stroke as the step's first cut; the direct Cut below is its second.
    engine::Input::InjectMouseButton(0, false, Screen(kStep2Cut1[1]));
    Frames(30);
    Cut(kStep2Cut2[0], kStep2Cut2[1]);
    ASSERT_TRUE(StateIs(Mini8State::Win, 60 * 30));
    Frames(30);
    EXPECT_TRUE(ui->victoryGo->activeSelf());
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame8_win", {}, 5000));
}
