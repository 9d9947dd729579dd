/*
 * Fills a new configuration with its built-in values: the active packs, the tutorial fish and the
 * open-ad settings.
 */
#include "data/config/FirebaseConfig.h"

FirebaseConfig::FirebaseConfig() {
    // The table is static and shared, while each configuration object builds its own strings from
    // it.
    static const char* const kActivePacks[] = {
        "noads", "welcomenewbie", "welcomenewbiediscount", "thefirstrare", "newlegendary", "yinyangofthesea",
        "mightymarine", "elemental", "elementalrare", "1000gold", "offer1000gold", "2000gold", "5000gold",
        "origin2000gold", "origin5000gold", "megapack", "festive", "gentman", "offerboosterpack", "instantitem",
        "sharkjiraofferorigin", "sharkjiraofferdiscount", "musclefishminigame", "demonblademinigame",
        "rivenblademinigame", "mjolnirblademinigame", "plasmablademinigame", "dragonbladeorigin",
        "dragonbladediscount", "diamondsmall", "diamondmedium", "diamondultra", "enginesword", "cinderblade",
        "enchantedblade", "frostbiteblade", "moonsickleblade", "christmasticket", "discountxmasticket",
        "superxmasticket", "snowqueenfish", "snowglobefish"};
    // The table holds only the last part of each id and the common prefix is added here, so a new
    // pack is entered without the prefix. The order of the table becomes the order of
    // ListIAPActive.
    for (const char* key : kActivePacks) ListIAPActive.push_back(std::string("com.kelvane.") + key);
    // The fish of the three scripted tutorial matches.
    sessionTutorial.FishId = {"sharky", "swordy", "puffer"};
    AppId = "skewersea.local";
    // One switch covers both platforms, while the ad id is set for each.
    GoogleMobileAdsData.EnableOpenAds = true;
    GoogleMobileAdsData.AndroidOpenAdsId = "open-ads-android-local";
    GoogleMobileAdsData.iOSOpenAdsId = "open-ads-ios-local";
    GoogleMobileAdsData.OpenAdsCapingTime = 30;
}
