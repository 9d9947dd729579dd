#pragma once
// Parameters of the purchase receipt (GUI_BuyIAPSuccessPopupHandler 37): a claimed item or a
// bought pack, and the action run when it closes. The receipt's view names it as its Data.
#include <functional>
#include <string>

#include "data/config/CatalogueEnums.h"

struct BuyIAPSuccessPopupData {
    bool isClaimItem = false;
    bool isClaimIAPPackage = false;
    std::string productIAP_ID;
    std::string itemID;
    int luckydrawMultiple = 0;
    ::ItemType itemType = ::ItemType::None;
    std::function<void()> onClose;
};
