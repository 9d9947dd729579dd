#pragma once
// What the revive offers share: a bar and a number counted down from a fixed 5 over the
// configured TimeoutRevive, a skip button offered after TimetoSkipRevive, a hold control (or
// the back key) that takes one extra second off per second held, the end of the countdown
// as a skip, and a revive paid by the rewarded video "add_energy_mfzs" that runs at most once.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Slider;
class TemplateRefs;
class Text;
}  // namespace engine::ui

class ReviveCountdown : public GUIBase {
public:
    engine::Ref<engine::ui::Text> txtCountdown;
    engine::Ref<engine::GameObject> btnRevive;
    engine::Ref<engine::GameObject> btnSkip;
    engine::Ref<engine::ui::Slider> sliderCountdown;

    float Countdown = 5;
    float curCountdown = 0;
    float CountdownSkip = 3;
    float CountdownSkip1s = 100;
    engine::TweenHandle tCountdown;
    bool isActiveSkip = false;

    void OnEndHidding() override;
    void OnBackKeyAndroid() override;

    void OnClickRevive();
    void OnClickSkip();
    void OnClickSkip1s();
    void OnReleaseSkip1s();
    void OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt);

protected:
    void Update() override;

    // Binds txtCountdown, btnRevive, btnSkip, sliderCountdown and the hold control btnHurry
    // beside what the caller asked of refs; throws naming every missing element.
    void BindCountdown(engine::ui::TemplateRefs& refs);
    // The timings from the match tuning, the hold reset, the countdown started from 0.
    void BeginCountdown();
    void StartCountdown(float from);
    void PauseCountdown();
    // Shows btnSkip once the countdown has run past CountdownSkip.
    virtual void UpdateSkipButton();
    // Runs the revive action once (it is cleared first).
    void RunRevive();

    // The screen this view is, the two actions of its data (null without data).
    virtual int ScreenId() const = 0;
    virtual std::function<void()>* ReviveAction() = 0;
    virtual std::function<void()>* SkipAction() = 0;

private:
    void OnCountdownStep();
    void OnCountdownComplete();
    void HideSelf();
};
