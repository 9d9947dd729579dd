/*
 * Runs the result screen of a normal match, from its first layout to the popups that follow it.
 * Show sets the win or lose look, hides buttons the tutorial doesn't allow yet and makes the shop
 * button invisible. OnBeginShowing plays the opening, and FinishAnimBeginEndgame fades the shop
 * button in afterwards. Button handlers leave through the callbacks in data, while
 * CheckShowIAPPopup works through the offers in a fixed order.
 */
#include "meta/results/EndGameV2.h"

#include <stdexcept>

#include "data/player/UserRecord.h"
#include "data/ports/InstantUnlockPort.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "game/flow/GameService.h"
#include "game/ports/PopupSchedulePort.h"
#include "meta/progression/GUI_ContentProgression.h"
#include "sdk/ads/QmAdsManager.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {
using user_record::Record;
// Returns -1 when there is no game service, which the checks below read as no tutorial running.
int TutorialSession() {
    GameService* gs = GameService::TryInstance();
    return gs ? gs->TutorialSession() : -1;
}
}  // namespace

void EndGameV2::BindRefs() {
    BindCommon();
    christmasGo = ui::TemplateRefs::FindByName(gameObject(), "christmasGo");
    // Show and FinishAnimBeginEndgame both drive the shop button through a CanvasGroup, so one is
    // added when the template has none.
    if (GameObject* shop = shopGo.Get())
        if (!shop->GetComponent<ui::CanvasGroup>()) shop->AddComponent<ui::CanvasGroup>();
}

bool EndGameV2::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    GUIManagerBase* gui = fw::Gui();
    if (data) {
        if (gui) gui->HideGUI(GUIName::GUI_PauseGameHandler);
        if (GameObject* g = winGo.Get()) g->SetActive(data->IsWin);
        if (GameObject* g = gameoverGo.Get()) g->SetActive(!data->IsWin);
        PointAt(retryTxt.Get(), data->IsWin ? "ID_GUI_ENDGAME_NEW_GAME" : "ID_GUI_ENDGAME_RETRY");
    }
    if (ui::Button* play = btnPlay.Get()) play->gameObject()->SetActive(true);
    OpacityProgressXmas();
    ShowNewbieButtonEffect(true);
    const int session = TutorialSession();
    // Home and shop use different limits. Session 2 hides both, session 0 shows home but not shop,
    // and -1 shows both.
    if (GameObject* g = homeGo.Get()) g->SetActive(session <= 0);
    if (GameObject* g = shopGo.Get()) g->SetActive(session < 0);
    UserData* user = Record();
    if (GameObject* g = switchBtnXmas.Get()) g->SetActive(user && user->xmas.curLevel > 0);
    StartPanel();
    HideInputs();
    if (GameObject* shop = shopGo.Get())
        if (auto* group = shop->GetComponent<ui::CanvasGroup>()) {
            // A fade left over from an earlier showing would go on writing alpha, so it is stopped
            // before the button is reset. The button stays transparent and unclickable until the
            // opening has finished.
            engine::tweens().Kill(group);
            group->alpha = 0;
            group->interactable = false;
        }
    // The instant-unlock widget: shown from the ladder step the remote configuration names.
    engine::Port<InstantUnlockPort>::Get().ShowInstantUnlock(InstUnlock.Get());
    if (GameObject* g = iap_NoAds.Get(); g && user && user->IsNoAds) g->SetActive(false);
    RunAnimEndgame();
    // The ad placement depends on the result, so without data no ad is requested.
    if (data)
        if (QmAdsManager* ads = QmAdsManager::TryInstance())
            ads->ShowCutScreenAdDelay(data->IsWin ? "level_win" : "level_fail", true, 1.0f);
    ListenPackages(true);
    return GUIBase::Show(parameter);
}

void EndGameV2::OnBeginShowing() {
    engine::Ref<EndGameV2> self(this);
    StartOpening([self] {
        if (auto* v = self.Get()) v->FinishAnimBeginEndgame();
    });
}

void EndGameV2::OnEndShowing() {
    if (AudioController* audio = AudioController::TryInstance()) audio->ForcePlayBgMusic("bgMusic");
}

void EndGameV2::FinishAnimBeginEndgame() {
    FinishOpening();
    if (GameObject* shop = shopGo.Get()) FadeIn(shop->GetComponent<ui::CanvasGroup>());
}

void EndGameV2::Hide(const GUIParams& parameter) {
    HideCommon();
    GUIBase::Hide(parameter);
}

void EndGameV2::OnBackKeyAndroid() {
    GUI_ContentProgression* panel = ContentProgression.Get();
    // The back key works as home only when both this screen and the progression panel have
    // finished their animations and no tutorial session is above 0.
    if (isFinishAnimEndgame && panel && panel->isFinishAnimEndgame && TutorialSession() <= 0) OnClickHome();
}

// ---------------------------------------------------------------- buttons

void EndGameV2::OnClickHome() {
    PlayBtnPress();
    if (data) RunOnce(data->OnHome);
}

void EndGameV2::OnClickShop() {
    PlayBtnPress();
    if (data) RunOnce(data->OnShop);
}

void EndGameV2::OnClickPlayAgain() {
    PlayBtnPress();
    UserDataService* service = user_record::Service();
    UserData* user = Record();
    // On the relic map, once its tutorial is finished, the message screen opens on every press.
    // The retry callback then runs only if the popup port allows play; otherwise the player stays
    // here.
    if (service && user && service->GetMapIdSelected() == "relic" && user->Relic.isFinishTutorial) {
        if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUI(GUIName::GUI_MapRelicMessageHandler);
        if (!engine::Port<PopupSchedulePort>::Get().IsCanPlayGame()) return;
    }
    if (data) RunOnce(data->OnRetry);
}

// ---------------------------------------------------------------- the popup chain

void EndGameV2::ShowTutorialCoin() {
    UserData* user = Record();
    UserDataService* service = user_record::Service();
    if (!user || !service) return;
    // The coin tutorial is tied to progression index 6 exactly, and is queued behind other screens
    // instead of shown over them.
    if (user->CurrentIndexProgression == 6 && !service->IsFishUnlocked("sailfish"))
        if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUIQueue(GUIName::GUI_TutorialCoinHandler);
}

// The coin tutorial is queued first, and the general priority popup is chosen last, after the
// purchase state has been checked.
void EndGameV2::CheckShowIAPPopup() {
    ShowTutorialCoin();
    PopupSchedulePort& popups = engine::Port<PopupSchedulePort>::Get();
    popups.ShowWelcomeNewbieInEndGame();
    popups.CheckPopUpTutorialRelic();
    popups.ShowOfferBuySharkjira();
    engine::log::Info("playGameCount {}", popups.PlayGameCount());
    popups.CheckAllPackageIsPurchasedAndShowed();
    popups.ShowPopUpPriority();
}
