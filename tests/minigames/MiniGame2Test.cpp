// The shape-shield game on its authored level: the right wall over the fish wins at the
// reward popup, a ball dropped aside loses at the retry popup; placement and timing rules.
#include <gtest/gtest.h>

#include "data/config/GameConfigManager.h"
#include "engine/GameObject.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/ScreenFixture.h"
#include "support/ScreenTexts.h"
#include "engine/Scene.h"
#include "engine/physics/Physics2D.h"
#include "framework/gui/GUIName.h"
#include "minigames/minigame2/MiniGame2.h"

namespace {
// Plays the shape-shield game from scene load to popup by stepping real frames on the null
// platform. SetUp initialises the platform, and Load then registers the game, loads its scene and
// caches the manager, level and UI that the tests share. Drop calls a shape's handlers directly,
// while PressDragRelease sends a gesture through the input queue and the camera, so a test decides
// whether buttons and pointer picking take part. After either one, the tests wait for the
// manager's state to change and check the level and UI. The drawn variant at the end runs
// offscreen with a config manager and saves pictures.
class MiniGame2Test : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::Platform::Init(engine::PlatformMode::Null));
        Load();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }
    void Load() {
        minigame2::Register();
        auto op = engine::SceneManager::LoadSceneAsync("Minigame2", engine::LoadSceneMode::Single);
        // The load finishes over several frames. A fatal failure here makes GoogleTest skip the
        // test body, so tests can use mgr, level and ui without null checks.
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(2);
        mgr = MiniGame2Manager::Instance();
        ASSERT_NE(mgr, nullptr);
        level = mgr->LevelSript.Get();
        ASSERT_NE(level, nullptr);
        ui = mgr->uiMiniGame2.Get();
    }
    // Choose a shape and drag it from its spawn point to `to`, then let go.
    void Drop(int shape, engine::Vector3 to) {
        // CreateShape also selects the new shape, which is how the next line finds it. The drop
        // only takes effect while the game is in PlayerChoseShape.
        level->CreateShape(shape);
        MiniGame2Shape* s = level->SelectedShapeGo.Get();
        engine::Vector3 from = s->transform().position();
        s->OnPress(from);
        s->OnDrag(to);
        s->OnRelease();
    }
    engine::Vector2 Screen(engine::Vector3 world) const {
        // The input queue takes screen positions, so world points pass through the game's own
        // camera first.
        engine::Vector3 p = mgr->GPCamera2->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::GameObject* ButtonOf(int shape) const {
        // Matches on the shape's number, not on its place in the list, and gives null when no
        // button carries it.
        for (const auto& b : ui->listButtons)
            if (b->GetComponent<MiniGame2ShapeButton>()->ShapeNumber == shape) return b.Get();
        return nullptr;
    }
    // Presses at `from`, moves to `to` and lets go there, through the pointer queue.
    void PressDragRelease(engine::Vector3 from, engine::Vector3 to) {
        // Frames run between the events so that press, move and release are handled apart. With
        // `from` equal to `to` this is a tap.
        engine::Input::InjectMouseButton(0, true, Screen(from));
        Frames(2);
        engine::Input::InjectMouseMove(Screen(to));
        Frames(2);
        engine::Input::InjectMouseButton(0, false, Screen(to));
        Frames(2);
    }
    MiniGame2Manager* mgr = nullptr;
    MiniGame2LevelControl* level = nullptr;
    UiMiniGame2* ui = nullptr;
};
}  // namespace

TEST_F(MiniGame2Test, PlacementSquareIncludesItsBounds) {
    engine::Vector3 c = level->StartPosition;
    // A corner, 4 units off on both axes, is still inside; 4.01 on one axis alone is outside.
    EXPECT_TRUE(level->IsRightPlace({c.x + 4, c.y - 4, 0}));
    EXPECT_FALSE(level->IsRightPlace({c.x + 4.01f, c.y, 0}));
    EXPECT_FALSE(level->IsRightPlace({c.x, c.y - 4.01f, 0}));
}

TEST_F(MiniGame2Test, RightWallSnapsHalvesTheAttackAndWins) {
    ASSERT_EQ(mgr->CurSate, MiniGame2State::PlayerChoseShape);
    // Off centre but within the 4-unit bounds, so the release has to snap the shape to
    // StartPosition.
    engine::Vector3 near = level->StartPosition + engine::Vector3{1.5f, 2, 0};
    Drop(level->CorrectShape, near);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PrepareAttack);
    EXPECT_FLOAT_EQ(level->SelectedShapeGo->transform().position().x, level->StartPosition.x);
    float attack = level->CountdowAttack;
    // The limits count frames at 60 a second, so 60 * 5 allows five seconds.
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::EnemyAttack; }, 60 * 5));
    // The right wall halves the wait: an authored 10 seconds would show as 5.
    EXPECT_FLOAT_EQ(ui->countdownLength, attack * 0.5f);
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::win; }, 60 * 10));
    EXPECT_EQ(level->countBot, level->Maxbot);
    // The popup opens some time after the win; openedScreen stays 0 until then.
    EXPECT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferMiniGameRewardHandler);
}

