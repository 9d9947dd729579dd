#pragma once
// The pack popups that name their product in a field: buying sends the player to the shop's
// packs tab at once and the pack's videos run over the shop; the result reaches the popup
// through its virtual handlers. Like the video-count popups they cover an open offer.
#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "live/offers/OfferCover.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

class ProductPackPopup : public GUIBase {
public:
    std::string productId;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::GameObject> packArt;
    PackAction ActionClose;
    PackAction ActionOpenIAPShop;

    // productId, or "unknow" when it is empty.
    std::string PackageIAP() const { return productId.empty() ? "unknow" : productId; }
    int Screen() const { return screen_; }

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnCloseClick(); }

    virtual void RefreshPopup();
    virtual void GetPrice();
    virtual void ShowShopIAP();
    void ResetAction();

    virtual void OnClickBuy();
    virtual void OnPurchasedSuccess(const std::string& id);
    virtual void OnPurchasedFail(const std::string& id, const std::string& reason);
    virtual void OnCloseClick();

    void BindRefs();

protected:
    ProductPackPopup(std::string product, int screen) : productId(std::move(product)), screen_(screen) {}
    // Keeps the member's own Data record.
    virtual void KeepParams(const GUIParams& parameters) = 0;

private:
    int screen_;
};

// Screen 50: the rare elemental pack, the model of the family.
class RareElementalPopup : public ProductPackPopup {
public:
    struct Data {};
    std::optional<Data> data;
    RareElementalPopup();

protected:
    void KeepParams(const GUIParams& p) override { KeepData(p, data); }
};

// Screen 51: shows the store's price text instead of the count until the first video.
class LegendElementalPopup : public ProductPackPopup {
public:
    struct Data {};
    std::optional<Data> data;
    LegendElementalPopup();
    void RefreshPopup() override;

protected:
    void KeepParams(const GUIParams& p) override { KeepData(p, data); }
};

// Screen 47: the new legendary pack.
class OfferLengendPack : public ProductPackPopup {
public:
    struct Data {};
    std::optional<Data> data;
    OfferLengendPack();

protected:
    void KeepParams(const GUIParams& p) override { KeepData(p, data); }
};

// Screen 48: the mega pack over the home screen; its caller hears how it closed (false: the
// player left for the shop, true: closed).
class MegaPopup : public ProductPackPopup {
public:
    static constexpr const char* kKey = "com.kelvane.megapack";
    struct Data {
        std::function<void(bool)> _onClose;
    };
    std::optional<Data> data;
    MegaPopup();

    void GetPrice() override;
    void ShowShopIAP() override;
    void OnClickBuy() override;
    void OnPurchasedSuccess(const std::string& id) override;
    void OnCloseClick() override;

protected:
    void KeepParams(const GUIParams& p) override { KeepData(p, data); }
};
