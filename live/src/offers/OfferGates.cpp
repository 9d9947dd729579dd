/*
 * Decides when the pack offers may appear and opens them. The predicates combine pack ownership,
 * the progression step, the screens now showing and day counters, and change nothing. The Show
 * methods ask their predicate first; three of them also mark the user record so that the same
 * offer does not come up again at once.
 */
#include "live/offers/OfferGates.h"

#include <algorithm>
#include <cmath>

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/flow/GameService.h"
#include "meta/popups/MermaidMessage.h"
#include "meta/popups/PopupKit.h"

namespace {
using user_record::Data;
using user_record::User;
// A missing user counts as step 0, which matches none of the popup steps but still satisfies the
// newbie button's Step() < 7.
int Step() {
    const UserData* u = User();
    return u ? u->CurrentIndexProgression : 0;
}
bool Showing(int id) {
    GUIManagerBase* gui = fw::Gui();
    return gui && gui->IsShowed(id);
}
// Floor of a fractional day counter, in single precision.
float DayNumber(float days) { return std::floor(days); }

// Purchases that CheckIAPPurchared tolerates; Pack adds the prefix before comparing.
const char* const kCoinPacks[] = {"5000gold", "2000gold", "1000gold", "offer1000gold"};
}  // namespace

std::string OfferGates::Pack(const std::string& sku) { return "com.kelvane." + sku; }

// Missing data counts as not owned, so callers need another condition if they must stay closed
// without a user.
bool OfferGates::Owned(const std::string& sku) {
    UserDataService* d = Data();
    return d && d->UserData() && d->CheckPackagePurchared(Pack(sku));
}

bool OfferGates::IsNotShowTutorial() {
    return !Showing(GUIName::GUI_MapOceanHandler) && !Showing(GUIName::GUI_EndlessTutorialHandler);
}

bool OfferGates::IsCanShowNewbiePopup() {
    return IsNotShowTutorial() && !Owned("welcomenewbie") && !Owned("welcomenewbiediscount") && Step() == 1;
}

// True when the purchases hold nothing but the listed coin packs. An empty list passes, as does a
// missing user; a single other id fails it.
bool OfferGates::CheckIAPPurchared() {
    const UserData* u = User();
    if (!u) return true;
    return std::all_of(u->listIAPPurchared.begin(), u->listIAPPurchared.end(), [](const std::string& id) {
        return std::any_of(std::begin(kCoinPacks), std::end(kCoinPacks),
                           [&id](const char* sku) { return id == Pack(sku); });
    });
}

bool OfferGates::IsCanShowLegendPack() {
    const UserData* u = User();
    if (!u || Owned("newlegendary") || !IsNotShowTutorial()) return false;
    const int step = u->CurrentIndexProgression;
    // Step 24 passes outright. A later one, say 30, passes only once a combo win has ended and no
    // new one has started.
    const bool atStep = step == 24 || (step >= 24 && u->isEndCombowin && !u->isStartComboWin);
    return atStep && CheckIAPPurchared();
}

bool OfferGates::IsCanShowMegaPack() {
    const int step = Step();
    return (step == 9 || step == 20) && !Owned("megapack");
}

// True from step 9 on: 8 + 1 > 9 fails, 9 + 1 > 9 holds.
bool OfferGates::IsCanShowMegaButton() { return !Owned("megapack") && Step() + 1 > 9; }

bool OfferGates::IsCanShowNewbieButton() {
    GameService* gs = GameService::TryInstance();
    const int tutorial = gs ? gs->TutorialSession() : 0;
    return !Owned("welcomenewbie") && !Owned("welcomenewbiediscount") && tutorial <= 0 && Step() < 7;
}

bool OfferGates::IsCanShowRareElement() {
    const int step = Step();
    return (step == 2 || step == 23) && IsNotShowTutorial() && !Owned("elementalrare");
}

bool OfferGates::IsCanShowLegendElement() {
    const int step = Step();
    return (step == 4 || step == 25) && IsNotShowTutorial() && !Owned("elemental");
}

bool OfferGates::IsNewDay() {
    UserDataService* d = Data();
    const UserData* u = User();
    // The comparison is strict on whole days: with nextDay 3, a count of 3.9 floors to 3 and
    // fails, while 4.0 passes.
    return u && u->nextDay < DayNumber(d->DayUserPlayed());
}

bool OfferGates::Is3DayFromShowed() {
    UserDataService* d = Data();
    // Only full days count, so 2.9 floors to 2 and is refused.
    return d && d->UserData() && DayNumber(d->DayShowNewbieOffer()) >= 3 && IsNewDay();
}

void OfferGates::ShowLegendPack() {
    UserData* u = User();
    if (!u || !IsCanShowLegendPack() || u->isShowNewLegend) return;
    PopupKit::ShowScreen(GUIName::GUI_OfferLengendPackHandler);
    u->isShowNewLegend = true;
}

void OfferGates::ShowMegaPack() {
    UserDataService* d = Data();
    UserData* u = User();
    if (!u || !IsCanShowMegaPack()) return;
    const float day = DayNumber(d->DayUserPlayed());
    if (!(u->dayShowMegaPack < day)) return;
    // Storing day + 1 against the strict test above spaces the popup out: shown on day 5 it stores
    // 6, so days 5 and 6 are refused and day 7 passes.
    u->dayShowMegaPack = day + 1;
    d->Save(true);
    if (GUIManagerBase* gui = fw::Gui()) gui->ShowGUIQueue(GUIName::GUI_MegaPopupHandler);
}

void OfferGates::ShowMermaidMessage() {
    UserDataService* d = Data();
    UserData* u = User();
    // The flag makes this a one-time message, even while the newbie conditions go on holding.
    if (!u || !IsCanShowNewbiePopup() || u->isShowOfferNewbie) return;
    if (GUIManagerBase* gui = fw::Gui())
        gui->ShowGUI(GUIName::GUI_MermaidMessageHandler, {MermaidMessage::Data{"wellcomnewbie"}});
    u->isShowOfferNewbie = true;
    d->Save(true);
}

void OfferGates::ShowRareElementalPack() {
    if (IsCanShowRareElement()) PopupKit::ShowScreen(GUIName::GUI_RareElementalPopupHandler);
}

void OfferGates::ShowLegendElementalPack() {
    if (IsCanShowLegendElement()) PopupKit::ShowScreen(GUIName::GUI_LegendElementalPopupHandler);
}
