#include "live/LiveBoot.h"

#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/offers/Luckydraw.h"
#include "live/offers/OfferLegendWeapon.h"
#include "live/offers/OfferProgressionPopup.h"
#include "live/offers/PopupManager.h"
#include "live/offers/QmWelfarePopup.h"
#include "live/offers/ReviveCharmTrial.h"
#include "live/offers/Timeout.h"
#include "live/offers/TryAndOffer.h"
#include "live/snowball/SnowBallMode.h"

void RegisterLiveScreens() {
    SnowBallMode::Register();
    // Offers of the match flow.
    GUIScreens::RegisterView<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler, "OfferProgressionPopup");
    OfferLegendWeapon::Register();
    // The post-match lucky draw.
    GUIScreens::RegisterView<Luckydraw>(GUIName::GUI_LuckydrawHandler, "Luckydraw");
    // The offer schedule, the welfare popup, the revive countdown and the trial offers.
    RegisterPopupManager();
    GUIScreens::RegisterView<QmWelfarePopup>(GUIName::GUI_QmWelfarePopupHandle, "QmWelfarePopup");
    GUIScreens::RegisterView<Timeout>(GUIName::GUI_TimeoutHandler, "Timeout");
    GUIScreens::RegisterView<ReviveCharmTrial>(GUIName::GUI_ReviveCharmTrialHandler, "ReviveCharmTrial");
    GUIScreens::RegisterView<TryAndOffer>(GUIName::GUI_TryAndOfferHandler, "TryAndOffer");
}