TEST_F(MiniGame2Test, BallAsideLetsTheAttackersThroughAndLoses) {
    // A wrong drop ends the choosing just as the right one does, but the countdown keeps its full
    // length.
    Drop(2, {-10, 3, 0});
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::EnemyAttack; }, 60 * 5));
    EXPECT_FLOAT_EQ(ui->countdownLength, level->CountdowAttack);
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::lose; }, 60 * 12));
    // A loss is final: a later request for Decide must not replace it.
    mgr->UpDateGameState(MiniGame2State::Decide);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::lose);
    EXPECT_TRUE(FramesUntil([&] { return ui->openedScreen != 0; }, 60 * 5));
    EXPECT_EQ(ui->openedScreen, GUIName::GUI_OfferRetryMiniGameHandler);
}

TEST_F(MiniGame2Test, DragIsIgnoredOutsideTheChoosingState) {
    Drop(2, {-10, 3, 0});
    MiniGame2Shape* s = level->SelectedShapeGo.Get();
    engine::Vector3 before = s->transform().position();
    s->OnPress(before);
    // The first drop has already moved the game to PrepareAttack, so this drag must leave the
    // shape where it lies.
    s->OnDrag({5, 5, 0});
    s->OnRelease();
    EXPECT_FLOAT_EQ(s->transform().position().x, before.x);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PrepareAttack);
}

TEST_F(MiniGame2Test, EveryShapeHasAButtonShownOnlyWhileChoosing) {
    // Equal counts catch a surplus button; the lookup in the loop catches a missing one.
    ASSERT_EQ(ui->listButtons.size(), level->ListShapes.size());
    for (const auto& s : level->ListShapes) {
        auto* b = ButtonOf(s->ShapeNumber);
        ASSERT_NE(b, nullptr) << s->ShapeNumber;
        EXPECT_TRUE(b->activeInHierarchy());
    }
    Drop(level->CorrectShape, level->StartPosition);
    for (const auto& b : ui->listButtons) EXPECT_FALSE(b->activeInHierarchy());
}

TEST_F(MiniGame2Test, PressingAButtonAndDraggingDropsItsShape) {
    engine::Vector3 button = ButtonOf(level->CorrectShape)->transform().position();
    // One held press does both jobs: it brings the shape out at the button and then drags it to
    // the drop point.
    PressDragRelease(button, level->StartPosition + engine::Vector3{1, 1.5f, 0});
    ASSERT_NE(level->SelectedShapeGo, nullptr);
    EXPECT_EQ(level->SelectedShapeGo->ShapeNumber, level->CorrectShape);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PrepareAttack);
    EXPECT_TRUE(level->isCorrectShape);
}

TEST_F(MiniGame2Test, ATapOnAButtonOnlyBringsTheShapeOut) {
    engine::Vector3 button = ButtonOf(2)->transform().position();
    PressDragRelease(button, button);
    ASSERT_NE(level->SelectedShapeGo, nullptr);
    EXPECT_EQ(level->SelectedShapeGo->ShapeNumber, 2);
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PlayerChoseShape);
    // The shape waits at its spawn point, so the next gesture has to start there and not at the
    // button.
    EXPECT_FLOAT_EQ(level->SelectedShapeGo->transform().position().x, level->SpawnShapePosition.x);
    // The shape out on the board is then dragged by itself.
    PressDragRelease(level->SpawnShapePosition, {-10, 3, 0});
    EXPECT_EQ(mgr->CurSate, MiniGame2State::PrepareAttack);
    EXPECT_FALSE(level->isCorrectShape);
}

// Calls EngineTest::SetUp directly, because the parent's SetUp would start the null platform and
// load the scene before the services exist.
class MiniGame2DrawnTest : public MiniGame2Test {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlatformConfig pc;
        pc.mode = engine::PlatformMode::Offscreen;
        pc.width = 1280;
        pc.height = 720;
        ASSERT_TRUE(engine::Platform::Init(pc));
        auto* services = engine::GameObject::Create("GameServices");
        // Load replaces the current scene in Single mode, so the services must be kept across it.
        engine::DontDestroyOnLoad(services);
        services->AddComponent<GameConfigManager>();
        GameConfigManager::TryInstance();
        Load();
    }
};

TEST_F(MiniGame2DrawnTest, TheFishWearsACatalogueLookAndTheBoardIsSaved) {
    auto* look = mgr->Player->transform().Find("FishLook");
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->gameObject()->activeInHierarchy());
    engine::Vector3 button = ButtonOf(level->CorrectShape)->transform().position();
    // The gesture is spelled out here so that the first picture is taken while the shape is still
    // held.
    engine::Input::InjectMouseButton(0, true, Screen(button));
    Frames(2);
    engine::Input::InjectMouseMove(Screen(level->StartPosition + engine::Vector3{0, 3, 0}));
    Frames(3);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame2_drag", {}, 5000));
    engine::Input::InjectMouseButton(0, false, Screen(level->StartPosition + engine::Vector3{0, 3, 0}));
    ASSERT_TRUE(FramesUntil([&] { return mgr->CurSate == MiniGame2State::EnemyAttack; }, 60 * 5));
    // A second and a half into the attack.
    Frames(90);
    EXPECT_TRUE(ShootInEnglishAndChinese("minigame2_attack", {}, 5000));
}
