/*
 * Newcomer's offer that gives one pack for one video. A press on the button plays the video, its
 * success starts a purchase of productId through IAPManager, and the purchase ends in
 * OnPurchasedSuccess or OnPurchasedFail. The loading cover and the disabled button span both
 * waits, so the end handlers have to undo them. Callbacks hold a reference that turns null when
 * the popup is destroyed.
 */
#include "live/offers/QmWellcomeNewbiePopup.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/PackOffer.h"
#include "live/offers/StoreOffer.h"
#include "sdk/ads/QmAdsManager.h"
#include "sdk/grants/IAPManager.h"

namespace {
constexpr int kScreen = GUIName::GUI_WellcomeNewbiePopupHandler;
constexpr const char* kVideo = "gift_mfzs";
}  // namespace

using store_offer::Gui;

void QmWellcomeNewbiePopup::Register() {
    GUIScreens::RegisterView<QmWellcomeNewbiePopup>(kScreen, "QmWellcomeNewbiePopup");
}

void QmWellcomeNewbiePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    streamAdRect = refs.Get<engine::ui::RectTransform>("streamAdRect");
    // The same template entry is read twice: its rectangle is kept as the member, and its button
    // is needed below only to attach the handler.
    btnAdBuy = refs.Get<engine::ui::RectTransform>("btnAdBuy");
    adBuyTxt = refs.Get<engine::ui::Text>("adBuyTxt");
    packArt = refs.Find("PackArt");
    auto* buy = refs.Get<engine::ui::Button>("btnAdBuy");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Comes before the handlers are attached, as buy or close may be null until this has passed.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnBtnAdBuyClick));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClick));
    LocalizedText::BindAll(*gameObject());
}

// Finds the button through the stored rectangle on each call and does nothing when either is gone,
// so late callbacks may use it.
void QmWellcomeNewbiePopup::SetBuyInteractable(bool on) {
    if (engine::ui::RectTransform* rt = btnAdBuy.Get())
        if (auto* b = rt->gameObject()->GetComponent<engine::ui::Button>()) b->SetInteractable(on);
}

bool QmWellcomeNewbiePopup::Show(const GUIParams& parameters) {
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowStreamAds(streamAdRect.Get());
    UserDataService* d = UserDataService::TryInstance();
    // Ownership changes only the text here, "1/1" or "0/1"; with no player record the pack counts
    // as not owned.
    const bool owned = d && d->UserData() && d->CheckPackagePurchared(productId);
    if (engine::ui::Text* t = adBuyTxt.Get()) t->SetText(owned ? "1/1" : "0/1");
    pack_offer::FillArt(packArt.Get(), productId);
    return GUIBase::Show(parameters);
}

void QmWellcomeNewbiePopup::OnBtnAdBuyClick() {
    QmAdsManager* ads = QmAdsManager::TryInstance();
    // Tested before the cover goes up and the button goes off, so this return has nothing to undo.
    if (!ads) {
        engine::log::Error("QmWellcomeNewbiePopup: no ad facade");
        return;
    }
    store_offer::ShowLoadingAds();
    // Keeps a second press from starting another video while this one or its purchase is running.
    SetBuyInteractable(false);
    engine::Ref<QmWellcomeNewbiePopup> self = this;
    // A video that fails or is missing shows the no-ad message and gives the button back.
    ads->ShowAd(
        kVideo,
        [self] {
            // The popup is looked up again at each stage, because it can be destroyed during the
            // video and again during the purchase.
            QmWellcomeNewbiePopup* p = self.Get();
            IAPManager* iap = IAPManager::TryInstance();
            if (!p || !iap) return;
            iap->BuyProduct(
                p->productId,
                [self](const std::string& id) {
                    if (QmWellcomeNewbiePopup* q = self.Get()) q->OnPurchasedSuccess(id);
                },
                [self](const std::string& id, const std::string& reason) {
                    if (QmWellcomeNewbiePopup* q = self.Get()) q->OnPurchasedFail(id, reason);
                });
        },
        [self] {
            // The button is given back only if the popup still exists; the no-ad message is shown
            // either way.
            if (QmWellcomeNewbiePopup* p = self.Get()) p->SetBuyInteractable(true);
            QmAdsManager::ShowAdFail();
        });
}

void QmWellcomeNewbiePopup::OnPurchasedSuccess(const std::string& id) {
    // Another product's purchase must not close this popup or announce its unlock.
    if (id != productId) return;
    store_offer::HideLoadingAds();
    store_offer::AnnounceUnlock(id);
    QmEventMgr::Action(QMClient::QMMessage::PackageUpdate{false});
    // Show does not turn the button on, so it is done here before the popup leaves; otherwise the
    // next showing would start with a dead button.
    SetBuyInteractable(true);
    if (GUIManagerBase* gui = Gui()) gui->HideGUIQueue(kScreen);
}

void QmWellcomeNewbiePopup::OnPurchasedFail(const std::string& id, const std::string& reason) {
    // Logged before the id test, so failures of other products reported here are on record too.
    engine::log::Error("---> fail : {} : {}", id, reason);
    if (id != productId) return;
    store_offer::HideLoadingAds();
    SetBuyInteractable(true);
}

void QmWellcomeNewbiePopup::ShowShopIAP() {
    if (GUIManagerBase* gui = Gui()) {
        // Hides the popup and the screens it can stand on before the shop opens. The casts give
        // the list one element type, int, to match kScreen.
        for (int screen : {kScreen, static_cast<int>(GUIName::GUI_EndGameEndlessHandler),
                           static_cast<int>(GUIName::GUI_EndGameV2Handler), static_cast<int>(GUIName::GUI_HomeHandler)})
            gui->HideGUI(screen);
    }
    store_offer::OpenShopPacks();
}

void QmWellcomeNewbiePopup::OnCloseClick() {
    // Closed through the queue, the way PopupManager opened it.
    if (GUIManagerBase* gui = Gui()) gui->HideGUIQueue(kScreen);
}
