/*
 * Puts an open offer out of sight while something else is shown, and gives the caller the means to
 * bring it back or close it. CoverOpenOffer deactivates the offer it finds and fills two actions,
 * one restoring the object and one closing the offer properly. The actions are built with
 * AddPackAction, so callers can chain more steps onto them, and RunPackAction runs the result.
 */
#include "live/offers/OfferCover.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "live/offers/OfferProgressionPopup.h"

// Appends in calling order: adding a, b and c to an empty action runs a, then b, then c. An empty
// addition changes nothing.
void AddPackAction(PackAction& to, PackAction more) {
    if (!more) return;
    if (!to) {
        to = std::move(more);
        return;
    }
    // Both captures are moved into the closure before it is assigned, so the old content of to
    // survives being replaced.
    to = [first = std::move(to), second = std::move(more)] {
        first();
        second();
    };
}

void RunPackAction(const PackAction& action) {
    if (action) action();
}

bool CoverOpenOffer(PackAction& actionClose, PackAction& actionOpenIAPShop, bool miniGameToo) {
    // Reset before the first return, so a false result leaves both actions empty and no stale one
    // can run.
    actionClose = nullptr;
    actionOpenIAPShop = nullptr;
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (!gui) return false;
    GUIBase* offer = nullptr;
    PackAction closeOffer;
    if (gui->IsShowed(GUIName::GUI_OfferProgressionHandler)) {
        auto* progression = gui->GetGUI<OfferProgressionPopup>(GUIName::GUI_OfferProgressionHandler);
        offer = progression;
        // The action may run after the popup is gone, so it holds a Ref and tests it at that time.
        engine::Ref<OfferProgressionPopup> ref = progression;
        closeOffer = [ref] {
            if (OfferProgressionPopup* p = ref.Get()) p->OnClickClose();
        };
    } else if (miniGameToo && gui->IsShowed(GUIName::GUI_OfferPlayMiniGameHandler)) {
        offer = gui->GetGUI<GUIBase>(GUIName::GUI_OfferPlayMiniGameHandler);
        closeOffer = [] {
            if (GUIManagerBase* g = GUIManagerBase::instance()) g->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
        };
    }
    if (!offer) return false;
    engine::Ref<engine::GameObject> object = offer->gameObject();
    object->SetActive(false);
    AddPackAction(actionClose, [object] {
        if (engine::GameObject* o = object.Get()) o->SetActive(true);
    });
    // For the progression popup this goes through OnClickClose, so its ActionClose still runs.
    AddPackAction(actionOpenIAPShop, std::move(closeOffer));
    return true;
}
