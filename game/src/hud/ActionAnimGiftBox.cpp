/*
 * Runs the gift box's openItem callback and plays the opening sound, which is skipped when there
 * is no audio controller.
 */
#include "game/hud/ActionAnimGiftBox.h"

#include "framework/services/AudioController.h"
#include "framework/util/SoundName.h"

namespace {
void PlayOpenGift() {
    if (auto* audio = AudioController::TryInstance()) audio->PlaySFX(SoundName::openGift);
}
}  // namespace

void ActionAnimGiftBox::ContinueOpenGift() {
    openItem();
    PlayOpenGift();
}

void ActionAnimGiftBox::PlayOpenSound() { PlayOpenGift(); }
