/*
 * Fills and runs the result screen of an endless run. Show reads the run's data and the player's
 * record, sets texts, scores, buttons and mini fish, then starts the panel animation.
 * OnBeginShowing plays the opening, and when that ends FinishAnimBeginEndgame uploads the player's
 * points. The button handlers pass control on through callbacks kept in data, so until Show has
 * stored data a press does no more than play its sound. Without a player record the level counts
 * as 0 and the score texts keep what they had.
 */
#include "meta/results/EndGameEndless.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "data/player/UserRecord.h"
#include "data/ports/InstantUnlockPort.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/ports/LeaderboardPort.h"
#include "engine/Log.h"
#include "engine/Port.h"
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
#include "meta/progression/UiArt.h"
#include "meta/tutorials/EndlessTutorial.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace {
using user_record::Record;
// Points as whole numbers ("{0}" of the float, which prints no fraction for whole values).
std::string Points(float v) {
    // Whole values print without a fraction, others with up to six significant digits: 120.0 gives
    // "120" and 12.5 gives "12.5".
    if (std::nearbyint(v) == v) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
constexpr int kMiniFishSlots = 5;
}  // namespace

// Gathers the required template references and tests them in one Check, which throws before any of
// them is used. XmasBtn is looked up after that test, so a template without it still binds.
void EndGameEndless::BindRefs() {
    BindCommon();
    GameObject* root = gameObject();
    ui::TemplateRefs refs(root);
    EndlessLevel = refs.Get<ui::Text>("EndlessLevel");
    PlayerPoint = refs.Get<ui::Text>("PlayerPoint");
    EndlessResult = refs.Get<ui::Text>("EndlessResult");
    EndlesshighestPoint = refs.Get<ui::Text>("EndlesshighestPoint");
    LeaderboardIcon = refs.Find("LeaderboardIcon");
    GameObject* list = refs.Find("ListMiniFish");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    XmasBtn = ui::TemplateRefs::FindByName(root, "XmasBtn");
    // Emptying the list keeps a second bind from doubling the slots. A slot missing from the
    // template is skipped, so the list can be shorter than kMiniFishSlots.
    ListMiniFish.clear();
    for (int i = 0; i < kMiniFishSlots; ++i)
        if (GameObject* slot = ui::TemplateRefs::FindByName(list, "MiniFish" + std::to_string(i)))
            ListMiniFish.emplace_back(slot);
}

bool EndGameEndless::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    UserData* user = Record();
    if (data) {
        if (GameObject* g = winGo.Get()) g->SetActive(!data->IsDead);
        if (GameObject* g = gameoverGo.Get()) g->SetActive(data->IsDead);
        // Level and death together pick the texts. Dead at level 10 gives the win title with the
        // new run caption, dead at level 4 the lose title with that same caption, and alive at
        // level 4 the win title with the continue caption.
        const int level = user ? user->levelEndless : 0;
        const char* title = level > 9 || !data->IsDead ? "ID_GUI_ENDGAME_ENDLESS_WIN" : "ID_GUI_ENDGAME_ENDLESS_LOSE";
        const char* caption =
            level > 9 || data->IsDead ? "ID_GUI_ENDGAME_ENDLESS_NEWRUN" : "ID_GUI_ENDGAME_ENDLESS_CONTINUE";
        PointAt(EndlessResult.Get(), title);
        PointAt(retryTxt.Get(), caption);
    }
    GameService* gs = GameService::TryInstance();
    // With no game service the tutorial counts as over, so home and shop are shown.
    const bool afterTutorial = !gs || gs->TutorialSession() <= 0;
    if (GameObject* g = homeGo.Get()) g->SetActive(afterTutorial);
    if (GameObject* g = shopGo.Get()) {
        g->SetActive(afterTutorial);
        // The shop button is not faded on this screen.
        if (auto* group = g->GetComponent<ui::CanvasGroup>()) {
            group->alpha = 1;
            group->interactable = true;
        }
    }
    ShowNewbieButtonEffect(false);
    if (GameObject* g = switchBtnXmas.Get()) g->SetActive(user && user->xmas.curLevel > 0);
    OpacityProgressXmas();
    StartPanel();
    HideInputs();
    // The instant-unlock widget: shown from the ladder step the remote configuration names.
    engine::Port<InstantUnlockPort>::Get().ShowInstantUnlock(InstUnlock.Get());
    if (GameObject* g = iap_NoAds.Get(); g && user && user->IsNoAds) g->SetActive(false);
    RunAnimEndgame();
    if (user) {
        if (PlayerPoint) PlayerPoint->SetText(Points(user->pointEndless));
        if (EndlesshighestPoint) EndlesshighestPoint->SetText(Points(user->pointHighestEndless));
        if (EndlessLevel) EndlessLevel->SetText(std::to_string(user->levelEndless));
    }
    ShowMiniFish();
    if (GameObject* g = LeaderboardIcon.Get()) g->SetActive(false);
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("level_fail", true, 1.0f);
    ListenPackages(true);
    return GUIBase::Show(parameter);
}

