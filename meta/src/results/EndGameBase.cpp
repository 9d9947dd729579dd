/*
 * Holds what the end-of-game screens share: finding their parts, hosting the progress panel,
 * playing the opening and opening other screens from shortcut buttons. BindCommon comes first,
 * since it fills the references the other methods use. For the opening, HideInputs switches the
 * buttons off, StartOpening gives the relay its finish action, RunAnimEndgame plays the clip and
 * FinishOpening releases the panel and fades the buttons in. HideCommon clears up when the screen
 * goes away. Callbacks that may arrive late hold an engine::Ref, so they do nothing once the
 * screen is gone.
 */
#include "meta/results/EndGameBase.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "game/flow/GameService.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "meta/progression/ProgressionScreenData.h"
#include "meta/results/CallbackAnimEndGameV2.h"
#include "sdk/ads/AdsManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {
using fw::Gui;
void Open(int id, const GUIParams& p = {}) {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUI(id, p);
}
using user_record::Record;
using fw::SetActive;
// Level shown before the instant-unlock widget appears (its remote default).
constexpr int kInstantUnlockLevelShow = 3;
}  // namespace

void EndGameBase::PlayBtnPress() {
    if (GameService* gs = GameService::TryInstance()) gs->PlayBtnPress();
}

void EndGameBase::PointAt(ui::Text* text, const std::string& key) {
    if (!text) return;
    LocalizedText* lt = LocalizedText::Bind(*text, key);
    lt->SetEntry(LocalizedManager::kTable, key);
    lt->RefreshString();
}

// Empties the stored action before running it. An action that calls back into here is therefore
// not run a second time, and a new one stored while it runs is not wiped afterwards.
void EndGameBase::RunOnce(std::function<void()>& action) {
    if (!action) return;
    auto run = std::move(action);
    // A moved-from std::function may still hold something, so it is cleared explicitly.
    action = nullptr;
    run();
}

void EndGameBase::BindCommon() {
    GameObject* root = gameObject();
    ui::TemplateRefs refs(root);
    UserInputCanvas = refs.Get<ui::CanvasGroup>("UserInputCanvas");
    retryTxt = refs.Get<ui::Text>("retryTxt");
    btnPlay = refs.Get<ui::Button>("btnPlay");
    btnHome = refs.Get<ui::Button>("homeGo");
    btnShop = refs.Get<ui::Button>("shopGo");
    btnSetting = refs.Get<ui::Button>("btnSetting");
    EndgameAnimController = refs.Get<ui::Animation>("EndgameAnim");
    for (auto [ref, name] : std::initializer_list<std::pair<engine::Ref<GameObject>*, const char*>>{
             {&iap_NoAds, "iap_NoAds"}, {&homeGo, "homeGo"}, {&shopGo, "shopGo"}, {&winGo, "winGo"},
             {&gameoverGo, "gameoverGo"}, {&NewbieButton, "NewbieButton"}, {&NewbieButtonEffect, "NewbieButtonEffect"},
             {&reviveButton, "reviveButton"}, {&MidAutumnIconButton, "MidAutumnIconButton"}, {&InstUnlock, "InstUnlock"},
             {&progressXmas, "progressXmas"}, {&switchBtnXmas, "switchBtnXmas"}})
        *ref = refs.Find(name);
    GameObject* slot = refs.Find("ContentProgressionSlot");
    // Checked after the last lookup and before slot and the buttons are dereferenced below; a
    // missing part ends the binding with an exception.
    if (!refs.Check()) throw std::runtime_error(refs.error());

    // The panel's own template, with the screens' template extensions (gradients) applied.
    GameObject* panel = GUIScreens::FromTemplateFile("ContentProgression").templ();
    panel->transform().SetParent(&slot->transform(), false);
    auto* content = panel->AddComponent<GUI_ContentProgression>();
    content->BindRefs(panel);
    ContentProgression = content;
    progressDefault = ui::TemplateRefs::FindByName(panel, "progressDefault");
    // Falls back to the whole panel, so OpacityProgressXmas still has something to restore when
    // the template has no such block.
    if (!progressDefault) progressDefault = panel;
    if (GameObject* map = content->mapButton.Get())
        if (auto* b = map->GetComponent<ui::Button>()) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnMapOceanClicked));

    // The relay is attached and connected once here. The action it runs is supplied later by
    // StartOpening, for each opening.
    EndgameCallback = EndgameAnimController->gameObject()->AddComponent<CallbackAnimEndGameV2>();
    EndgameCallback->Listen(*EndgameAnimController.Get());

    btnHome->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickHome));
    btnShop->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickShop));
    btnPlay->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickPlayAgain));
    btnSetting->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickSetting));
    // This part and the next two were looked up as plain objects, so each may lack a Button; it
    // then simply gets no click handler.
    if (auto* b = NewbieButton->GetComponent<ui::Button>()) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnNewbiePackClicked));
    if (auto* b = reviveButton->GetComponent<ui::Button>())
        b->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickReviveCharmIcon));
    if (auto* b = MidAutumnIconButton->GetComponent<ui::Button>())
        b->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickMidAutumn));
    // The panel's own retry button does the same as the screen's play button.
    if (ui::Button* retry = content->btnRetry.Get()) retry->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickPlayAgain));
    LocalizedText::BindAll(*root);
}

