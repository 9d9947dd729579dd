#include "minigames/MinigameBoot.h"

#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "minigames/common/OfferMiniGameReward.h"
#include "minigames/common/OfferPlayMiniGame.h"
#include "minigames/common/OfferRetryMiniGame.h"
#include "minigames/minigame1/Minigame1Scene.h"

// Each mini-game registers its scene builder here, one line a game:
//   engine::SceneManager::Register("MinigameN", BuildMinigameNScene);
void RegisterMinigames() {
    engine::SceneManager::Register("Minigame1", BuildMinigame1Scene);
    // The shared play offer and result popups.
    GUIScreens::RegisterView<OfferPlayMiniGame>(GUIName::GUI_OfferPlayMiniGameHandler, "OfferPlayMiniGame");
    GUIScreens::RegisterView<OfferMiniGameReward>(GUIName::GUI_OfferMiniGameRewardHandler, "OfferMiniGameReward");
    GUIScreens::RegisterView<OfferRetryMiniGame>(GUIName::GUI_OfferRetryMiniGameHandler, "OfferRetryMiniGame");
}
