#pragma once
// The China edition's newbie pack on the newbie offer's screen (45): one rewarded video buys
// the pack through the store; a native stream ad sits under the offer.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class Button;
class RectTransform;
}  // namespace engine::ui

class QmWellcomeNewbiePopup : public GUIBase {
public:
    engine::Ref<engine::ui::RectTransform> streamAdRect;
    engine::Ref<engine::ui::RectTransform> btnAdBuy;
    engine::Ref<engine::ui::Text> adBuyTxt;
    engine::Ref<engine::GameObject> packArt;
    std::string productId = "com.kelvane.welcomenewbie";

    // Puts this view on screen 45, where the China edition's screens replace the newbie offer.
    static void Register();

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnCloseClick(); }
    void OnBtnAdBuyClick();
    virtual void OnPurchasedSuccess(const std::string& id);
    virtual void OnPurchasedFail(const std::string& id, const std::string& reason);
    void ShowShopIAP();
    void OnCloseClick();

    void BindRefs();

private:
    void SetBuyInteractable(bool on);
};
