// The line-barrier game on its authored corridor: a dome over the fish in each room wins
// through the boss at the reward popup, a stray line loses at the retry popup; the line rules.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Platform.h"
#include "framework/gui/GUIName.h"
#include "minigames/minigame3/MiniGame3.h"
#include "support/EngineFixture.h"
#include "support/Managers.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Plays the line-barrier game from scene load to popup, with strokes given as lists of points. Row
// and Dome build the points, and the fixture feeds them straight to the line drawer with Stroke or
// through the pointer queue with Finger. A kept line starts a countdown that leads to the attack,
// so the tests draw, step frames at 60 a second and then check the manager's state. Parameterised
// suites vary the stroke length, the level and the points, and a drawn variant saves a picture of
// the room.
std::vector<Vector2> Row(Vector2 from, Vector2 step, int n) {
    std::vector<Vector2> v;
    // n counts points, not steps: from x -3 with step 0.2, five points end at -2.2.
    for (int i = 0; i < n; ++i) v.push_back({from.x + step.x * float(i), from.y + step.y * float(i)});
    return v;
}
// An arch from the floor over a stop and down to the floor again.
std::vector<Vector2> Dome(Vector3 stop) {
    std::vector<Vector2> v;
    for (int i = 0; i <= 60; ++i) {
        // The angle runs from 0 to pi over 61 points: i = 0 lies at stop.x - 3 on the floor
        // (-5.8), i = 30 above the stop at -0.8, and i = 60 at stop.x + 3 on the floor again. Only
        // the stop's x is used.
        float a = 3.14159265f * float(i) / 60.f;
        v.push_back({stop.x - 3.f * std::cos(a), -5.8f + 5.f * std::sin(a)});
    }
    return v;
}

class MiniGame3Test : public EngineTest {
protected:
    // The default mode serves the parameterised suites, which pass no argument; the drawn test
    // asks for Offscreen and reuses the same SetUp.
    explicit MiniGame3Test(engine::PlatformMode mode = engine::PlatformMode::Null) : mode_(mode) {}
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig pc;
        pc.mode = mode_;
        pc.width = 1280;
        pc.height = 720;
        ASSERT_TRUE(engine::Platform::Init(pc));
        minigame3::Register();
        auto op = engine::SceneManager::LoadSceneAsync("Minigame3", engine::LoadSceneMode::Single);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(2);
        mgr = Mini3Manager::Instance();
        ASSERT_NE(mgr, nullptr);
        // This pointer belongs to the level the scene starts on; a test that switches levels has
        // to read it again.
        level = mgr->CurrentLevelScrt.Get();
        ASSERT_NE(level, nullptr);
        drawer = mgr->lineDrawer.Get();
        ui = mgr->UiControl.Get();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }
    void Stroke(const std::vector<Vector2>& pts) {
        // No frame runs between the points, so the whole line is drawn at one moment of game time.
        // Draw may end the line itself at a blocked area, and the remaining points then add
        // nothing.
        drawer->BeginDraw();
        for (auto p : pts) drawer->Draw(p);
        drawer->EndDraw();
    }
    Vector2 Screen(Vector2 w) const {
        Vector3 p = mgr->GpCamMini3->WorldToScreenPoint({w.x, w.y, 0});
        return {p.x, p.y};
    }
    // The stroke through the pointer queue: press, one move a frame, release.
    void Finger(const std::vector<Vector2>& pts) {
        // A 61-point dome takes 64 frames this way: one for the press, one for each point and two
        // after the release.
        engine::Input::InjectMouseButton(0, true, Screen(pts.front()));
        Frames(1);
        for (auto p : pts) {
            engine::Input::InjectMouseMove(Screen(p));
            Frames(1);
        }
        engine::Input::InjectMouseButton(0, false, Screen(pts.back()));
        Frames(2);
    }
    Mini3Manager* mgr = nullptr;
    Mini3LevelControl* level = nullptr;
    Mini3LineDrawer* drawer = nullptr;
    Mini3UIControl* ui = nullptr;

private:
    engine::PlatformMode mode_;
};

struct StrokeCase {
    int points;
    // Whether the stroke survives as a line and so brings on the attack.
    bool kept;
};
class MiniGame3Strokes : public MiniGame3Test, public ::testing::WithParamInterface<StrokeCase> {};
}  // namespace

TEST_F(MiniGame3Test, TheFirstGroupIsInBeforeTheFirstFrame) {
    EXPECT_EQ(mgr->CurrentState, Mini3State::DrawShape);
    EXPECT_EQ(level->botManager->botCount, int(level->botManager->ListBotInfor[0].ListBot.size()));
    // The step already stands at 2 once the first group is in.
    EXPECT_EQ(level->botManager->currentStep, 2);
    EXPECT_TRUE(drawer->canDraw);
}

