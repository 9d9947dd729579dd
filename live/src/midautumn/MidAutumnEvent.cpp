/*
 * Runs the Mid-Autumn pass screen. The first Show builds reward cells and level markers from the
 * config, and later showings reuse them; each showing then sets up the progress track and may open
 * the discount ticket offer. The player's midAutumn record holds the progress and the one-time
 * flags, and is saved when showing ends and when the screen hides. The first close also unlocks
 * the event map and, depending on which screen is open underneath, shows it.
 */
#include "live/midautumn/MidAutumnEvent.h"

#include <optional>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "meta/home/OceanTutorial.h"
#include "meta/popups/PopupKit.h"
#include "sdk/ads/AdsManager.h"

namespace {
using Kit = EventRewardKit;

void SaveNow() {
    if (UserDataService* d = Kit::Data()) d->Save(true);
}
}  // namespace

void MidAutumnEvent::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    BindPassRefs(refs);
    auto* buy = refs.Get<engine::ui::Button>("btnBuyTicket");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Throws before any handler is attached, so buy and close are known to be bound when they are
    // used below.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuyTicket = buy->gameObject();
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyTicket));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

// Appends to listGuiItem and listFragmentTrack without clearing them, so it must run once per
// screen; isBuilt in Show sees to that.
void MidAutumnEvent::Init() {
    timeRun = 1.2f;
    listItem.clear();
    // Without a config the list stays empty and the pass is built with no rows.
    if (GameConfigManager* cfg = GameConfigManager::TryInstance()) listItem = cfg->FishDataConfig.MidAutumnItemDatas;
    for (const MidAutumnEventItemData& row : listItem) {
        const bool free = IsFree(row);
        engine::GameObject* parent = (free ? freeItemParent : premiumItemParent).Get();
        if (GUI_ItemMidAutumnEvent* cell = GUI_ItemMidAutumnEvent::Create(parent ? &parent->transform() : nullptr)) {
            cell->Init(row.Id, row.requireUnlock);
            listGuiItem.push_back(cell);
        }
        // Premium rows get a cell but no level marker. Ten free and ten premium rows give twenty
        // cells and ten markers.
        if (!free) continue;
        engine::GameObject* flags = flaglevelParent.Get();
        if (GUI_FragmentMidAutumn* flag = GUI_FragmentMidAutumn::Create(flags ? &flags->transform() : nullptr)) {
            if (engine::ui::Text* t = flag->fragmentText.Get()) t->SetText(std::to_string(row.requireUnlock.fragmentUnlock));
            // The label and the threshold come from different fields: a row with fragmentUnlock 5
            // and fragmentTotal 30 is labelled "5" and lights up at 30.
            flag->curFragment = static_cast<float>(row.requireUnlock.fragmentTotal);
            listFragmentTrack.push_back(flag);
        }
    }
}

void MidAutumnEvent::CheckItem() {
    // Each cell is looked up through its reference, so one that no longer exists is skipped.
    for (auto& cell : listGuiItem)
        if (GUI_ItemMidAutumnEvent* c = cell.Get()) c->CheckButton();
}

bool MidAutumnEvent::Show(const GUIParams& parameters) {
    if (!isBuilt) {
        isBuilt = true;
        Init();
        // Comes after Init, as does CheckItem, which needs the cells Init has just put in
        // listGuiItem.
        SetSlider();
        CheckItem();
    }
    curTime = 0;
    UserDataService* d = Kit::Data();
    // Owning either ticket product, full price or discounted, hides the buy button.
    if (d && (d->CheckPackagePurchared(MidAutumnTicketPopup::kOriginTicket) ||
              d->CheckPackagePurchared(MidAutumnTicketPopup::kDiscountTicket)))
        PopupKit::SetActive(btnBuyTicket, false);
    // A finished pass gets equal start and target values, both at kSliderMax, which leaves no
    // distance between them.
    if (d && d->userData->midAutumn.isDoneProgression) {
        currentNumber = 250;
        ShowTrackText("250");
        startValue = targetValue = kSliderMax;
    }
    SetUpProgression();
    CheckDiscountTicket();
    engine::log::Info("start value: {}", startValue);
    engine::log::Info("target value: {}", targetValue);
    return GUIBase::Show(parameters);
}

MidAutumnEventInfo* MidAutumnEvent::Pass() const {
    UserDataService* d = Kit::Data();
    return d ? &d->userData->midAutumn : nullptr;
}

// Offers the discount a single time, from level 13 on: level 12 returns early, and so does a
// player who owns the full-price ticket or has already had this popup.
void MidAutumnEvent::CheckDiscountTicket() {
    UserDataService* d = Kit::Data();
    if (!d) return;
    MidAutumnEventInfo& m = d->userData->midAutumn;
    if (d->CheckPackagePurchared(MidAutumnTicketPopup::kOriginTicket) || m.curLevel < 13 || m.isShowPopupDiscountTicket)
        return;
    // Must be set before the popup opens, since its Show reads this flag to choose the discount
    // look and its buy handler reads it to choose the product.
    m.isCanGetDiscountTicket = true;
    PopupKit::ShowScreen(GUIName::GUI_MidAutumnTicketPopupHandler);
    m.isShowPopupDiscountTicket = true;
}

// Banner ads are hidden while the pass is up, and Hide brings them back, so the two methods have
// to stay paired.
void MidAutumnEvent::OnEndShowing() {
    CheckItem();
    SaveNow();
    if (AdsManager* ads = AdsManager::TryInstance()) ads->HideBannerAds();
    GUIBase::OnEndShowing();
}

void MidAutumnEvent::Hide(const GUIParams& parameters) {
    SaveNow();
    if (AdsManager* ads = AdsManager::TryInstance()) ads->ShowBannerAds();
    GUIBase::Hide(parameters);
}

void MidAutumnEvent::OnClickBuyTicket() { PopupKit::ShowScreen(GUIName::GUI_MidAutumnTicketPopupHandler); }

// The pass hides first, then the first close alone goes on to unlock the map; isShowMap ends later
// ones early. The unlock and the save do not depend on a GUI manager being there.
void MidAutumnEvent::OnClickClose() {
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (gui) gui->HideGUI(GUIName::GUI_MidAutumnEventHandler);
    UserDataService* d = Kit::Data();
    if (!d || d->userData->midAutumn.isShowMap) return;
    d->UnlockMap(kEventMap);
    if (gui) {
        // The placement tells the map screen where it was opened from. With GUI_EndGameV2Handler
        // showing it is EndGame; if none of the three screens is up, the map is unlocked without
        // being opened.
        std::optional<OceanTutorial::Placement> placement;
        if (gui->IsShowed(GUIName::GUI_ChoseFishHandler))
            placement = OceanTutorial::Placement::Home;
        else if (gui->IsShowed(GUIName::GUI_EndGameV2Handler))
            placement = OceanTutorial::Placement::EndGame;
        else if (gui->IsShowed(GUIName::GUI_EndGameEndlessHandler))
            placement = OceanTutorial::Placement::EndGame_Endless;
        if (placement) gui->ShowGUI(GUIName::GUI_MapOceanHandler, {*placement});
    }
    d->userData->midAutumn.isShowMap = true;
    d->Save(true);
}

void MidAutumnEvent::HideMask() { PopupKit::SetActive(mask, false); }
