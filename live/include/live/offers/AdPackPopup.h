#pragma once
// The pack popups paid with rewarded videos: each video counts toward the pack, the video
// that reaches its AdCount acquires it through the shop manager as a purchase would; the
// popup then closes and the shop opens on its packs tab with the receipt. While up, a popup
// covers an open progression item offer or mini-game offer.
#include <any>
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

// The callbacks a caller may hand a video-count popup.
struct AdPackData {
    PackAction onSuccess;  // the pack was acquired
    PackAction OnFail;     // the store reported a failure
};

class AdPackPopup : public GUIBase {
public:
    // How a member differs from the family.
    struct Traits {
        const char* key = "";
        int screen = 0;
        bool coverOnEndShowing = false;  // cover once the show animation has ended, not in Show
        bool coverMiniGame = true;       // the mini-game offer may be covered too
        bool clearsShowPopup = true;     // closing clears the record's open-offer flag
        bool hasShopButton = true;       // buying closes the covered offer; the shop button exists
    };

    engine::Ref<engine::ui::Text> pricePackText;
    engine::Ref<engine::GameObject> packArt;
    std::optional<AdPackData> data;
    PackAction ActionClose;
    PackAction ActionOpenIAPShop;

    const std::string& Key() const { return key_; }
    const Traits& traits() const { return traits_; }

    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickClose();
    void OnClickPopupShopIAP();
    void OnclickBuy();
    void GetPrice();
    void OnSuccessPurchase(const std::string& productId);
    void OnFailPurchase(const std::string& productId, const std::string& reason);

    void BindRefs();

protected:
    explicit AdPackPopup(Traits traits);
    // Keeps element 0 when it is exactly the member's own Data.
    virtual void KeepParams(const GUIParams& parameters) = 0;
    template <class D>
    void KeepAs(const GUIParams& parameters) {
        if (parameters.empty()) return;
        if (const D* d = std::any_cast<D>(&parameters[0])) data = *d;
        else data.reset();
    }

private:
    void Cover();
    Traits traits_;
    std::string key_;
};

// Members: one pack each, screens 52 to 56 and 59.
#define SKEWERSEA_AD_PACK_POPUP(Name)                                            \
    class Name : public AdPackPopup {                                            \
    public:                                                                      \
        struct Data : AdPackData {};                                             \
        Name();                                                                  \
                                                                                 \
    protected:                                                                   \
        void KeepParams(const GUIParams& p) override { KeepAs<Data>(p); }        \
    };
SKEWERSEA_AD_PACK_POPUP(MightyMarinePopup)
SKEWERSEA_AD_PACK_POPUP(YinYangPopup)
SKEWERSEA_AD_PACK_POPUP(ArmsOfGodPopup)
SKEWERSEA_AD_PACK_POPUP(SnowMiraclePopup)
SKEWERSEA_AD_PACK_POPUP(DeepBeastPopup)
SKEWERSEA_AD_PACK_POPUP(ReviveCharmPopup)
#undef SKEWERSEA_AD_PACK_POPUP

// Screen 44: the first rare pack. Buying sends the player to the shop's packs tab at once and
// the videos run over the shop; its record can also be told of the close.
class TheFirstRarePopup : public GUIBase {
public:
    static constexpr const char* kKey = "com.kelvane.thefirstrare";
    struct Data {
        PackAction onClose;
        PackAction onSuccess;
        PackAction OnFail;
    };

    std::optional<Data> data;
    engine::Ref<engine::ui::Button> btnBuy;
    engine::Ref<engine::ui::Text> PriceText;
    engine::Ref<engine::GameObject> packArt;
    std::string productId;
    PackAction ActionClose;
    PackAction ActionOpenIAPShop;

    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickClose();
    void OnClickOpenShopIAP(int ForceTabOpen);
    void OnClickShop() { OnClickOpenShopIAP(2); }
    void OnClickBtnBuy();
    void GetPrice();
    void OnSuccessPurchase(const std::string& productId);
    void OnFailPurchase(const std::string& productId, const std::string& reason);
    void ResetAction();

    void BindRefs();
};