TEST_P(MiniGame3Strokes, AtLeastFivePointsMakeALine) {
    Stroke(Row({-3, 3}, {0.2f, 0}, GetParam().points));
    // Four points leave no line and drawing stays allowed; five leave one line and close drawing.
    EXPECT_EQ(drawer->lineCLone.size(), GetParam().kept ? 1u : 0u);
    EXPECT_EQ(drawer->canDraw, !GetParam().kept);
    EXPECT_EQ(drawer->currentLine, nullptr);
    // Four seconds outlast the three-second countdown, so a dropped stroke also proves that it
    // started none.
    Frames(60 * 4);
    EXPECT_EQ(mgr->CurrentState, GetParam().kept ? Mini3State::FishAttack : Mini3State::DrawShape);
}
INSTANTIATE_TEST_SUITE_P(Counts, MiniGame3Strokes,
                         ::testing::Values(StrokeCase{1, false}, StrokeCase{4, false}, StrokeCase{5, true},
                                           StrokeCase{12, true}));

TEST_F(MiniGame3Test, TheCountdownShowsThreeSecondsBeforeTheCharge) {
    Stroke(Row({-3, 3}, {0.2f, 0}, 8));
    EXPECT_FLOAT_EQ(ui->countdownLength, 3);
    EXPECT_EQ(ui->txtCountdown->text, "3");
    // After 150 frames half a second is left, and the text still reads 1 because it rounds up. The
    // state remains DrawShape for the whole countdown.
    Frames(60 * 2 + 30);
    EXPECT_EQ(mgr->CurrentState, Mini3State::DrawShape);
    EXPECT_EQ(ui->txtCountdown->text, "1");
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurrentState == Mini3State::FishAttack; }, 60));
    // The charge starts a countdown of its own, six seconds long.
    EXPECT_FLOAT_EQ(ui->countdownLength, 6);
}

TEST_F(MiniGame3Test, PointsCloserThanTheSpacingAreDropped) {
    // Half the spacing a frame records every second frame's point (exact binary steps).
    drawer->linePointMinDistance = 0.125f;
    drawer->BeginDraw();
    // Points 0, 2, 4 and so on up to 20 lie exactly 0.125 apart and are kept, which makes 11 of
    // the 21. A point at exactly the minimum distance counts.
    for (auto p : Row({-3, 3}, {0.0625f, 0}, 21)) drawer->Draw(p);
    // Read before EndDraw, which clears currentLine.
    EXPECT_EQ(drawer->currentLine->pointCount, 11);
    drawer->EndDraw();
}

TEST_F(MiniGame3Test, DrawingStopsAtABlockedArea) {
    // The rock spans x -8.5 .. -6.5 at y 1.5; the stroke runs left into it.
    drawer->BeginDraw();
    // Left to run, these points would reach x -9.8, well past the rock.
    for (auto p : Row({-4, 1.5f}, {-0.2f, 0}, 30)) drawer->Draw(p);
    // Draw has closed the line by itself here, with no EndDraw call.
    EXPECT_EQ(drawer->currentLine, nullptr);
    ASSERT_EQ(drawer->lineCLone.size(), 1u);
    auto* line = drawer->lineCLone[0]->GetComponent<Mini3Line>();
    EXPECT_GE(line->pointCount, 5);
    EXPECT_GT(line->GetLastPoint().x, -6.5f);
    EXPECT_FALSE(drawer->canDraw);

    // Too short when it meets the rock: thrown away, drawing still allowed.
    auto* lc = drawer;
    // The kept line closed drawing, so it is opened again by hand for a second stroke in the same
    // test.
    lc->canDraw = true;
    lc->lineCLone.clear();
    lc->BeginDraw();
    // Only -5.9, -6.1 and -6.3 lie clear of the rock's edge at -6.5, which is short of the five
    // points a line needs.
    for (auto p : Row({-5.9f, 1.5f}, {-0.2f, 0}, 10)) lc->Draw(p);
    EXPECT_EQ(lc->currentLine, nullptr);
    EXPECT_TRUE(lc->lineCLone.empty());
    EXPECT_TRUE(lc->canDraw);
}

class MiniGame3Levels : public MiniGame3Test, public ::testing::WithParamInterface<int> {};

