#include "minigames/MinigameBoot.h"

#include "engine/Scene.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame3/MiniGame3.h"

// Each mini-game registers its scene builder here, one line a game:
//   engine::SceneManager::Register("MinigameN", BuildMinigameNScene);
// and its screens with GUIScreens::RegisterView<View>(id, "Template").
void RegisterMinigames() {
    minigame2::Register();
    minigame3::Register();
}
