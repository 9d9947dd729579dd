/*
 * Ties the GUIName ids of the live screens to the classes behind them, all from one function. Most
 * ids go through RegisterView with a class and a name string, while two ids take a pair of classes
 * joined by ByEdition. SnowBallMode, OfferLegendWeapon and XmasEvent bring their own Register, so
 * the ids they take are set in those classes and not here. Two calls do more than bind a screen:
 * RegisterPopupManager covers the offer schedule, and RegisterXmasResultRules subscribes to
 * MatchResult::Posted, so a match result reaches the pass without its screen being opened.
 */
#include "live/LiveBoot.h"

#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/Edition.h"
#include "live/midautumn/EndMidAutumn.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "live/midautumn/WelcomeMidAntumn.h"
#include "live/offers/AdPackPopup.h"
#include "live/offers/BuyIAPSuccessPopup.h"
#include "live/offers/CoinPackOffer.h"
#include "live/offers/DiamondPackOffer.h"
#include "live/offers/FirstDiamondGift.h"
#include "live/offers/IAPNoAdsBonusPopup.h"
#include "live/offers/Luckydraw.h"
#include "live/offers/NoAdsOffer.h"
#include "live/offers/OfferLegendWeapon.h"
#include "live/offers/OfferProgressionPopup.h"
#include "live/offers/PopupManager.h"
#include "live/offers/ProductPackPopup.h"
#include "live/offers/QmDiamondPackOffer.h"
#include "live/offers/QmWelfarePopup.h"
#include "live/offers/QmWellcomeNewbiePopup.h"
#include "live/offers/ReviveCharmTrial.h"
#include "live/offers/SharkjiraOffer.h"
#include "live/offers/Timeout.h"
#include "live/offers/TryAndOffer.h"
#include "live/offers/WellcomeNewbiePopup.h"
#include "live/snowball/SnowBallMode.h"
#include "live/xmas/ChrismasTicketPopup.h"
#include "live/xmas/ChristmasEvent.h"
#include "live/xmas/OfferEnergyPopup.h"
#include "live/xmas/XmasEvent.h"
#include "live/xmas/XmasResultRules.h"

