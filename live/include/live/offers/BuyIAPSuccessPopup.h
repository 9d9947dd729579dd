#pragma once
// Screen 37, the receipt after something was granted: a bought pack (its art) or one claimed
// reward item (its picture and localised name). It grants nothing; the caller has already
// granted what its Data record names.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "live/offers/OfferCover.h"
#include "meta/shop/BuyIAPSuccessPopupData.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class BuyIAPSuccessPopup : public GUIBase {
public:
    using Data = BuyIAPSuccessPopupData;

    std::optional<Data> data;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::GameObject> TicketItem;
    engine::Ref<engine::GameObject> HappyDiscountItem;
    engine::Ref<engine::ui::Image> ItemShow;
    engine::Ref<engine::GameObject> FrameRectranform;
    engine::Vector2 FrameSizeDelta{900, 640};

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void ShowPackage();
    void ShowItemClaim();
    void OnClickClose();

    void BindRefs();
};
