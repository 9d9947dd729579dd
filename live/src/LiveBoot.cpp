#include "live/LiveBoot.h"

#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/offers/Luckydraw.h"
#include "live/offers/OfferLegendWeapon.h"
#include "live/offers/OfferProgressionPopup.h"
#include "live/snowball/SnowBallMode.h"
#include "live/xmas/XmasEvent.h"

void RegisterLiveScreens() {
    SnowBallMode::Register();
    // Offers of the match flow.
    GUIScreens::RegisterView<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler, "OfferProgressionPopup");
    OfferLegendWeapon::Register();
    // The post-match lucky draw.
    GUIScreens::RegisterView<Luckydraw>(GUIName::GUI_LuckydrawHandler, "Luckydraw");
    // The Christmas pass, its ticket popup and the pass panel's pointer popup (both editions).
    XmasEvent::Register();
}
