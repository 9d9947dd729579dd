#include "minigames/MinigameBoot.h"

#include "engine/Scene.h"
#include "minigames/minigame5/MiniGame5.h"

// Each mini-game registers its scene builder here, one line a game:
//   engine::SceneManager::Register("MinigameN", BuildMinigameNScene);
// and its screens with GUIScreens::RegisterView<View>(id, "Template").
void RegisterMinigames() {
    minigame5::Register();
}
