#pragma once
// The base of the popups that sell packs through the store: the caller's Data record
// (onSuccess, OnFail), the purchase with its two callbacks and the common answer to them.
// Self names its screen (kScreen) and tells its own products apart (IsOwnPack); it may
// replace OnSuccessPurchase, OnFailPurchase or OnClickClose by name.
#include <functional>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/GUIName.h"
#include "live/offers/StoreOffer.h"

template <class Self>
class StorePackPopup : public GUIBase {
public:
    struct Data {
        std::function<void()> onSuccess;
        std::function<void()> OnFail;
    };
    std::optional<Data> data;

    // The purchase with Self's callbacks (see store_offer::Buy).
    bool BuyThroughStore(const std::string& productId) {
        return store_offer::Buy<Self>(static_cast<Self*>(this), productId, &Self::OnSuccessPurchase,
                                      &Self::OnFailPurchase);
    }

    // The overlay, the purchase, then the shop's packs tab unless the progression item offer
    // is up (the player stays over it).
    void ShowShopAndBuyProduct(const std::string& productId) {
        store_offer::ShowLoadingAds();
        if (!BuyThroughStore(productId)) return;
        if (store_offer::IsShown(GUIName::GUI_OfferProgressionHandler)) return;
        store_offer::OpenShopPacks(true);
    }

    void OnSuccessPurchase(const std::string& productId) {
        if (!Self::IsOwnPack(productId)) return;
        if (data) store_offer::Run(data->onSuccess);
        store_offer::HideLoadingAds();
        CloseAfterGrant();
        if (!store_offer::IsShown(GUIName::GUI_OfferProgressionHandler)) store_offer::AnnounceUnlock(productId);
    }

    void OnFailPurchase(const std::string& productId, const std::string& reason) {
        if (!Self::IsOwnPack(productId)) return;
        engine::log::Error("{}:: purchase of {} failed: {}", Self::kName, productId, reason);
        if (data) store_offer::Run(data->OnFail);
        store_offer::HideLoadingAds();
    }

    void OnClickClose() { store_offer::HideScreen(Self::kScreen); }
    void OnBackKeyAndroid() override { static_cast<Self*>(this)->OnClickClose(); }

protected:
    // Self's close handler, by name, 0.1 s from now (it runs even if the popup was hidden meanwhile).
    void CloseAfterGrant() {
        engine::Ref<Self> self(static_cast<Self*>(this));
        Invoke("OnClickClose", store_offer::kCloseAfterGrant, [self] {
            if (Self* p = self.Get()) p->OnClickClose();
        });
    }
};
