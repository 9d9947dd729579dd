#pragma once
// GUI_BuyIAPSuccessPopupHandler's parameter record (element 0): a bought pack, or one claimed
// reward item, that the caller has already granted; onClose runs when the receipt closes.
#include <functional>
#include <string>

#include "data/config/CatalogueEnums.h"

struct BuyIAPSuccessPopupData {
    bool isClaimItem = false;
    bool isClaimIAPPackage = false;
    std::string productIAP_ID;
    std::string itemID;
    int luckydrawMultiple = 0;
    ItemType itemType = ItemType::None;
    std::function<void()> onClose;
};
