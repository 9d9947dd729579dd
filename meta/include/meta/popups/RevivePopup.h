#pragma once
// The in-match offer to bring the player's fish back: a countdown bar and number, a revive by
// rewarded video, a revive in diamonds for paying players, and a skip button offered after a
// delay. Holding the hurry button (or the back key) takes one extra second off per second.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "framework/gui/GUIBase.h"
#include "game/match/MatchScreenData.h"

namespace engine::ui {
class Text;
class Slider;
class VisualStateSwitcher;
}  // namespace engine::ui

class RevivePopup : public GUIBase {
public:
    using Data = RevivePopupData;

    engine::Ref<engine::ui::Text> txtCountdown;
    engine::Ref<engine::GameObject> btnRevive;
    engine::Ref<engine::GameObject> btnSkip;
    engine::Ref<engine::ui::Text> txtSkip;
    engine::Ref<engine::ui::Text> ReviveText;
    engine::Ref<engine::ui::Slider> sliderCountdown;
    engine::Ref<engine::ui::VisualStateSwitcher> vs;
    engine::Ref<engine::ui::Text> diamondForReviveText;

    float Countdown = 5;
    float curCountdown = 0;
    float CountdownSkip = 3;
    float CountdownSkip1s = 100;
    engine::TweenHandle tCountdown;
    std::optional<Data> data;
    bool isActiveSkip = false;
    int diamondForRevive = 0;

    bool Show(const GUIParams& parameters) override;
    void OnEndHidding() override;
    void OnBackKeyAndroid() override;

    void OnClickRevive();
    void OnClickReviveForPayUser();
    void OnClickSkip();
    void OnClickSkip1s();
    void OnReleaseSkip1s();
    void OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt);

    // Finds the popup's elements in its template; throws naming the missing ones.
    void BindRefs();

protected:
    void Update() override;

private:
    void StartCountdown(float from);
    void OnCountdownStep();
    void OnCountdownComplete();
    void PauseCountdown();
    void RunRevive();
    void HideSelf();
};
