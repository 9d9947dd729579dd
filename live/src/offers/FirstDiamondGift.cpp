/*
 * Grants a fixed diamond gift when its claim button is pressed, then queues the screen to hide.
 * The claimed flag limits each showing to one payout and is cleared on the next show.
 */
#include "live/offers/FirstDiamondGift.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/offers/StoreOffer.h"

void FirstDiamondGift::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* claim = refs.Get<engine::ui::Button>("btnClaim");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    claim->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClaimDiamond));
    LocalizedText::BindAll(*gameObject());
}

bool FirstDiamondGift::Show(const GUIParams& parameters) {
    claimed = false;
    return GUIBase::Show(parameters);
}

void FirstDiamondGift::OnClickClaimDiamond() {
    if (claimed) return;
    // Set before the grant, because the screen goes away through a queue and the button could be
    // pressed again in the meantime.
    claimed = true;
    if (UserDataService* d = store_offer::Service()) {
        d->PlusDiamondBalance(kGift);
        // The new balance is saved first and announced afterwards, so listeners react to a value
        // already handed to storage.
        d->Save(true);
        MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    } else {
        engine::log::Error("FirstDiamondGift::OnClickClaimDiamond:: no player record");
    }
    if (GUIManagerBase* g = store_offer::Gui()) g->HideGUIQueue(GUIName::GUI_FirstDiamondGiftHandler);
}
