/*
 * Runs a two-page popup that lets the player pick one of three blades and starts a game with it.
 * Show opens the first page and, where a host screen has a Play button, lays the popup's own
 * button over it. Play or Next turns to the blade page, and each equip button passes its fixed id
 * to Equip, which closes the popup and calls the game service. BindRefs must have run before Show,
 * since it fills the object references used there.
 */
#include "live/offers/OfferLegendWeapon.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUITransform.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/RefSetters.h"
#include "game/flow/GameService.h"

namespace {
using fw::Gui;

using fw::SetActive;

// The host screen's own Play button, when that screen is shown.
engine::GameObject* HostPlay(int screen) {
    // Null means there is no button to cover: the screen is not showing, has no view or has no
    // child of that name.
    GUIManagerBase* gui = Gui();
    if (!gui || !gui->IsShowed(screen)) return nullptr;
    GUIBase* view = gui->GetGUI<GUIBase>(screen);
    return view ? engine::ui::TemplateRefs::FindByName(view->gameObject(), "btnPlay") : nullptr;
}

}  // namespace

void OfferLegendWeapon::Register() {
    GUIScreens::RegisterView<OfferLegendWeapon>(GUIName::GUI_OfferLegendWeaponHandler, "OfferLegendWeapon");
}

void OfferLegendWeapon::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    mermaid = refs.Find("mermaid");
    chooseBlade = refs.Find("chooseBlade");
    auto* home = refs.Get<engine::ui::Button>("btnPlayHome");
    auto* endGame = refs.Get<engine::ui::Button>("btnPlayEndGame");
    auto* next = refs.Get<engine::ui::Button>("btnNext");
    auto* e1 = refs.Get<engine::ui::Button>("btnEquip1");
    auto* e2 = refs.Get<engine::ui::Button>("btnEquip2");
    auto* e3 = refs.Get<engine::ui::Button>("btnEquip3");
    // Checked before the first pointer from the lookups is used, so a missing button throws here
    // instead of being dereferenced below.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnPlayHome = home->gameObject();
    btnPlayEndGame = endGame->gameObject();
    btnNext = next->gameObject();
    for (engine::ui::Button* b : {home, endGame, next}) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickPlay));
    e1->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip1));
    e2->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip2));
    e3->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickEquip3));
    LocalizedText::BindAll(*gameObject());
}

bool OfferLegendWeapon::Show(const GUIParams& parameters) {
    // Returns to the first page on each opening, since OnClickPlay leaves the blade page active.
    SetActive(mermaid, true);
    SetActive(chooseBlade, false);
    SetActive(btnPlayHome, false);
    SetActive(btnPlayEndGame, false);
    // Swaps the popup's button in for the host's at the same place. It answers false and touches
    // nothing when either one is missing.
    auto cover = [](const engine::Ref<engine::GameObject>& own, engine::GameObject* host) {
        if (!host || !own) return false;
        own->SetActive(true);
        host->SetActive(false);
        GUITransform::PlaceOnto(own->transform(), host->transform());
        return true;
    };
    // The || stops at the first success, so at most one host button is replaced even when both
    // screens are showing.
    const bool covered = cover(btnPlayHome, HostPlay(GUIName::GUI_ChoseFishHandler)) ||
                         cover(btnPlayEndGame, HostPlay(GUIName::GUI_EndGameV2Handler));
    // Over a host's Play the offer's own Play leads on; Next stands in only without one.
    SetActive(btnNext, !covered);
    return GUIBase::Show(parameters);
}

// Shared by the home, end-game and Next buttons, which differ only in where they appear.
void OfferLegendWeapon::OnClickPlay() {
    SetActive(mermaid, false);
    SetActive(chooseBlade, true);
}

// The blade id goes straight to PlayGame together with the player's selected fish; this method
// itself writes nothing to the user record.
void OfferLegendWeapon::Equip(const char* bladeId) {
    if (GUIManagerBase* gui = Gui()) gui->HideGUIQueue(GUIName::GUI_OfferLegendWeaponHandler);
    UserDataService* d = user_record::Service();
    UserData* u = d ? d->UserData() : nullptr;
    GameService* gs = GameService::TryInstance();
    if (!u || !gs) {
        engine::log::Error("OfferLegendWeapon::Equip:: no data service or flow service");
        return;
    }
    gs->PlayGame(u->PlayerName, u->FishIdSelected, bladeId, "relic");
}

void OfferLegendWeapon::OnClickEquip1() { Equip("dragonblade"); }
void OfferLegendWeapon::OnClickEquip2() { Equip("plasma"); }
void OfferLegendWeapon::OnClickEquip3() { Equip("cinder"); }
