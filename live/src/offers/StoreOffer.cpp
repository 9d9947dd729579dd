/*
 * Shared helpers for the offer popups: ownership checks, screens, prices, the way into the shop
 * and fish pictures. The functions keep no state of their own and look up the services they need
 * on each call. A missing GUI manager, user record or store makes a helper do nothing or answer
 * false, so popups call them without checking first.
 */
#include "live/offers/StoreOffer.h"

#include <algorithm>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/ShopScreenData.h"
#include "framework/services/LocalizedText.h"
#include "meta/progression/UiArt.h"
#include "meta/shop/PriceTag.h"
#include "sdk/grants/IAPManager.h"

namespace store_offer {



// The id must match an entry exactly. With no user record the answer is also false, so false can
// mean "not known" as well as "not bought".
bool Owns(const std::string& productId) {
    const UserData* u = Record();
    return u && std::find(u->listIAPPurchared.begin(), u->listIAPPurchared.end(), productId) !=
                    u->listIAPPurchared.end();
}

void ShowLoadingAds() {
    if (GUIManagerBase* g = Gui()) g->ShowGUI(GUIName::GUI_LoadingAdsHandler);
}

void HideLoadingAds() { HideScreen(GUIName::GUI_LoadingAdsHandler); }

bool IsShown(int screen) {
    GUIManagerBase* g = Gui();
    return g && g->IsShowed(screen);
}

void HideScreen(int screen) {
    if (GUIManagerBase* g = Gui()) g->HideGUI(screen);
}

void PutPrice(const engine::Ref<engine::ui::Text>& text, const std::string& productId) {
    engine::ui::Text* t = text.Get();
    IAPManager* iap = IAPManager::TryInstance();
    if (!t || !iap) return;
    // An empty price leaves the text as it is, with its LocalizedText still enabled.
    if (iap->GetProductPrice(productId).empty()) return;
    // Two components must not both write this text, so the localised one is switched off before
    // the price one is attached.
    if (auto* lt = t->gameObject()->GetComponent<LocalizedText>()) lt->SetEnabled(false);
    StorePriceText::Attach(t->gameObject(), productId, false);  // follows the language while shown
}

void OpenShopPacks(bool reuseView) {
    GUIManagerBase* g = Gui();
    if (!g) return;
    ShopScreenData d;
    d.ShopIndex = kPacksTab;
    // With reuseView, a view the manager already returns is shown directly and ShowGUI is skipped;
    // without one, control falls through to ShowGUI with the same data.
    if (reuseView)
        if (GUIBase* shop = g->GetGUI<GUIBase>(GUIName::GUI_ShopHandler)) {
            shop->Show({d});
            return;
        }
    g->ShowGUI(GUIName::GUI_ShopHandler, {d});
}

void AnnounceUnlock(const std::string& productId) {
    MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, productId));
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void FillFishArt(engine::GameObject* holder, const std::string& fishId) {
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const FishAsset* art = cfg ? cfg->FishAssetsConfig.FindFishAssetById(fishId) : nullptr;
    // Tested before the art, so a missing holder passes silently while a missing picture is
    // logged.
    if (!holder) return;
    if (!art) {
        engine::log::Error("store offer: no art for fish '{}'", fishId);
        return;
    }
    ui_art::Fill(holder, art->Img);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(on);
}

}  // namespace store_offer
