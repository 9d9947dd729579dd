/*
 * Runs the event screen whose rows carry ad badges, and requests the pass ticket from the store.
 * While the screen is open it listens for the Xmas update message and rechecks its rows when one
 * arrives. Hiding it saves and ends the listening. The ticket request covers the game with a
 * loading screen, which the store's callbacks take away.
 */
#include "live/xmas/QmXmasEvent.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "live/xmas/QmGUI_ItemXmas.h"
#include "live/xmas/XmasPass.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"

namespace {
void Save() {
    if (UserDataService* s = xmas_pass::Service()) s->Save(true);
}
}  // namespace

// CheckItem casts the rows to QmGUI_ItemXmas without a check, so this must keep creating that
// type.
GUI_ItemXmas* QmXmasEvent::CreateRow(engine::Transform* parent) {
    return GUI_ItemXmas::Create<QmGUI_ItemXmas>(parent);
}

bool QmXmasEvent::Show(const GUIParams& parameters) {
    curTime = 0;
    if (!xmas_pass::Owns(xmas_pass::kTicket) && !isOfferTicket) isOfferTicket = true;
    XmasEventInfo* x = xmas_pass::Pass();
    if (x && x->isDoneProgression) ShowDoneProgression();
    SetUpProgression();
    Listen(true);
    return GUIBase::Show(parameters);
}

void QmXmasEvent::OnEndShowing() {
    CheckItem();
    Save();
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowCutScreenAdDelay("game_win", true, 1.0f);
    GUIBase::OnEndShowing();
}

void QmXmasEvent::Hide(const GUIParams& parameters) {
    Save();
    GUIBase::Hide(parameters);
    Listen(false);
}

// Finds each row's video count through the catalogue, which maps an ID to an index in
// XmasItemDatas. An unknown ID or an index outside the list counts as 0, which hides the badge on
// a locked row.
void QmXmasEvent::CheckItem() {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    for (auto& cell : listGuiItem) {
        auto* c = static_cast<QmGUI_ItemXmas*>(cell.Get());
        if (!c) continue;
        int ads = 0;
        if (cfg) {
            const auto& dic = cfg->FishDataConfig.xmasEventItemDataDic;
            auto it = dic.find(c->ID);
            if (it != dic.end() && it->second < cfg->FishDataConfig.XmasItemDatas.size())
                ads = cfg->FishDataConfig.XmasItemDatas[it->second].requireUnlock.unlockAdCount;
        }
        c->CheckButton(ads);
    }
}

void QmXmasEvent::OnUpdateXmas(const QMClient::QMMessage::UpdateXmas&) { CheckItem(); }

// listening_ keeps the calls paired: showing twice in a row adds one listener, and hiding without
// a listener removes none.
void QmXmasEvent::Listen(bool on) {
    using QMClient::QMMessage::UpdateXmas;
    auto action = ENGINE_DELEGATE(void(const UpdateXmas&), this, OnUpdateXmas);
    if (on && !listening_) QmEventMgr::AddListener<UpdateXmas>(this, action);
    if (!on && listening_) QmEventMgr::RemoveListener<UpdateXmas>(action);
    listening_ = on;
}

void QmXmasManager::TryGetXmasTicket() {
    // Either ticket blocks a new request, so the full and the discounted one are not both bought
    // through here.
    if (xmas_pass::Owns(xmas_pass::kTicket) || xmas_pass::Owns(xmas_pass::kDiscountTicket)) {
        engine::log::Error("XmasTicket 已购买！不可重复购买");
        return;
    }
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (gui) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    XmasEventInfo* x = xmas_pass::Pass();
    // The discount product is requested only when pass data exists and its flag allows it.
    const std::string product = x && x->isCanGetDiscountTicket ? xmas_pass::kDiscountTicket : xmas_pass::kTicket;
    auto hide = [] {
        if (GUIManagerBase* g = GUIManagerBase::instance()) g->HideGUI(GUIName::GUI_LoadingAdsHandler);
    };
    IAPManager* store = IAPManager::TryInstance();
    if (!store) {
        engine::log::Error("QmXmasManager: no store for {}", product);
        // The loading screen is already up at this point, so leaving without hiding it would keep
        // the game covered.
        hide();
        return;
    }
    store->BuyProduct(
        product, [hide](const std::string&) { hide(); },
        [hide](const std::string& id, const std::string&) {
            // This callback receives a product ID and closes the loading screen just for the two
            // ticket products.
            if (id == xmas_pass::kTicket || id == xmas_pass::kDiscountTicket) hide();
        });
}
