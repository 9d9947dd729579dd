#pragma once
// What the store offers (newbie, coin and diamond packs, no-ads, the shark pack) share: the
// screens they open or close around a purchase, the store's price texts, the purchase
// announcement and the parameterless callbacks they carry.
#include <functional>
#include <string>

#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/gui/GUIManagerBase.h"
#include "sdk/grants/IAPManager.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

namespace store_offer {

constexpr int kPacksTab = 2;
constexpr float kCloseAfterGrant = 0.1f;

using Action = std::function<void()>;
// Runs the callback when set.
inline void Run(const Action& action) {
    if (action) action();
}

using fw::Gui;
// The data service with its record loaded, or none.
using user_record::loaded::Service;
using user_record::Record;
bool Owns(const std::string& productId);

void ShowLoadingAds();
void HideLoadingAds();
bool IsShown(int screen);
void HideScreen(int screen);

// Writes the store's price of the product into the text, when both exist and the price is not
// empty (the template's own text stays otherwise).
void PutPrice(const engine::Ref<engine::ui::Text>& text, const std::string& productId);
// Opens the shop on its packs tab; with `reuseView` an existing shop view is shown directly.
void OpenShopPacks(bool reuseView = false);
// UnlockPackageID with the product id on the message bus.
void AnnounceUnlock(const std::string& productId);

// IAPManager.BuyProduct with the view's two callbacks (skipped once the view is gone); the
// grant and the success callback come before it returns. False (logged, overlay hidden)
// without a store.
template <class V>
bool Buy(V* view, const std::string& productId, void (V::*onSuccess)(const std::string&),
         void (V::*onFail)(const std::string&, const std::string&)) {
    IAPManager* iap = IAPManager::TryInstance();
    if (!iap) {
        engine::log::Error("store offer: no store to buy {}", productId);
        HideLoadingAds();
        return false;
    }
    engine::Ref<V> self(view);
    iap->BuyProduct(
        productId,
        [self, onSuccess](const std::string& id) {
            if (V* v = self.Get()) (v->*onSuccess)(id);
        },
        [self, onFail](const std::string& id, const std::string& reason) {
            if (V* v = self.Get()) (v->*onFail)(id, reason);
        });
    return true;
}

void SetActive(engine::GameObject* go, bool on);
// Draws the fish's catalogue picture into holder (logged when the art has no such fish).
void FillFishArt(engine::GameObject* holder, const std::string& fishId);
void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool on);

}  // namespace store_offer
