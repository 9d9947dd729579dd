#include "live/LiveBoot.h"

#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/midautumn/EndMidAutumn.h"
#include "live/midautumn/MidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "live/midautumn/WelcomeMidAntumn.h"
#include "live/offers/Luckydraw.h"
#include "live/offers/OfferLegendWeapon.h"
#include "live/offers/OfferProgressionPopup.h"
#include "live/snowball/SnowBallMode.h"
#include "live/xmas/ChristmasEvent.h"
#include "live/xmas/ChrismasTicketPopup.h"
#include "live/xmas/OfferEnergyPopup.h"

void RegisterLiveScreens() {
    SnowBallMode::Register();
    // Offers of the match flow.
    GUIScreens::RegisterView<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler, "OfferProgressionPopup");
    OfferLegendWeapon::Register();
    // The post-match lucky draw.
    GUIScreens::RegisterView<Luckydraw>(GUIName::GUI_LuckydrawHandler, "Luckydraw");
    // The Mid-Autumn pass with its popups, and the older Christmas grid with its offers.
    GUIScreens::RegisterView<MidAutumnEvent>(GUIName::GUI_MidAutumnEventHandler, "MidAutumnEvent");
    GUIScreens::RegisterView<MidAutumnTicketPopup>(GUIName::GUI_MidAutumnTicketPopupHandler, "MidAutumnTicketPopup");
    GUIScreens::RegisterView<WelcomeMidAntumn>(GUIName::GUI_WelcomeMidAntumnHandler, "WelcomeMidAntumn");
    GUIScreens::RegisterView<EndMidAutumn>(GUIName::GUI_EndMidAutumnHandler, "EndMidAutumn");
    GUIScreens::RegisterView<ChristmasEvent>(GUIName::GUI_ChristmasEventHandler, "ChristmasEvent");
    GUIScreens::RegisterView<ChrismasTicketPopup>(GUIName::GUI_ChristmasTicketPopupHandler, "ChrismasTicketPopup");
    GUIScreens::RegisterView<ChrismasHappyPopup>(GUIName::GUI_ChristmasHappyPopupHandler, "ChrismasHappyPopup");
    GUIScreens::RegisterView<OfferEnergyPopup>(GUIName::GUI_OfferEnergyHandler, "OfferEnergyPopup");
}