// Slots without a fish are made transparent, not deactivated. With three ids in the record, slots
// 0 to 2 get pictures and the other slots alpha 0; an id that has no art is treated like an empty
// slot.
void EndGameEndless::ShowMiniFish() {
    UserData* user = Record();
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    for (size_t i = 0; i < ListMiniFish.size(); ++i) {
        GameObject* slot = ListMiniFish[i].Get();
        if (!slot) continue;
        const MiniFishAsset* art = nullptr;
        if (user && cfg && i < user->listEndlessMiniFish.size())
            art = cfg->FishAssetsConfig.FindMiniFishAssetFromId(user->listEndlessMiniFish[i]);
        if (art) {
            ui_art::Fill(slot, art->FishImg);
            ui_art::SetAlpha(slot, 1);
        } else {
            ui_art::SetAlpha(slot, 0);
        }
    }
}

void EndGameEndless::OnBeginShowing() {
    // The opening can outlast the screen, so the callback holds a reference it tests and does
    // nothing once the screen is gone.
    engine::Ref<EndGameEndless> self(this);
    StartOpening([self] {
        if (auto* v = self.Get()) v->FinishAnimBeginEndgame();
    });
}

void EndGameEndless::OnEndShowing() {
    if (AudioController* audio = AudioController::TryInstance()) audio->ForcePlayBgMusic("bgMusic");
    UserData* user = Record();
    // The hint follows a death only, and gives way when the mini game offer is already showing.
    if (data && data->IsDead && EndlessTutorial::CanShowGameOverTutorial()) {
        GUIManagerBase* gui = GUIManagerBase::instance();
        if (!gui || gui->IsShowed(GUIName::GUI_OfferPlayMiniGameHandler)) return;
        EndlessTutorialData hint;
        hint.Round = user ? user->levelEndless : 0;
        gui->ShowGUI(GUIName::GUI_EndlessTutorialHandler, {EndlessTutorialState::GameOver, hint});
    }
}

void EndGameEndless::FinishAnimBeginEndgame() {
    FinishOpening();
    engine::Port<LeaderboardPort>::Get().UploadMyPoint();
}

void EndGameEndless::Hide(const GUIParams& parameter) {
    HideCommon();
    GUIBase::Hide(parameter);
}

void EndGameEndless::OnBackKeyAndroid() { OnClickHome(); }

void EndGameEndless::OnClickHome() {
    PlayBtnPress();
    if (data) RunOnce(data->OnHome);
}

void EndGameEndless::OnClickPlayAgain() {
    PlayBtnPress();
    if (data) RunOnce(data->OnContinueEndless);
}

void EndGameEndless::OnClickShop() {
    PlayBtnPress();
    if (data) RunOnce(data->OnShop);
}

void EndGameEndless::OnCompleteAnimFragment() {
    engine::log::Info("OnCompleted Anim Fragment Callback");
    PopupSchedulePort& popups = engine::Port<PopupSchedulePort>::Get();
    // Purchases are checked before the next popup is picked.
    popups.CheckAllPackageIsPurchasedAndShowed();
    popups.ShowPopUpPriority();
}
