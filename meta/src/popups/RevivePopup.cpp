#include "meta/popups/RevivePopup.h"

#include <cmath>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "game/hud/RushButton.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"
#include "sdk/ads/QmAdsManager.h"

namespace {
// The number counts down from a fixed 5, whatever the countdown's length.
constexpr int kShownStart = 5;

UserData* User() {
    UserDataService* d = UserDataService::TryInstance();
    return d ? d->UserData() : nullptr;
}

bool IsPayUser() {
    UserData* u = User();
    return u && u->isPayUser;
}

int DiamondBalance() {
    UserData* u = User();
    return u ? u->DiamondBalance : 0;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void RevivePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtCountdown = refs.Get<engine::ui::Text>("txtCountdown");
    auto* revive = refs.Get<engine::ui::Button>("btnRevive");
    auto* reviveDiamond = refs.Get<engine::ui::Button>("btnReviveDiamond");
    auto* skip = refs.Get<engine::ui::Button>("btnSkip");
    txtSkip = refs.Get<engine::ui::Text>("txtSkip");
    ReviveText = refs.Get<engine::ui::Text>("txtTitle");
    sliderCountdown = refs.Get<engine::ui::Slider>("sliderCountdown");
    diamondForReviveText = refs.Get<engine::ui::Text>("txtDiamondPrice");
    engine::GameObject* hurry = refs.Find("btnHurry");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnRevive = revive->gameObject();
    btnSkip = skip->gameObject();
    revive->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickRevive));
    reviveDiamond->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickReviveForPayUser));
    skip->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickSkip));
    auto* hold = hurry->AddComponent<RushButton>();
    hold->answerSpaceBar = false;
    hold->onDown.Add(ENGINE_DELEGATE(void(), this, OnClickSkip1s));
    hold->onUp.Add(ENGINE_DELEGATE(void(), this, OnReleaseSkip1s));
    // State on: the video revive look; off: the diamond revive look.
    auto* sw = gameObject()->AddComponent<engine::ui::VisualStateSwitcher>();
    sw->onLooks.push_back({reviveDiamond->gameObject(), false, {}, {}, {}});
    sw->offLooks.push_back({reviveDiamond->gameObject(), true, {}, {}, {}});
    vs = sw;
    LocalizedText::BindAll(*gameObject());
}

bool RevivePopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    SetActive(btnRevive, true);
    SetActive(btnSkip, false);
    isActiveSkip = false;

    diamondForRevive = data ? data->DiamondPrice : 0;
    if (engine::ui::Text* t = diamondForReviveText.Get())
        SetLocalizedText(*t, "ID_GUI_REVIVE_DIAMOND", {std::to_string(diamondForRevive)});
    const bool diamondOnly = diamondForRevive != 0 && DiamondBalance() >= diamondForRevive;
    if (auto* sw = vs.Get()) sw->SetState(!diamondOnly);
    if (diamondOnly) SetActive(btnRevive, false);

    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    Countdown = cfg ? cfg->GamePlayConfig.TimeoutRevive : 5.0f;
    CountdownSkip = cfg ? cfg->GamePlayConfig.TimetoSkipRevive : 3.0f;
    CountdownSkip1s = 100;

    if (engine::ui::Text* t = ReviveText.Get()) {
        const int left = data ? data->NumberOfReviveLeft : 0;
        if (left > 0) SetLocalizedText(*t, "ID_GUI_REVIVE", {}, "{0} x{1}", {std::to_string(left)});
        else SetLocalizedText(*t, "ID_GUI_REVIVE", {});
    }

    curCountdown = 0;
    if (auto* s = sliderCountdown.Get()) s->SetValueWithoutNotify(1);
    StartCountdown(curCountdown);
    return GUIBase::Show(parameters);
}

void RevivePopup::StartCountdown(float from) {
    tCountdown.Kill();
    curCountdown = from;
    const float remaining = Countdown - from;
    if (remaining <= 0) {
        OnCountdownStep();
        OnCountdownComplete();
        return;
    }
    engine::Ref<RevivePopup> self = this;
    engine::Tween& t = engine::TweenManager::Instance().Float(from, Countdown, remaining, [self](float v) {
        if (RevivePopup* p = self.Get()) {
            p->curCountdown = v;
            p->OnCountdownStep();
        }
    });
    t.SetEase(engine::Ease::Linear).SetLink(this).OnComplete([self] {
        if (RevivePopup* p = self.Get()) p->OnCountdownComplete();
    });
    tCountdown = t.Handle();
}

