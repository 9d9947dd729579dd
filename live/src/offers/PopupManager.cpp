/*
 * Decides which offer screens are due after a match or on the home screen, and queues or shows
 * them. The match-count path takes two steps in order: CheckAllPackageIsPurchasedAndShowed
 * rebuilds listPopupNeedShow, then ShowPopUpPriority takes its first entry and restarts the count.
 * The other checks stand alone and work from flags in the player record or in this class. The
 * component offers itself on PopupSchedulePort while enabled, and a hook on the start-up scene
 * adds it to the services object.
 */
#include "live/offers/PopupManager.h"

#include <algorithm>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/util/SceneName.h"
#include "game/match/GamePlayManager.h"
#include "live/offers/OfferGates.h"
#include "live/offers/QmWelfarePopup.h"
#include "live/offers/SharkjiraOffer.h"
#include "meta/popups/PopupKit.h"
#include "sdk/china/QmGmUI.h"

namespace {
constexpr const char* kServicesObject = "GameServices";

using user_record::Data;
using user_record::User;
bool EnoughFragment() {
    UserDataService* d = Data();
    // A missing data service reads as not enough.
    return d && d->isEnoughFragment;
}
void Queue(int id) {
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUIQueue(id);
}
// Up or waiting in the screen queue.
bool Queued(int id) {
    GUIManagerBase* gui = fw::Gui();
    if (!gui) return false;
    const auto& up = gui->popupQueueShowed;
    return std::find(up.begin(), up.end(), id) != up.end() ||
           std::any_of(gui->popupQueues.begin(), gui->popupQueues.end(),
                       [id](const GUIManagerBase::PopupQueueData& q) { return q.Index == id; });
}
bool Showing(int id) {
    GUIManagerBase* gui = fw::Gui();
    return gui && gui->IsShowed(id);
}
}  // namespace

// Provide and Withdraw are a pair: without the second, the port would go on handing out a disabled
// component.
void PopupManager::OnEnable() { engine::Port<PopupSchedulePort>::Provide(this); }
void PopupManager::OnDisable() { engine::Port<PopupSchedulePort>::Withdraw(this); }

void PopupManager::ShowWelcomeNewbieInEndGame() {
    const UserData* u = User();
    if (!u || OfferGates::Owned("welcomenewbiediscount")) return;
    engine::log::Info("progresstion {}", EnoughFragment() ? "True" : "False");
    engine::log::Info("is lose 15s {}", u->isLoseBefore15s ? "True" : "False");
}

void PopupManager::CheckPopUpTutorialRelic() {
    UserDataService* d = Data();
    const UserData* u = User();
    // No seen flag is set here, so the offer is asked for on each call until the relic tutorial is
    // finished.
    if (u && !u->Relic.isFinishTutorial && d->GetMapIdSelected() == "relic")
        Queue(GUIName::GUI_OfferLegendWeaponHandler);
}

void PopupManager::ShowOfferBuySharkjira() {
    // EndTrial does more than test: it puts the earlier fish back and saves. It returns true only
    // on the call that ends a running trial, so one trial queues the offer once.
    if (SharkjiraOffer::EndTrial()) Queue(GUIName::GUI_SharkjiraOfferHandler);
}

void PopupManager::CheckAllPackageIsPurchasedAndShowed() {
    // Rebuilt from nothing on each call, so an offer bought or shown since the last check drops
    // out.
    listPopupNeedShow = {};
    UserDataService* d = Data();
    if (!d || !d->UserData()) return;
    // For whole numbers this is the same limit as in ShowPopUpPriority: with kPriorityAfterMatches
    // at 3, both pass from the third match on.
    if (playGameCount > kPriorityAfterMatches - 1 && !d->isEnoughFragment &&
        !OfferGates::Owned("sharkjiraofferdiscount") && !d->IsPopUpShowed(GUIName::GUI_SharkjiraOfferHandler))
        listPopupNeedShow.push_back(GUIName::GUI_SharkjiraOfferHandler);
}

void PopupManager::ShowPopUpPriority() {
    engine::log::Info("show popup");
    UserDataService* d = Data();
    // These early returns leave playGameCount as it is, so the next call can still show the offer
    // instead of waiting through a new run of matches.
    if (!d || !d->UserData() || playGameCount < kPriorityAfterMatches || d->isEnoughFragment) return;
    if (listPopupNeedShow.empty()) return;
    const int id = listPopupNeedShow.front();
    // Marked even when the offer is already queued, since that showing counts as this one.
    d->PopUpShowed(id);
    // The trial hook may have queued the same offer a moment ago: it appears once.
    if (!Queued(id)) Queue(id);
    playGameCount = 0;
}

