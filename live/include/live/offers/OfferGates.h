#pragma once
// Whether a pack offer may be shown, from the player's ladder step, owned packs and day
// counters, and the openers that show the offers the gates allow. The gates change nothing.
// A day number is the floor of a fractional day counter of the data service.
#include <string>

class OfferGates {
public:
    // "com.kelvane." + sku
    static std::string Pack(const std::string& sku);
    static bool Owned(const std::string& sku);

    // Neither the ocean map nor the endless tutorial is up.
    static bool IsNotShowTutorial();
    static bool IsCanShowNewbiePopup();
    // No owned pack is other than a coin pack.
    static bool CheckIAPPurchared();
    static bool IsCanShowLegendPack();
    static bool IsCanShowMegaPack();
    static bool IsCanShowMegaButton();
    static bool IsCanShowNewbieButton();
    static bool IsCanShowNewbieButtonEffect() { return false; }
    static bool IsCanShowNewbieDiscountPopup() { return false; }
    static bool IsCanShowRareElement();
    static bool IsCanShowLegendElement();
    // The saved nextDay is below today's day number.
    static bool IsNewDay();
    static bool Is3DayFromShowed();

    static void ShowLegendPack();
    // At most every other day: the day after a showing is stored and must be passed.
    static void ShowMegaPack();
    static void ShowMermaidMessage();
    static void ShowRareElementalPack();
    static void ShowLegendElementalPack();
};
