#pragma once
// The older Christmas grid's two offers: the ticket (screen GUI_ChristmasTicketPopupHandler
// 35, "com.kelvane.christmasticket") and the discount pack (GUI_ChristmasHappyPopupHandler 36,
// "com.kelvane.discounthellochristmas"). Buy goes through the store; a bought offer opens
// the grid, and the discount also closes itself and shows its receipt.
#include <optional>
#include <string>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}

class ChrismasTicketPopup : public GUIBase {
public:
    struct Data {};
    static constexpr const char* kProduct = "com.kelvane.christmasticket";

    engine::Ref<engine::ui::Text> PriceText;
    std::optional<Data> mData;

    bool Show(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnCloseClicked(); }
    void OnCloseClicked();
    void OnClickBuy();
    void BindRefs();

protected:
    // The product sold, the popup's screen id and whether a purchase shows the receipt.
    virtual const char* Product() const { return kProduct; }
    virtual int ScreenId() const;
    virtual void OnPurchased(const std::string& productId);
};

class ChrismasHappyPopup : public ChrismasTicketPopup {
public:
    static constexpr const char* kDiscountProduct = "com.kelvane.discounthellochristmas";

protected:
    const char* Product() const override { return kDiscountProduct; }
    int ScreenId() const override;
    void OnPurchased(const std::string& productId) override;
};
