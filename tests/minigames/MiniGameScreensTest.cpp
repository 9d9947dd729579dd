// Both board games end on the real result popups: the screens of every module are built,
// the game's scene is loaded, and its ending opens the popup on the screen manager.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "minigames/common/SrollViewController.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame3/MiniGame3.h"
#include "support/ScreenFixture.h"

namespace {
// Runs two board games and the play offer on the built screens, without booting the whole game.
// Load builds the screens before the scene, so that the popup a game opens at its end has a
// manager to appear on. The game tests play through the level and line drawer objects and wait for
// the popup, while the scroll test opens its popup directly and loads no scene.
class MiniGameScreensTest : public ScreenTest {
protected:
    void Load(const char* scene) {
        ASSERT_NE(BuildScreens(), nullptr);
        auto op = engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Single);
        ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }, 20));
        Frames(2);
    }
};
}  // namespace

TEST_F(MiniGameScreensTest, TheShapeShieldWinOpensTheRewardPopup) {
    Load("Minigame2");
    auto* level = MiniGame2Manager::Instance()->LevelSript.Get();
    // The winning move: the correct shape is created, picked up where it lies and let go at the
    // level's StartPosition.
    level->CreateShape(level->CorrectShape);
    MiniGame2Shape* s = level->SelectedShapeGo.Get();
    s->OnPress(s->transform().position());
    s->OnDrag(level->StartPosition);
    s->OnRelease();
    ASSERT_TRUE(FramesUntil([&] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_OfferMiniGameRewardHandler); },
                            60 * 20));
}

TEST_F(MiniGameScreensTest, TheLineBarrierLossOpensTheRetryPopup) {
    Load("Minigame3");
    auto* drawer = Mini3Manager::Instance()->lineDrawer.Get();
    drawer->BeginDraw();
    // Six points from x -9.5 to -8.5 at one height make a short, flat line, with which the game is
    // lost.
    for (int i = 0; i < 6; ++i) drawer->Draw({-9.5f + 0.2f * float(i), 4.5f});
    drawer->EndDraw();
    ASSERT_TRUE(FramesUntil([&] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_OfferRetryMiniGameHandler); },
                            60 * 20));
}

TEST_F(MiniGameScreensTest, ThePlayOfferDescriptionScrollsByItsArrows) {
    ASSERT_NE(BuildScreens(), nullptr);
    GUIManagerBase* gui = GUIManagerBase::instance();
    gui->ShowGUI(GUIName::GUI_OfferPlayMiniGameHandler, {OfferPlayMiniGameData{}});
    Frames(60);  // revealed: a one-line description fits, so no arrows
    auto* view = gui->GetGUI<OfferPlayMiniGame>(GUIName::GUI_OfferPlayMiniGameHandler);
    ASSERT_NE(view, nullptr);
    auto* list = view->gameObject()->GetComponentInChildren<Minigame::SrollViewController>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->upArrow.Get(), nullptr);
    ASSERT_NE(list->downArrow.Get(), nullptr);
    EXPECT_FALSE(list->upArrow->activeSelf());
    EXPECT_FALSE(list->downArrow->activeSelf());
    // A description longer than its box.
    std::string text;
    for (int i = 0; i < 12; ++i) text += "A long line of the reward's story. ";
    view->txtDescription->text = text;
    // The arrows are read a few frames later, once the new text has been laid out.
    Frames(3);
    EXPECT_FALSE(list->upArrow->activeSelf());
    EXPECT_TRUE(list->downArrow->activeSelf());
    list->offsetPerClick = 0.3f;
    auto* down = list->downArrow->GetComponent<engine::ui::Button>();
    // With 0.3 a click the fourth press would reach 1.2, and it is held at 1.0. The down arrow
    // goes away there and not before.
    for (float expected : {0.3f, 0.6f, 0.9f, 1.0f}) {
        down->Press();
        EXPECT_NEAR(list->_offset, expected, 1e-4f);
        EXPECT_TRUE(list->upArrow->activeSelf()) << expected;
        EXPECT_EQ(list->downArrow->activeSelf(), expected < 1) << expected;
    }
    // The scroll position runs the other way from _offset: 0 is the bottom, where _offset is 1.
    EXPECT_NEAR(list->scroll->verticalNormalizedPosition(), 0, 1e-3f) << "at the end of the text";
    list->upArrow->GetComponent<engine::ui::Button>()->Press();
    // The step back starts from the held value: 1.0 - 0.3 = 0.7, not 1.2 - 0.3 = 0.9.
    EXPECT_NEAR(list->_offset, 0.7f, 1e-4f);
    EXPECT_TRUE(list->downArrow->activeSelf());
}