// A new screen needs its header included above and one line here that pairs its GUIName id with
// its class. The compiler checks that the id and the class exist, but not that they belong
// together, so a line copied for a new screen must have its id, class and name string all changed.
void RegisterLiveScreens() {
    SnowBallMode::Register();
    // Offers of the match flow.
    GUIScreens::RegisterView<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler, "OfferProgressionPopup");
    // Called without an id because the class does its own registration; a search for its GUIName
    // id has to start in OfferLegendWeapon.
    OfferLegendWeapon::Register();
    // The post-match lucky draw.
    GUIScreens::RegisterView<Luckydraw>(GUIName::GUI_LuckydrawHandler, "Luckydraw");
    // The Mid-Autumn pass with its popups, and the older Christmas grid with its offers.
    GUIScreens::RegisterView<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler, "MidAutumnEvent");
    GUIScreens::RegisterView<MidAutumnTicketPopup>(GUIName::GUI_MidAutumnTicketPopupHandler, "MidAutumnTicketPopup");
    // The spelling "Antumn" is shared by the class, its header, the id and the string, so a search
    // for "MidAutumn" passes over this line.
    GUIScreens::RegisterView<WelcomeMidAntumn>(GUIName::GUI_WelcomeMidAntumnHandler, "WelcomeMidAntumn");
    // Opening this screen is what gives the end gift: its Show unlocks the items and adds the
    // coins before the gift box can be opened.
    GUIScreens::RegisterView<EndMidAutumn>(GUIName::GUI_EndMidAutumnHandler, "EndMidAutumn");
    GUIScreens::RegisterView<ChristmasEvent>(GUIName::GUI_ChristmasEventHandler, "ChristmasEvent");
    // The class and its string say "Chrismas" while the id says "Christmas"; a search needs both
    // spellings.
    GUIScreens::RegisterView<ChrismasTicketPopup>(GUIName::GUI_ChristmasTicketPopupHandler, "ChrismasTicketPopup");
    // This class has no header of its own name; it comes in with one of the other includes.
    GUIScreens::RegisterView<ChrismasHappyPopup>(GUIName::GUI_ChristmasHappyPopupHandler, "ChrismasHappyPopup");
    GUIScreens::RegisterView<OfferEnergyPopup>(GUIName::GUI_OfferEnergyHandler, "OfferEnergyPopup");
    // Pack offers: earned by videos, sold over the shop, and the receipt.
    GUIScreens::RegisterView<DeepBeastPopup>(GUIName::GUI_DeepBeastPopupHandler, "DeepBeastPopup");
    // The pack classes from DeepBeastPopup to LegendElementalPopup have no headers of their own
    // names either, so look for them in the grouped headers included above.
    GUIScreens::RegisterView<ArmsOfGodPopup>(GUIName::GUI_ArmsOfGodPopupHandler, "ArmsOfGodPopup");
    GUIScreens::RegisterView<SnowMiraclePopup>(GUIName::GUI_SnowMiraclePopupHandler, "SnowMiraclePopup");
    GUIScreens::RegisterView<YinYangPopup>(GUIName::GUI_YinYangPopupHandler, "YinYangPopup");
    GUIScreens::RegisterView<MightyMarinePopup>(GUIName::GUI_MightyMarinePopupHandler, "MightyMarinePopup");
    GUIScreens::RegisterView<ReviveCharmPopup>(GUIName::GUI_ReviveCharmPopupHandler, "ReviveCharmPopup");
    GUIScreens::RegisterView<TheFirstRarePopup>(GUIName::GUI_TheFirstRarePopupHandler, "TheFirstRarePopup");
    // "Lengend" is the spelling in the id, the class and the string alike; OfferLegendWeapon above
    // is a separate class with the usual spelling.
    GUIScreens::RegisterView<OfferLengendPack>(GUIName::GUI_OfferLengendPackHandler, "OfferLengendPack");
    GUIScreens::RegisterView<MegaPopup>(GUIName::GUI_MegaPopupHandler, "MegaPopup");
    GUIScreens::RegisterView<RareElementalPopup>(GUIName::GUI_RareElementalPopupHandler, "RareElementalPopup");
    GUIScreens::RegisterView<LegendElementalPopup>(GUIName::GUI_LegendElementalPopupHandler, "LegendElementalPopup");
    GUIScreens::RegisterView<BuyIAPSuccessPopup>(GUIName::GUI_BuyIAPSuccessPopupHandler, "BuyIAPSuccessPopup");
    // Store offers: newbie pack, coin and diamond packs, no-ads, the shark pack and its trial.
    GUIScreens::Register(GUIName::GUI_WellcomeNewbiePopupHandler,
                         live_edition::ByEdition<WellcomeNewbiePopup, QmWellcomeNewbiePopup>("WellcomeNewbiePopup",
                                                                                             "QmWellcomeNewbiePopup"));
    GUIScreens::RegisterView<CoinPackOffer>(GUIName::GUI_CoinPackOfferHandler, "CoinPackOffer");
    // The China edition sells diamonds for videos on the same screen.
    GUIScreens::Register(GUIName::GUI_DiamondPackOfferHandler,
                         live_edition::ByEdition<DiamondPackOffer, QmDiamondPackOffer>("DiamondPackOffer", "QmDiamondPackOffer"));
    GUIScreens::RegisterView<FirstDiamondGift>(GUIName::GUI_FirstDiamondGiftHandler, "FirstDiamondGift");
    // The two no-ads ids leave out the "Popup" that their class names carry, so the id cannot be
    // built from the class name by rule.
    GUIScreens::RegisterView<IAPNoAdsConfirmPopup>(GUIName::GUI_IAPNoAdsConfirmHandler, "IAPNoAdsConfirmPopup");
    GUIScreens::RegisterView<OnlineOfferPopup>(GUIName::GUI_OnlineOfferPopupHandler, "OnlineOfferPopup");
    GUIScreens::RegisterView<IAPNoAdsBonusPopup>(GUIName::GUI_IAPNoAdsBonusHandler, "IAPNoAdsBonusPopup");
    GUIScreens::RegisterView<SharkjiraOffer>(GUIName::GUI_SharkjiraOfferHandler, "SharkjiraOffer");
    // The offer schedule, the welfare popup, the revive countdown and the trial offers.
    RegisterPopupManager();
    // Registered on every channel: unlike the two ByEdition ids, no edition is checked here. The
    // id also ends in "Handle", not "Handler".
    GUIScreens::RegisterView<QmWelfarePopup>(GUIName::GUI_QmWelfarePopupHandle, "QmWelfarePopup");
    GUIScreens::RegisterView<Timeout>(GUIName::GUI_TimeoutHandler, "Timeout");
    // A separate screen from ReviveCharmPopup above, with its own id; the two are easily mixed up
    // when opening one by name.
    GUIScreens::RegisterView<ReviveCharmTrial>(GUIName::GUI_ReviveCharmTrialHandler, "ReviveCharmTrial");
    GUIScreens::RegisterView<TryAndOffer>(GUIName::GUI_TryAndOfferHandler, "TryAndOffer");
    // The Christmas pass, its ticket popup and the pass panel's pointer popup (both editions).
    XmasEvent::Register();
    // The pass's share of a match result.
    RegisterXmasResultRules();
}
