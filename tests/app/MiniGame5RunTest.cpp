// The column-hop game reached in a booted game the way the developer panel reaches it: the
// tutorial overlay on a first play, a lost hop at the retry popup, home again.
#include <gtest/gtest.h>

#include "Boot.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/util/SceneName.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/minigame5/MiniGame5.h"
#include "support/BootFixture.h"

namespace {
class MiniGame5RunTest : public BootedGameTest {
protected:
    MiniGame5RunTest() : BootedGameTest("minigame5") {}
    // Returns the name by value, so the lambdas below compare the scene that is active on that
    // frame.
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene()->name(); }
};
}  // namespace

TEST_F(MiniGame5RunTest, FromTheDevPanelToTheRetryPopupAndHome) {
    ReturningPlayer(-1);
    ASSERT_TRUE(BootUntilStarted(2000));
    MiniGameRoad::StartFromDevPanel("Minigame5_1", 1);
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "Minigame5"; }, 300));
    GamePlayManager_Minigame05* gm = nullptr;
    // The scene can be active before its manager exists, so the lambda fetches the pointer anew
    // each frame until it is set. ASSERT stops the test here, because the lines below dereference
    // gm.
    ASSERT_TRUE(FramesUntil([&] { return (gm = GamePlayManager_Minigame05::TryInstance()) != nullptr; }, 30));
    Frames(3);
    GameController_Minigame05* board = gm->gameController_Minigame05.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(gm->UITutorial.Get()->gameObject()->activeSelf());
    // Two presses take the player through the overlay; the check after them expects the tutorial
    // to be marked finished.
    gm->UITutorial.Get()->OnClickTutorial();
    gm->UITutorial.Get()->OnClickTutorial();
    Frames(2);
    EXPECT_TRUE(GameService::Instance()->IsFinishMinigame05Tutorial());
    // Tapping the stronger bot loses the hop on purpose, since a loss is what brings up the retry
    // popup.
    board->TapAt(board->list_Bots[1].Get()->transform().position());  // 5 against 12
    // The limit is in frames and leaves room for the hop to play out before the popup opens.
    ASSERT_TRUE(FramesUntil([&] { return gm->openedScreen == GUIName::GUI_OfferRetryMiniGameHandler; }, 400));
    GamePlayManager_Minigame05::OnClickHome();
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == SceneName::Main; }, 120));
}