TEST_P(MiniGame3Levels, EveryLevelHasAStopBehindEachDoorAndIsWonWithDomes) {
    // The scene starts on level 1; another level is chosen as a fresh start would.
    if (GetParam() != mgr->CurrentLevel) {
        // The number is set first because Init brings up the level that CurrentLevel names.
        mgr->CurrentLevel = GetParam();
        mgr->UpdateMini3State(Mini3State::Init);
    }
    level = mgr->CurrentLevelScrt.Get();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Level, GetParam());
    // One stop for each door and one more beyond the last.
    ASSERT_EQ(level->LisCamPos.size(), level->listdoor.size() + 1);
    ASSERT_EQ(level->botManager->ListBotInfor.size(), level->listdoor.size());
    for (size_t room = 0; room < level->listdoor.size(); ++room) {
        ASSERT_TRUE(FramesUntil([&] { return mgr->CurrentState == Mini3State::DrawShape; }, 60 * 20)) << room;
        Stroke(Dome(level->LisCamPos[room]));
        // The state stays DrawShape during the countdown. Without this wait the next pass would
        // find it at once and draw its dome while still in the same room.
        ASSERT_TRUE(FramesUntil([&] { return mgr->CurrentState != Mini3State::DrawShape; }, 60 * 5)) << room;
    }
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurrentState == Mini3State::Win; }, 60 * 30));
    EXPECT_FALSE(mgr->Player->isDead);
}
// Level 1 is the one the scene starts on, so only 99 goes through the switch.
INSTANTIATE_TEST_SUITE_P(Authored, MiniGame3Levels, ::testing::Values(1, 99));

TEST_F(MiniGame3Test, ADomeInEveryRoomBeatsTheBossAndWins) {
    CreateManagers<UserDataService>();
    if (!UserDataService::Instance()->UserData()) UserDataService::Instance()->LoadNow();
    // The balance is compared as a difference, so whatever the loaded user data holds does not
    // matter.
    const int coins = UserDataService::Instance()->UserData()->CoinBalance;
    Finger(Dome(level->LisCamPos[0]));
    ASSERT_EQ(drawer->lineCLone.size(), 1u);
    // The state alone would pass at once, as it is still DrawShape during the first room's
    // countdown; the door number shows that the fish has moved on.
    ASSERT_TRUE(FramesUntil([&] { return level->currentDoor == 2 && mgr->CurrentState == Mini3State::DrawShape; }, 60 * 20));
    EXPECT_FALSE(mgr->Player->isDead);
    // Idle in the second room: the hint comes back, and the next line takes it down.
    ASSERT_NE(mgr->tutorialStep1, nullptr);
    EXPECT_FALSE(mgr->tutorialStep1->activeSelf());
    // The wait is in seconds; five extra frames keep the check clear of the exact moment.
    Frames(int(mgr->WaitTutorialTime * 60) + 5);
    EXPECT_TRUE(mgr->tutorialStep1->activeSelf());
    Stroke(Dome(level->LisCamPos[1]));
    EXPECT_FALSE(mgr->tutorialStep1->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurrentState == Mini3State::Win; }, 60 * 30));
    EXPECT_FALSE(mgr->Player->isDead);
    EXPECT_TRUE(level->botManager->bossDead);
    // The shown points count up over time, so lastPoint needs a moment to reach its total.
    Frames(60);
    // The sushi (+50) and the treasure (x2) on the way, then the boss.
    EXPECT_EQ(mgr->Player->lastPoint, (100 + 50) * 2 + level->botManager->BossPoin);
    // Both pickups were taken on the way; the chest paid its coins once.
    EXPECT_EQ(UserDataService::Instance()->UserData()->CoinBalance, coins + 100);
    // Taken pickups are inactive, so the search has to include inactive objects.
    for (auto* c : level->gameObject()->GetComponentsInChildren<Mini3Collectable>(true)) {
        EXPECT_TRUE(c->collected);
        EXPECT_FALSE(c->gameObject()->activeSelf());
    }
    ASSERT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferMiniGameRewardHandler);
}

TEST_F(MiniGame3Test, ATouchInTheSecondRoomCancelsTheHint) {
    Stroke(Dome(level->LisCamPos[0]));
    ASSERT_TRUE(FramesUntil([&] { return level->currentDoor == 2 && mgr->CurrentState == Mini3State::DrawShape; }, 60 * 20));
    engine::Input::InjectClick(Screen({-9, 5}));
    // The same wait that brings the hint back for an idle player must leave it hidden after a
    // touch.
    Frames(int(mgr->WaitTutorialTime * 60) + 5);
    EXPECT_TRUE(mgr->isShowTutorialStep2);
    EXPECT_FALSE(mgr->tutorialStep1->activeSelf());
}

