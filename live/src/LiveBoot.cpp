#include "live/LiveBoot.h"

#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/offers/OfferProgressionPopup.h"
#include "live/snowball/SnowBallMode.h"

void RegisterLiveScreens() {
    SnowBallMode::Register();
    // Offers of the match flow.
    GUIScreens::RegisterView<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler, "OfferProgressionPopup");
}
