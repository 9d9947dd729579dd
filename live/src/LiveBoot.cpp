#include "live/LiveBoot.h"

#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/offers/AdPackPopup.h"
#include "live/offers/BuyIAPSuccessPopup.h"
#include "live/offers/Luckydraw.h"
#include "live/offers/OfferLegendWeapon.h"
#include "live/offers/OfferProgressionPopup.h"
#include "live/offers/ProductPackPopup.h"
#include "live/snowball/SnowBallMode.h"

void RegisterLiveScreens() {
    SnowBallMode::Register();
    // Offers of the match flow.
    GUIScreens::RegisterView<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler, "OfferProgressionPopup");
    OfferLegendWeapon::Register();
    // The post-match lucky draw.
    GUIScreens::RegisterView<Luckydraw>(GUIName::GUI_LuckydrawHandler, "Luckydraw");
    // Pack offers: earned by videos, sold over the shop, and the receipt.
    GUIScreens::RegisterView<DeepBeastPopup>(GUIName::GUI_DeepBeastPopupHandler, "DeepBeastPopup");
    GUIScreens::RegisterView<ArmsOfGodPopup>(GUIName::GUI_ArmsOfGodPopupHandler, "ArmsOfGodPopup");
    GUIScreens::RegisterView<SnowMiraclePopup>(GUIName::GUI_SnowMiraclePopupHandler, "SnowMiraclePopup");
    GUIScreens::RegisterView<YinYangPopup>(GUIName::GUI_YinYangPopupHandler, "YinYangPopup");
    GUIScreens::RegisterView<MightyMarinePopup>(GUIName::GUI_MightyMarinePopupHandler, "MightyMarinePopup");
    GUIScreens::RegisterView<ReviveCharmPopup>(GUIName::GUI_ReviveCharmPopupHandler, "ReviveCharmPopup");
    GUIScreens::RegisterView<TheFirstRarePopup>(GUIName::GUI_TheFirstRarePopupHandler, "TheFirstRarePopup");
    GUIScreens::RegisterView<OfferLengendPack>(GUIName::GUI_OfferLengendPackHandler, "OfferLengendPack");
    GUIScreens::RegisterView<MegaPopup>(GUIName::GUI_MegaPopupHandler, "MegaPopup");
    GUIScreens::RegisterView<RareElementalPopup>(GUIName::GUI_RareElementalPopupHandler, "RareElementalPopup");
    GUIScreens::RegisterView<LegendElementalPopup>(GUIName::GUI_LegendElementalPopupHandler, "LegendElementalPopup");
    GUIScreens::RegisterView<BuyIAPSuccessPopup>(GUIName::GUI_BuyIAPSuccessPopupHandler, "BuyIAPSuccessPopup");
}
