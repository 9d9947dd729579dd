#include "minigames/MinigameBoot.h"

void RegisterMinigames() {}
