#include "minigames/MinigameBoot.h"

#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "minigames/common/OfferMiniGameReward.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "minigames/common/OfferRetryMiniGame.h"
#include "minigames/minigame1/Minigame1Scene.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame3/MiniGame3.h"
#include "minigames/minigame4/MiniGame4.h"
#include "minigames/minigame5/MiniGame5.h"
#include "minigames/minigame8/Mini8.h"

// Each mini-game registers its scene builder here, one line a game:
//   engine::SceneManager::Register("MinigameN", BuildMinigameNScene);
// and its screens with GUIScreens::RegisterView<View>(id, "Template").
void RegisterMinigames() {
    engine::SceneManager::Register("Minigame1", BuildMinigame1Scene);
    minigame2::Register();
    minigame3::Register();
    minigame4::Register();
    minigame5::Register();
    minigame8::Register();
    // The shared play offer and result popups.
    GUIScreens::RegisterView<OfferPlayMiniGame>(GUIName::GUI_OfferPlayMiniGameHandler, "OfferPlayMiniGame");
    GUIScreens::RegisterView<OfferMiniGameReward>(GUIName::GUI_OfferMiniGameRewardHandler, "OfferMiniGameReward");
    GUIScreens::RegisterView<OfferRetryMiniGame>(GUIName::GUI_OfferRetryMiniGameHandler, "OfferRetryMiniGame");
}