TEST_F(MiniGame3Test, AStrayLineLetsTheAttackersThroughAndLoses) {
    // Six points are enough for a kept line, so the attack does start, but the line ends at x
    // -8.5, high up and away from the fish.
    Stroke(Row({-9.5f, 4.5f}, {0.2f, 0}, 6));
    ASSERT_TRUE(FramesUntil([&] { return mgr->Player->isDead; }, 60 * 10));
    ASSERT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 10));
    // By the time the popup opens the state has moved on to Decide, so the loss is read from
    // loseGo.
    EXPECT_EQ(mgr->CurrentState, Mini3State::Decide);
    EXPECT_TRUE(ui->loseGo->activeSelf());
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferRetryMiniGameHandler);
}

namespace {
class MiniGame3DrawnTest : public MiniGame3Test {
protected:
    MiniGame3DrawnTest() : MiniGame3Test(engine::PlatformMode::Offscreen) {}
    void SetUp() override {
        // The catalogue is in before the scene so the fish is dressed.
        auto* services = engine::GameObject::Create("GameServices");
        // The base SetUp loads the scene in Single mode, and the services have to outlive that
        // change.
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        GameConfigManager::TryInstance();
        MiniGame3Test::SetUp();
    }
};
}  // namespace

TEST_F(MiniGame3DrawnTest, TheRoomWithItsBarrierIsSaved) {
    Stroke(Dome(level->LisCamPos[0]));
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurrentState == Mini3State::FishAttack; }, 60 * 4));
    EXPECT_NE(mgr->Player->bodyRenderer->transform().Find("FishLook"), nullptr);
    Frames(60);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame3_attack", {}, 5000));
}

namespace {
struct PointCase {
    const char* name;
    int start;
    // Cast to CollectType: 0 adds its value, 1 multiplies by it.
    int pickup;  // -1: the boss's points, no pickup
    int value;
    int shown;
    float before;  // seconds after which the shown number has not moved yet
};
class MiniGame3Points : public MiniGame3Test, public ::testing::WithParamInterface<PointCase> {};
}  // namespace

TEST_P(MiniGame3Points, PickupsAndTheBossCountThePointsUp) {
    const PointCase& c = GetParam();
    Mini3PlayerControl* fish = mgr->Player.Get();
    // currentPoint takes the new total at once, while lastPoint is the shown number that counts up
    // to it. They start equal so that no count is already running.
    fish->currentPoint = fish->lastPoint = c.start;
    Mini3Collectable* pickup = nullptr;
    if (c.pickup >= 0) {
        pickup = engine::GameObject::Create("Pickup")->AddComponent<Mini3Collectable>();
        pickup->type = static_cast<Mini3Collectable::CollectType>(c.pickup);
        pickup->point = c.value;
        // The value goes into both fields and the type picks one: sushi gives 100 + 50 = 150,
        // treasure 150 * 2 = 300.
        pickup->multiplePoin = c.value;
    }
    // The boss passes no pickup and gives its amount as the second argument instead.
    fish->UpdatePoint(pickup, pickup ? 0 : c.value);
    EXPECT_EQ(fish->currentPoint, c.shown);
    // For the treasure 0.65 seconds is 39 frames, during which the number must stay at 150; 79
    // more must bring it to 300. The other cases run no frames here and 40 below.
    Frames(int(c.before * 60));
    EXPECT_EQ(fish->lastPoint, c.start);
    Frames(int(c.before * 60) + 40);
    EXPECT_EQ(fish->lastPoint, c.shown);
}
INSTANTIATE_TEST_SUITE_P(Cases, MiniGame3Points,
                         ::testing::Values(PointCase{"sushi", 100, 0, 50, 150, 0},
                                           PointCase{"treasure", 150, 1, 2, 300, 0.65f},
                                           PointCase{"boss", 300, -1, 500, 800, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MiniGame3Test, ASushiBitesAndTheBiteEndsWithItsAnimation) {
    auto* sushi = engine::GameObject::Create("Sushi")->AddComponent<Mini3Collectable>();
    sushi->gameObject()->SetTag("PickableObj");
    auto* other = mgr->Player->gameObject()->GetComponent<engine::Collider2D>();
    ASSERT_NE(other, nullptr);
    sushi->OnTriggerEnter2D(other);
    sushi->OnTriggerEnter2D(other);  // a second touch is the same pickup
    EXPECT_TRUE(mgr->Player->isBite);
    Frames(10);
    // The pickup hides itself soon after the touch, while the fish's bite flag clears on its own
    // later.
    EXPECT_FALSE(sushi->gameObject()->activeSelf());
    EXPECT_TRUE(FramesUntil([&] { return !mgr->Player->isBite; }, 60));
}
