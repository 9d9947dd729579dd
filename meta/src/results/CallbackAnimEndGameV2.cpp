/*
 * Runs the stored action when a clip of the listened animation finishes, and ignores a second
 * Listen for the same animation so that its handler is not added twice.
 */
#include "meta/results/CallbackAnimEndGameV2.h"

#include "engine/ui/Animation.h"

void CallbackAnimEndGameV2::OnCallbackFinishAnim() {
    CallBackAction();
}

void CallbackAnimEndGameV2::Listen(engine::ui::Animation& animation) {
    if (animation_.Get() == &animation) return;
    animation_ = &animation;
    animation.onFinished.Add(ENGINE_DELEGATE(void(const std::string&), this, OnClipFinished));
}

void CallbackAnimEndGameV2::OnClipFinished(const std::string&) { OnCallbackFinishAnim(); }