// ---------------------------------------------------------------- showing

void EndGameBase::ShowNewbieButtonEffect(bool tutorialTest) {
    UserDataService* data = user_record::Service();
    GameService* gs = GameService::TryInstance();
    // Without user data the pack counts as not bought, so the effect is shown.
    bool on = !(data && data->CheckPackagePurchared("com.kelvane.welcomenewbie"));
    // The tutorial test can only turn the effect off. It needs a game service whose
    // TutorialSession is 0 or less, and a missing service fails the test.
    if (tutorialTest) on = on && gs && gs->TutorialSession() <= 0;
    SetActive(NewbieButtonEffect, on);
}

// The Christmas panel hidden and the default bar block fully shown and usable again.
void EndGameBase::OpacityProgressXmas() {
    if (GameObject* def = progressDefault.Get()) {
        for (auto* g : def->GetComponentsInChildren<ui::Graphic>(true)) {
            // A tween still running on the graphic would overwrite the alpha set on the next line,
            // so it is stopped first.
            engine::tweens().Kill(g);
            g->color.a = 1;
        }
        for (auto* b : def->GetComponentsInChildren<ui::Button>(true)) b->SetInteractable(true);
    }
    SetActive(progressXmas, false);
}

void EndGameBase::StartPanel() {
    engine::Ref<EndGameBase> self(this);
    if (GUI_ContentProgression* panel = ContentProgression.Get()) {
        panel->Init([self] {
            if (auto* v = self.Get()) v->OnPanelAnimDone();
        });
        // The image starts at zero scale, which keeps it active but invisible until it is scaled
        // up.
        if (GameObject* next = panel->imgNextProgress.Get()) next->transform().SetLocalScale({0, 0, 0});
    }
}

// Stops a running FadeIn before hiding the group; otherwise the tween would go on raising the
// alpha and make the buttons usable again at its end.
void EndGameBase::HideInputs() {
    if (ui::CanvasGroup* g = UserInputCanvas.Get()) {
        engine::tweens().Kill(g);
        g->alpha = 0;
        g->interactable = false;
    }
}

// Raises alpha to 1 over 0.2 seconds and makes the group interactable only on completion, so
// nothing can be pressed while it is half visible. The getter and setter hold a raw pointer, which
// is why the tween is linked to the group's object; the completion step looks the group up again
// through a Ref.
void EndGameBase::FadeIn(ui::CanvasGroup* group) {
    if (!group) return;
    engine::Ref<GameObject> owner(group->gameObject());
    engine::tweens()
        .Fade(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, 0.2f)
        .SetUpdate(true)
        .SetLink(group->gameObject())
        .OnComplete([owner] {
            if (GameObject* g = owner.Get())
                if (auto* cg = g->GetComponent<ui::CanvasGroup>()) cg->interactable = true;
        });
}

// Without a visible fish head the plain "Fish" clip plays. With one, indexes 0 to 2, shown to the
// player as levels 1 to 3, use "FishAndProgress2". Index 3 and above, or a missing record, use
// "FishAndProgress".
std::string EndGameBase::OpeningClip() const {
    GUI_ContentProgression* panel = ContentProgression.Get();
    GameObject* content = panel ? panel->FishHeadContent.Get() : nullptr;
    if (!content || !content->activeSelf()) return "Fish";
    UserData* u = Record();
    return u && u->CurrentIndexProgression < kInstantUnlockLevelShow ? "FishAndProgress2" : "FishAndProgress";
}

void EndGameBase::RunAnimEndgame() {
    ui::Animation* anim = EndgameAnimController.Get();
    if (!anim) return;
    anim->Play(OpeningClip());
}

