/*
 * Extends the reward row with an ad badge that shows how many videos count towards it. The base
 * class binds and paints the row; this class adds the badge and its own rules for opening a row. A
 * watched video raises a counter shared by the whole pass, saves it and sends a message to which
 * the event screen answers by rechecking its rows.
 */
#include "live/xmas/QmGUI_ItemXmas.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "live/xmas/QmXmasEvent.h"
#include "live/xmas/QmXmasTicket.h"
#include "live/xmas/XmasPass.h"
#include "meta/home/ChoseFish.h"
#include "sdk/ads/QmAdsManager.h"

using xmas_pass::SetActive;

bool QmGUI_ItemXmas::BindRefs() {
    // The base call comes first because it switches adTip off; the badge is turned on again below.
    if (!GUI_ItemXmas::BindRefs()) return false;
    engine::ui::TemplateRefs refs(gameObject());
    auto* tip = refs.Get<engine::ui::Button>("adTip");
    adTipTxt = refs.Get<engine::ui::Text>("adTipTxt");
    if (!refs.Check()) {
        engine::log::Error("{}", refs.error());
        return false;
    }
    adTip = tip->gameObject();
    adTip->SetActive(true);
    tip->onClick.Add(ENGINE_DELEGATE(void(), this, ShowAd));
    return true;
}

void QmGUI_ItemXmas::CheckButton() { CheckButton(mItemData.unlockAdCount); }

void QmGUI_ItemXmas::CheckButton(int unlockAdCount) {
    XmasEventInfo* x = xmas_pass::Pass();
    if (!x) return;
    if (x->curLevel < level) {
        SetLook(true, false, false);
        SetActive(adTip.Get(), unlockAdCount != 0);
    } else {
        // Rows that need no ticket become claimable as soon as the level is reached.
        if (unlockType != UnlockType::BuyAPIEvent && itemType != ItemType::None) MarkClaimable();
        // Owned is tested before claimable, because the line above may have put an already claimed
        // ID into the claimable list.
        if (xmas_pass::Contains(x->listUnlockedItem, ID)) {
            SetLook(false, false, true);
            SetActive(adTip.Get(), false);
            return;
        }
        if (xmas_pass::Contains(x->listCanUnlockItem, ID)) {
            SetLook(false, true, false);
            SetActive(adTip.Get(), false);
            return;
        }
    }
    // Reached by locked rows and by rows still waiting for a ticket or videos. Three videos
    // watched of five required reads 3/5.
    if (engine::ui::Text* t = adTipTxt.Get())
        t->SetText(std::to_string(x->bpAdCount) + "/" + std::to_string(unlockAdCount));
}

// Unlike the base rule, a row with UnlockType::None opens on level alone. A BuyAPIEvent row needs
// a ticket and, if the catalogue lists it, enough watched videos.
void QmGUI_ItemXmas::CheckItem() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (itemType != ItemType::None) SetActive(content.Get(), true);
    if (!x || x->curLevel < level || xmas_pass::Contains(x->listCanUnlockItem, ID)) return;
    bool opens = unlockType == UnlockType::None;
    if (unlockType == UnlockType::BuyAPIEvent && (x->isBuyTicket || x->isBuyTicketVip)) {
        GameConfigManager* cfg = GameConfigManager::TryInstance();
        bool badge = false;
        std::string text;
        // Rows the catalogue's ad pass has not counted need no videos.
        const bool counted = cfg && cfg->FishDataConfig.xmasEventItemDataDic.count(ID) > 0;
        // A missing config makes counted false, so the short circuit also keeps cfg from being
        // dereferenced when null.
        opens = !counted || cfg->FishDataConfig.CheckCanUnlockItem_Advance(ID, x->bpAdCount, badge, text);
        if (badge)
            if (engine::ui::Text* t = adTipTxt.Get()) t->SetText(text);
        if (!badge) SetActive(adTip.Get(), false);
    }
    if (!opens) return;
    MarkClaimable();
    SetLook(false, true, false);
    SetActive(adTip.Get(), false);
}

void QmGUI_ItemXmas::ShowAd() {
    QmAdsManager* ads = QmAdsManager::TryInstance();
    if (!ads) {
        engine::log::Error("QmGUI_ItemXmas: no ad facade");
        return;
    }
    // The callback captures nothing, so the video still counts if this row is destroyed while it
    // plays.
    ads->ShowRewardedVideoAd("dj_mfzs", [] { OnVideoWatched(); });
}

void QmGUI_ItemXmas::OnVideoWatched() {
    UserDataService* s = xmas_pass::Service();
    if (!s) return;
    XmasEventInfo& x = s->userData->xmas;
    x.bpAdCount += 1;
    s->Save(true);
    // Just the first video starts the ticket request; later ones only add to the count.
    if (x.bpAdCount == 1)
        if (QmXmasManager* m = QmXmasManager::GetInstance(true)) m->TryGetXmasTicket();
    engine::log::Error("当前bp已观看广告数量：{}", x.bpAdCount);
    // Sent after the count has been raised, so listeners that redraw their badges read the new
    // number.
    QmEventMgr::Action(QMClient::QMMessage::UpdateXmas{});
    if (GUIManagerBase* gui = GUIManagerBase::instance())
        if (ChoseFish* home = gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler)) home->RefreshScreen();
}

void QmGUI_ItemXmas::ShowReward() {
    if (GUIManagerBase* gui = GUIManagerBase::instance())
        gui->ShowGUI(GUIName::GUI_XmasTicketHandler, {QmXmasTicket::Data{ID}});
}