void PopupManager::ShowWelcomeNewbieInHome() {
    if (isShowNewbiePopup || !User() || OfferGates::Owned("welcomenewbie")) return;
    Queue(GUIName::GUI_WellcomeNewbiePopupHandler);
    // This flag is not part of the player record, so no saved value holds the popup back.
    isShowNewbiePopup = true;
}

void PopupManager::GiftEndMidAutumn() {
    UserData* u = User();
    // Here owning the pack is what opens the screen, the reverse of the sales offers above: it is
    // meant for players who hold the ticket.
    if (!u || !OfferGates::Owned("discountmidautumnticket") || u->midAutumn.isShowGiftEndMidAutumn) return;
    Queue(GUIName::GUI_EndMidAutumnHandler);
    u->midAutumn.isShowGiftEndMidAutumn = true;
}

bool PopupManager::IsNewDay() { return OfferGates::IsNewDay(); }

void PopupManager::TryOpenWelfarePopup() { QmWelfarePopupManager::Instance().TryOpenWelfarePopup(); }

void PopupManager::ShowFirstRarePopup() {
    UserDataService* d = Data();
    UserData* u = User();
    // The index has to be 6 exactly, so a player who gets to 7 without this call no longer sees
    // the popup. It is shown directly, not through the queue.
    if (!u || u->CurrentIndexProgression != 6 || u->IsShowPopup || d->isPackPurchared) return;
    PopupKit::ShowScreen(GUIName::GUI_TheFirstRarePopupHandler);
    u->IsShowPopup = true;
}

void PopupManager::ShowReviveCharmPopup() {
    UserDataService* d = Data();
    UserData* u = User();
    // Index 2 is the first to pass, as 2 + 1 is not below 3. The trial screen has to have been
    // shown before, because ReviveCharmTrial::Show is what sets isShowTrialReviveCharm.
    if (!u || u->CurrentIndexProgression + 1 < 3 || !u->isShowTrialReviveCharm || u->isShowPopupReviveCharm) return;
    Queue(GUIName::GUI_ReviveCharmPopupHandler);
    u->isShowPopupReviveCharm = true;
    // Clears the two other flags the trial screen had set, and saves them together with the seen
    // flag.
    u->isGetRevideCharm = false;
    u->isUpLevelInGameTestRevive = false;
    d->Save(true);
}

void PopupManager::ShowWelcomeMidAutumn() {
    UserData* u = User();
    // While the map or the coin tutorial is up this returns without setting isShowWelcome, so a
    // later call can still show the welcome.
    if (!u || u->midAutumn.curLevel <= 0 || Showing(GUIName::GUI_MapOceanHandler) || u->midAutumn.isShowWelcome ||
        Showing(GUIName::GUI_TutorialCoinHandler))
        return;
    Queue(GUIName::GUI_WelcomeMidAntumnHandler);
    u->midAutumn.isShowWelcome = true;
}

void PopupManager::PopupCheckBladeMapRelic() {
    // Set to true first, so that each early return below lets the match start; only the message at
    // the end holds it back.
    isCanPlayGame = true;
    GamePlayManager* match = GamePlayManager::Live();
    UserDataService* d = Data();
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!match || !d || !d->UserData() || !cfg || match->CurMapMode() != MapMode::Relic) return;
    const std::string& blade = d->UserData()->BladeIdSelected;
    const auto& blades = cfg->FishDataConfig.BladeDatas;
    // A blade missing from the list, or one without ShopData, counts as not legendary and leads to
    // the message.
    const bool legend = std::any_of(blades.begin(), blades.end(), [&blade](const BladeData& b) {
        return b.Id == blade && b.ShopData && b.ShopData->Rate == ItemRate::Legend;
    });
    if (legend) return;
    PopupKit::ShowScreen(GUIName::GUI_MapRelicMessageHandler);
    isCanPlayGame = false;
}

void AddPopupManager(engine::GameObject& services) {
    // The test keeps a second run of the scene hook from adding a second scheduler.
    if (!services.GetComponent<PopupManager>()) services.AddComponent<PopupManager>();
}

void RegisterPopupManager() {
    engine::SceneManager::Extend(SceneName::Initial, "popups", [](engine::Scene&) {
        engine::GameObject* services = engine::GameObject::Find(kServicesObject);
        if (!services) {
            engine::log::Error("Popups: no '{}' object in the start-up scene; the offer schedule is not built",
                               kServicesObject);
            return;
        }
        AddPopupManager(*services);
    });
    // Set at registration and independent of the services object, so matches are counted for the
    // welfare popup even if the scheduler was not built.
    QmGmUI::tryOpenWelfarePopup = [] { QmWelfarePopupManager::Instance().TryOpenWelfarePopup(); };
}
