/*
 * Runs the timed part of a revive offer: a tween counts elapsed seconds up to the limit while the
 * slider and the number go down. The player can revive through a video, skip, or hold a button to
 * hurry the countdown along. Running out of time is the same as skipping. The derived screen
 * supplies its id and the slots with the revive and skip actions, and calls BindCountdown and then
 * BeginCountdown.
 */
#include "meta/popups/ReviveCountdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "game/hud/RushButton.h"
#include "meta/popups/PopupKit.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
// The number counts down from a fixed 5, whatever the countdown's length.
constexpr int kShownStart = 5;
}  // namespace

void ReviveCountdown::BindCountdown(engine::ui::TemplateRefs& refs) {
    txtCountdown = refs.Get<engine::ui::Text>("txtCountdown");
    auto* revive = refs.Get<engine::ui::Button>("btnRevive");
    auto* skip = refs.Get<engine::ui::Button>("btnSkip");
    sliderCountdown = refs.Get<engine::ui::Slider>("sliderCountdown");
    engine::GameObject* hurry = refs.Find("btnHurry");
    // Covers what the derived class looked up in the same refs before calling this method, too.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnRevive = revive->gameObject();
    btnSkip = skip->gameObject();
    revive->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickRevive));
    skip->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickSkip));
    auto* hold = hurry->AddComponent<RushButton>();
    hold->answerSpaceBar = false;
    hold->onDown.Add(ENGINE_DELEGATE(void(), this, OnClickSkip1s));
    hold->onUp.Add(ENGINE_DELEGATE(void(), this, OnReleaseSkip1s));
}

void ReviveCountdown::BeginCountdown() {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    // Without a configuration the offer lasts 5 seconds and the skip button may appear after 3.
    Countdown = cfg ? cfg->GamePlayConfig.TimeoutRevive : 5.0f;
    CountdownSkip = cfg ? cfg->GamePlayConfig.TimetoSkipRevive : 3.0f;
    // Starts far above the one second threshold in Update, so the first press of the hurry button
    // takes effect at once.
    CountdownSkip1s = 100;
    isActiveSkip = false;
    curCountdown = 0;
    if (auto* s = sliderCountdown.Get()) s->SetValueWithoutNotify(1);
    StartCountdown(curCountdown);
}

void ReviveCountdown::StartCountdown(float from) {
    // The old tween has to go first, or two of them would write curCountdown.
    tCountdown.Kill();
    curCountdown = from;
    const float remaining = Countdown - from;
    // Nothing is left to animate, so the last step and the completion run directly.
    if (remaining <= 0) {
        OnCountdownStep();
        OnCountdownComplete();
        return;
    }
    engine::Ref<ReviveCountdown> self = this;
    // Value and duration cover the same span, so with linear easing curCountdown is elapsed
    // seconds: from 2 with a limit of 5, it runs from 2 to 5 in 3 seconds.
    engine::Tween& t = engine::TweenManager::Instance().Float(from, Countdown, remaining, [self](float v) {
        if (ReviveCountdown* p = self.Get()) {
            p->curCountdown = v;
            p->OnCountdownStep();
        }
    });
    t.SetEase(engine::Ease::Linear).SetLink(this).OnComplete([self] {
        if (ReviveCountdown* p = self.Get()) p->OnCountdownComplete();
    });
    tCountdown = t.Handle();
}

void ReviveCountdown::OnCountdownStep() {
    // At 2 of 5 seconds the slider stands at 0.6. The test avoids dividing by a zero limit.
    if (auto* s = sliderCountdown.Get()) s->SetValueWithoutNotify(Countdown > 0 ? 1 - curCountdown / Countdown : 0);
    if (engine::ui::Text* t = txtCountdown.Get())
        t->SetText(std::to_string(kShownStart - static_cast<int>(std::trunc(curCountdown))));
    UpdateSkipButton();
}

// Only ever shows the button; hiding it for a new offer is left to the derived screen's Show.
void ReviveCountdown::UpdateSkipButton() {
    engine::GameObject* skip = btnSkip.Get();
    if (skip && !skip->activeSelf() && curCountdown > CountdownSkip) skip->SetActive(true);
}

void ReviveCountdown::OnCountdownComplete() {
    if (auto* s = sliderCountdown.Get()) s->SetValueWithoutNotify(0);
    OnClickSkip();
}

void ReviveCountdown::PauseCountdown() {
    if (engine::Tween* t = tCountdown.Get()) t->Pause();
}

void ReviveCountdown::Update() {
    GUIBase::Update();
    CountdownSkip1s += engine::Time::deltaTime();
    // While the button is held, this restarts the countdown one second further on, at most about
    // once a second. From 4.5 of 5, min gives 5 and StartCountdown completes at once.
    if (CountdownSkip1s > 1 && isActiveSkip) {
        CountdownSkip1s = 0;
        engine::Tween* running = tCountdown.Get();
        // Paused by the video revive: a step now would skip while the video plays.
        if (running && !running->IsPlaying()) return;
        StartCountdown(std::min(curCountdown + 1, Countdown));
    }
}

void ReviveCountdown::OnClickRevive() {
    // The countdown is about to stop and can no longer bring up the skip button, so it is shown
    // here as the way out.
    PopupKit::SetActive(btnSkip, true);
    PauseCountdown();
    engine::Ref<ReviveCountdown> self = this;
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) {
        // The screen may be gone when the video ends, hence the Ref.
        ads->ShowRewardedVideoAd("add_energy_mfzs", [self] {
            if (ReviveCountdown* p = self.Get()) p->OnCompletedReviveAds(true, "");
        });
    } else {
        OnCompletedReviveAds(false, "no ad facade");
    }
}

void ReviveCountdown::OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt) {
    if (isSuccess) {
        RunRevive();
        HideSelf();
        return;
    }
    engine::log::Info("Revive offer {}:: no video: {}", ScreenId(), errorTxt);
    QmAdsManager::ShowAdFail();
}

void ReviveCountdown::OnClickSkip() {
    // Killed before the action runs, so the countdown cannot complete and skip a second time.
    tCountdown.Kill();
    if (std::function<void()>* skip = SkipAction(); skip && *skip) PopupKit::RunAction(*skip, "OnSkip");
    HideSelf();
}

void ReviveCountdown::OnClickSkip1s() { isActiveSkip = true; }
void ReviveCountdown::OnReleaseSkip1s() { isActiveSkip = false; }

void ReviveCountdown::OnBackKeyAndroid() {
    engine::GameObject* skip = btnSkip.Get();
    // Back works as skip once that button is visible; before that it sets the same flag as
    // pressing the hurry button.
    if (skip && skip->activeInHierarchy()) OnClickSkip();
    else isActiveSkip = true;
}

void ReviveCountdown::OnEndHidding() {
    tCountdown.Kill();
    GUIBase::OnEndHidding();
}

void ReviveCountdown::RunRevive() {
    std::function<void()>* slot = ReviveAction();
    if (!slot || !*slot) return;
    // The slot is emptied before the call, so one offer revives at most once even if the action
    // leads back here.
    std::function<void()> revive = std::move(*slot);
    *slot = nullptr;
    PopupKit::RunAction(revive, "OnRevive");  // a throw must not take the match down
}

void ReviveCountdown::HideSelf() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(ScreenId());
}
