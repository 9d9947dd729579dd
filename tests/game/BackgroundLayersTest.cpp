// Background layers moving against the camera, the joystick fade and the gift-box relay.
#include "support/Managers.h"
#include "ArenaFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "framework/services/AudioController.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/ActionAnimGiftBox.h"
#include "game/hud/FadingJoystick.h"
#include "game/match/EnvirElement.h"
#include "game/match/EnvirMoving.h"
#include "game/match/EnvirParallax.h"
#include "game/match/ParallaxMap.h"

using engine::GameObject;
using engine::Vector3;

TEST_F(ArenaTest, ElementStripMovesTheLeftmostAheadOfTheCamera) {
    // The side edges are far beyond the positions used below, so they should not affect the
    // result.
    MakeArena(-500, 500, -50, 50);
    auto* cc = MakeCamera(5);
    // The visible half width is the size times PixelScale, so dividing by the scale here makes it
    // 10 whatever the scale is.
    cc->mCamera->orthographicSize = 10 / cc->PixelScale();  // half width 10
    cc->transform().SetPosition({20, 0, 0});                 // the view spans 10..30
    auto* strip = GameObject::Create("strip")->AddComponent<EnvirElement>();
    // With centres at 0, 20 and 40, each element reaches 10 to either side. The first one ends at
    // x = 10, exactly where the view begins; once the camera is at 20.5 the view begins at 10.5
    // and the element is out of sight.
    strip->ElementLength = 20;
    for (float x : {0.0f, 20.0f, 40.0f}) {
        auto* e = GameObject::Create("e", &strip->transform());
        e->transform().SetPosition({x, 0, 0});
        strip->Elements.emplace_back(e);
    }
    Frame();
    EXPECT_FLOAT_EQ(strip->Elements[0]->transform().position().x, 0);  // touching the view: kept
    cc->transform().SetPosition({20.5f, 0, 0});  // the first element is now wholly left of the view
    Frame();
    EXPECT_FLOAT_EQ(strip->Elements[0]->transform().position().x, 50);  // rightmost centre + 10
    // The list keeps its order after a move: index 0 is now the rightmost element, so position in
    // the list says nothing about position on screen.
    EXPECT_FLOAT_EQ(strip->Elements[1]->transform().position().x, 20);
    EXPECT_FLOAT_EQ(strip->Elements[2]->transform().position().x, 40);
}

TEST_F(ArenaTest, ParallaxLayerWithLockYFollowsOnlyHorizontalMotion) {
    MakeArena(-500, 500, -50, 50);
    auto* cc = MakeCamera(5);
    auto* layer = GameObject::Create("fg")->AddComponent<EnvirParallax>();
    layer->moveSpeed = 25;
    layer->LockY = true;
    // Lets the layer see the camera at its starting place, so the move below counts as a step of
    // (1, 1).
    Frame();
    cc->transform().SetPosition({1, 1, 0});
    Frame();
    Vector3 p = layer->transform().position();
    // Speed times camera step times frame time: 25 * 1 / 60, about 0.417. The equal step in y is
    // dropped because of LockY.
    EXPECT_NEAR(p.x, 25 * 1 / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 0);
}

TEST_F(ArenaTest, ParallaxMapFactorOneMovesWithTheCameraZeroJumpsByItsLength) {
    MakeArena(-500, 500, -50, 50);
    auto* cc = MakeCamera(5);
    auto* with = GameObject::Create("with")->AddComponent<ParallaxMap>();
    with->parallaxEffect = 1;
    auto* still = GameObject::Create("still")->AddComponent<ParallaxMap>();
    still->parallaxEffect = 0;
    Frame();
    // Set after the first frame, when the components have started, so that the jump distance is a
    // known 10.
    still->length = 10;
    with->length = 10;
    cc->transform().SetPosition({7, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(with->transform().position().x, 7);
    // The camera is 7 away, which is less than one length, so the layer stays at its start.
    EXPECT_FLOAT_EQ(still->transform().position().x, 0);
    cc->transform().SetPosition({11, 0, 0});
    Frame();  // more than one length beyond: the start steps one length ahead
    // 11 is past 0 + 10, so the start moves to 10. The object's own position follows in the next
    // frame, which is why another one is stepped before it is checked.
    EXPECT_FLOAT_EQ(still->starPos, 10);
    Frame();
    EXPECT_FLOAT_EQ(still->transform().position().x, 10);
}

TEST_F(ArenaTest, MovingObjectSwimmingUpReentersBelowTheBottom) {
    MakeArena(-50, 50, -30, 30);
    auto* fish = GameObject::Create("bg fish")->AddComponent<EnvirMoving>();
    // One frame at speed 60 adds 1, giving 31.5. With half a height of 1 the lower edge is at
    // 30.5, above the top at 30, so the fish wraps to -30 - 1 = -31 and keeps its x.
    fish->transform().SetPosition({3, 30.5f, 0});
    fish->Size = {2, 2};
    fish->Speed = 60;
    fish->Direction = {0, 1};
    Frame();  // 31.5: wholly above the top
    Vector3 p = fish->transform().position();
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -31);  // wholly hidden below the bottom
}

TEST_F(ArenaTest, JoystickBackgroundFadesUntilTouched) {
    auto* canvasGo = GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    auto* joyGo = GameObject::Create("Joystick", &canvasGo->transform());
    joyGo->AddComponent<engine::ui::RectTransform>();
    auto* bg = GameObject::Create("Background", &joyGo->transform());
    bg->AddComponent<engine::ui::RectTransform>();
    auto* joy = joyGo->AddComponent<FadingJoystick>();
    joy->PercentFade = 0.3f;
    joy->background = bg;
    Frame();
    // The test adds no canvas group itself; the joystick has it ready after its first frame. The
    // checks below read through it, so stop here if it is missing.
    ASSERT_TRUE(joy->bgCanvasGroup);
    EXPECT_FLOAT_EQ(joy->bgCanvasGroup->alpha, 0.3f);
    engine::ui::PointerEventData e;
    e.position = {100, 100};
    joy->OnPointerDown(e);
    EXPECT_FLOAT_EQ(joy->bgCanvasGroup->alpha, 1);
    EXPECT_TRUE(joy->IsTouched());
    joy->OnPointerUp(e);
    // Releasing brings the faded value back at once, with no frame in between.
    EXPECT_FLOAT_EQ(joy->bgCanvasGroup->alpha, 0.3f);
    EXPECT_FALSE(joy->IsTouched());
    EXPECT_EQ(joy->Direction(), engine::Vector2(0, 0));
}

TEST_F(ArenaTest, GiftBoxRelayRunsItsActionThenTheSound) {
    CreateManagers<AudioController, ActionAnimGiftBox>();
    auto& device = engine::Platform::audio();
    auto* box = ActionAnimGiftBox::Instance();
    // Called before Init, so having no action must be harmless and the sound still plays.
    box->ContinueOpenGift();  // nothing set: only the sound
    EXPECT_EQ(device.PlayingCount(), 1);
    int playingAtOpen = -1;
    // Samples the number of playing sounds from inside the action. The first call's sound accounts
    // for 1, so a 2 here would mean the new sound had started too early; -1 would mean the action
    // did not run.
    box->Init([&] { playingAtOpen = device.PlayingCount(); });
    box->ContinueOpenGift();
    EXPECT_EQ(playingAtOpen, 1);  // the action runs before its sound
    // No frame has passed, so the first sound is still playing next to the second.
    EXPECT_EQ(device.PlayingCount(), 2);
}