// Call this before RunAnimEndgame, so that the relay already has its action when the clip ends.
void EndGameBase::StartOpening(std::function<void()> onFinish) {
    if (ui::Animation* anim = EndgameAnimController.Get()) anim->SetEnabled(true);
    if (CallbackAnimEndGameV2* relay = EndgameCallback.Get()) relay->Init(std::move(onFinish));
}

// The opening animation ended: the flight may start and the buttons fade in.
void EndGameBase::FinishOpening() {
    isFinishAnimEndgame = true;
    if (GUI_ContentProgression* panel = ContentProgression.Get()) panel->FinishAnimEndgame();
    FadeIn(UserInputCanvas.Get());
}

void EndGameBase::ListenPackages(bool on) {
    using QMClient::QMMessage::PackageUpdate;
    auto action = ENGINE_DELEGATE(void(const PackageUpdate&), this, PackageUpdated);
    // listening_ makes repeated calls harmless: turning it on twice adds one listener, and turning
    // it off when it is already off removes nothing.
    if (on && !listening_) QmEventMgr::AddListener<PackageUpdate>(this, action);
    if (!on && listening_) QmEventMgr::RemoveListener<PackageUpdate>(action);
    listening_ = on;
}

void EndGameBase::PackageUpdated(const QMClient::QMMessage::PackageUpdate&) { OnPackageUpdate(); }

void EndGameBase::HideCommon() {
    if (GUI_ContentProgression* panel = ContentProgression.Get()) panel->OnHide();
    if (GameObject* xmas = progressXmas.Get()) {
        // Only the children of the Christmas holder are destroyed; the holder stays so it can be
        // filled again. They are copied to a list first, so the walk does not depend on what
        // Destroy does to the children.
        std::vector<GameObject*> made;
        for (engine::Transform* c : xmas->transform().children()) made.push_back(c->gameObject());
        for (GameObject* g : made) engine::Destroy(g);
    }
    ListenPackages(false);
}

// ---------------------------------------------------------------- shortcut buttons

void EndGameBase::OnClickSetting() {
    PlayBtnPress();
    Open(GUIName::GUI_SettingHandler);
}

void EndGameBase::OnMapOceanClicked() {
    PlayBtnPress();
    Open(GUIName::GUI_MapOceanHandler, {OceanTutorial::Placement::EndGame});
}

void EndGameBase::OnChrismasEventClicked() {
    PlayBtnPress();
    Open(GUIName::GUI_ChristmasEventHandler);
}

void EndGameBase::OnClickMidAutumn() { Open(GUIName::GUI_MidAutumnEventHandler); }

void EndGameBase::OnNewbiePackClicked() {
    PlayBtnPress();
    Open(GUIName::GUI_WellcomeNewbiePopupHandler);
}

void EndGameBase::OnClickReviveCharmIcon() {
    PlayBtnPress();
    Open(GUIName::GUI_ReviveCharmPopupHandler);
}

void EndGameBase::OnClickRevive() {
    engine::Ref<EndGameBase> self(this);
    AdsManager* ads = AdsManager::TryInstance();
    // A missing ads manager is treated like a failed ad, so the player gets the same message
    // instead of a button that does nothing.
    if (!ads) {
        OnCompletedReviveAds(false, "no ad facade");
        return;
    }
    ads->ShowRewardVideoAds("Revive", [self](bool ok, const std::string& error) {
        if (auto* v = self.Get()) v->OnCompletedReviveAds(ok, error);
    });
}

// A completed ad closes all open screens. Any failure, whatever its cause, leaves them open and
// shows the same "no ad" warning.
void EndGameBase::OnCompletedReviveAds(bool isSuccess, const std::string&) {
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    if (isSuccess) {
        gui->CloseAll();
        return;
    }
    MessagePopupData m;
    m.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
    m.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
    gui->ShowGUI(GUIName::GUI_MessagePopupHandler, {m});
}

void EndGameBase::ShowReviveCharmButton() {
    UserData* u = Record();
    UserDataService* data = user_record::Service();
    if (!u || !data) return;
    // The button is decided from level 4 on, which is index 3, or earlier once the trial flag is
    // set; it then shows unless the charm has been bought. Before that its visibility is left as
    // it was, not forced off.
    if (u->isShowTrialReviveCharm || u->CurrentIndexProgression + 1 >= 4)
        SetActive(reviveButton, !data->CheckPackagePurchared("com.kelvane.revivecharm"));
}