void RevivePopup::OnCountdownStep() {
    if (auto* s = sliderCountdown.Get()) s->SetValueWithoutNotify(Countdown > 0 ? 1 - curCountdown / Countdown : 0);
    if (engine::ui::Text* t = txtCountdown.Get())
        t->SetText(std::to_string(kShownStart - static_cast<int>(std::trunc(curCountdown))));
    engine::GameObject* skip = btnSkip.Get();
    if (!skip || skip->activeSelf()) return;
    if (!IsPayUser()) {
        if (curCountdown > CountdownSkip) skip->SetActive(true);
        return;
    }
    const int balance = DiamondBalance();
    if ((curCountdown > CountdownSkip && balance >= diamondForRevive) || balance < diamondForRevive) {
        skip->SetActive(true);
        UserDataService* d = UserDataService::TryInstance();
        const std::string mapId = d ? d->GetMapIdSelected() : std::string();
        if (mapId != "endless")
            if (engine::ui::Text* t = txtSkip.Get()) SetLocalizedText(*t, "ID_GUI_MINIGAME_SKIP", {});
    }
}

void RevivePopup::OnCountdownComplete() {
    if (auto* s = sliderCountdown.Get()) s->SetValueWithoutNotify(0);
    OnClickSkip();
}

void RevivePopup::PauseCountdown() {
    if (engine::Tween* t = tCountdown.Get()) t->Pause();
}

void RevivePopup::Update() {
    GUIBase::Update();
    CountdownSkip1s += engine::Time::deltaTime();
    if (CountdownSkip1s > 1 && isActiveSkip) {
        CountdownSkip1s = 0;
        engine::Tween* running = tCountdown.Get();
        if (running && !running->IsPlaying()) return;  // paused by a revive button
        StartCountdown(std::min(curCountdown + 1, Countdown));
    }
}

void RevivePopup::OnClickRevive() {
    SetActive(btnSkip, true);
    PauseCountdown();
    engine::Ref<RevivePopup> self = this;
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) {
        ads->ShowRewardedVideoAd("add_energy_mfzs", [self] {
            if (RevivePopup* p = self.Get()) p->OnCompletedReviveAds(true, "");
        });
    } else {
        OnCompletedReviveAds(false, "no ad facade");
    }
}

void RevivePopup::OnClickReviveForPayUser() {
    PauseCountdown();
    RunRevive();
    if (UserDataService* d = UserDataService::TryInstance()) {
        d->MinusDiamondBalance(diamondForRevive);
        d->Save(true);
    }
    if (MessageBus::TryInstance()) MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    HideSelf();
}

void RevivePopup::OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt) {
    if (isSuccess) {
        RunRevive();
        HideSelf();
        return;
    }
    engine::log::Info("RevivePopup:: no video: {}", errorTxt);
    QmAdsManager::ShowAdFail();
}

void RevivePopup::OnClickSkip() {
    tCountdown.Kill();
    if (data && data->OnSkip) PopupKit::RunAction(data->OnSkip, "RevivePopup::OnSkip");
    HideSelf();
}

void RevivePopup::OnClickSkip1s() { isActiveSkip = true; }
void RevivePopup::OnReleaseSkip1s() { isActiveSkip = false; }

void RevivePopup::OnBackKeyAndroid() {
    engine::GameObject* skip = btnSkip.Get();
    if (skip && skip->activeInHierarchy()) OnClickSkip();
    else isActiveSkip = true;
}

void RevivePopup::OnEndHidding() {
    tCountdown.Kill();
    GUIBase::OnEndHidding();
}

void RevivePopup::RunRevive() {
    if (!data || !data->OnRevive) return;
    auto revive = std::move(data->OnRevive);
    data->OnRevive = nullptr;
    PopupKit::RunAction(revive, "RevivePopup::OnRevive");  // a throw must not take the match down
}

void RevivePopup::HideSelf() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ReviveHandler);
}
