// Both board games end on the real result popups: the screens of every module are built,
// the game's scene is loaded, and its ending opens the popup on the screen manager.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame3/MiniGame3.h"
#include "support/ScreenFixture.h"

namespace {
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
    auto* level = MiniGame2Manager::Instance()->LevelSript;
    level->CreateShape(level->CorrectShape);
    MiniGame2Shape* s = level->SelectedShapeGo;
    s->OnPress(s->transform().position());
    s->OnDrag(level->StartPosition);
    s->OnRelease();
    ASSERT_TRUE(FramesUntil([&] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_OfferMiniGameRewardHandler); },
                            60 * 20));
}

TEST_F(MiniGameScreensTest, TheLineBarrierLossOpensTheRetryPopup) {
    Load("Minigame3");
    auto* drawer = Mini3Manager::Instance()->lineDrawer;
    drawer->BeginDraw();
    for (int i = 0; i < 6; ++i) drawer->Draw({-9.5f + 0.2f * float(i), 4.5f});
    drawer->EndDraw();
    ASSERT_TRUE(FramesUntil([&] { return GUIManagerBase::instance()->IsShowed(GUIName::GUI_OfferRetryMiniGameHandler); },
                            60 * 20));
}
