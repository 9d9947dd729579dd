#include "live/LiveBoot.h"

#include "live/offers/OfferLegendWeapon.h"
#include "live/snowball/SnowBallMode.h"

void RegisterLiveScreens() {
    SnowBallMode::Register();
    OfferLegendWeapon::Register();
}
