#include "minigames/MinigameBoot.h"

#include "minigames/minigame2/MiniGame2.h"

void RegisterMinigames() {
    minigame2::Register();
}
