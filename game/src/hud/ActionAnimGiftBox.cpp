#include "game/hud/ActionAnimGiftBox.h"

#include "game/match/ArenaLinks.h"

void ActionAnimGiftBox::ContinueOpenGift() {
    if (openItem) openItem();
    ArenaLinks::PlaySound("openGift");
}

void ActionAnimGiftBox::PlayOpenSound() { ArenaLinks::PlaySound("openGift"); }
