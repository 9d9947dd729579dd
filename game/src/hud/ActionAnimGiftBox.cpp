#include "game/hud/ActionAnimGiftBox.h"

#include "framework/services/AudioController.h"
#include "framework/util/SoundName.h"

namespace {
void PlayOpenGift() {
    if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX(SoundName::openGift);
}
}  // namespace

void ActionAnimGiftBox::ContinueOpenGift() {
    if (openItem) openItem();
    PlayOpenGift();
}

void ActionAnimGiftBox::PlayOpenSound() { PlayOpenGift(); }
