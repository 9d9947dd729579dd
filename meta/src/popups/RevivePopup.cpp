/*
 * Offers a revive for a video or for diamonds on top of the shared countdown. Show compares the
 * price with the balance to pick one of the two looks, sets the title and starts the countdown. A
 * video revive is handled by the base class; a diamond revive runs the same revive action, then
 * takes the price, saves and announces the new balance. Paying users get their own rule for when
 * the skip button appears.
 */
#include "meta/popups/RevivePopup.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "framework/events/MessageBus.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"
#include "meta/popups/TextFormat.h"

namespace {
using user_record::User;

bool IsPayUser() {
    UserData* u = User();
    return u && u->isPayUser;
}

int DiamondBalance() {
    UserData* u = User();
    return u ? u->DiamondBalance : 0;
}
}  // namespace

void RevivePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* reviveDiamond = refs.Get<engine::ui::Button>("btnReviveDiamond");
    txtSkip = refs.Get<engine::ui::Text>("txtSkip");
    ReviveText = refs.Get<engine::ui::Text>("txtTitle");
    diamondForReviveText = refs.Get<engine::ui::Text>("txtDiamondPrice");
    // Runs refs.Check() on the shared refs, so the lookups above must come before it and
    // reviveDiamond can be used after it.
    BindCountdown(refs);
    reviveDiamond->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickReviveForPayUser));
    // State on: the video revive look; off: the diamond revive look.
    auto* sw = gameObject()->AddComponent<engine::ui::VisualStateSwitcher>();
    sw->onLooks.push_back({reviveDiamond->gameObject(), false, {}, {}, {}});
    sw->offLooks.push_back({reviveDiamond->gameObject(), true, {}, {}, {}});
    vs = sw;
    LocalizedText::BindAll(*gameObject());
}

int RevivePopup::ScreenId() const { return GUIName::GUI_ReviveHandler; }

bool RevivePopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    // The previous showing may have hidden the video button and revealed skip, so both are put
    // back.
    PopupKit::SetActive(btnRevive, true);
    PopupKit::SetActive(btnSkip, false);

    diamondForRevive = data ? data->DiamondPrice : 0;
    if (engine::ui::Text* t = diamondForReviveText.Get())
        SetLocalizedText(*t, "ID_GUI_REVIVE_DIAMOND", {std::to_string(diamondForRevive)});
    // A price of 0 means no diamond offer. At price 10, a balance of 25 shows only the diamond
    // button, while a balance of 4 leaves only the video.
    const bool diamondOnly = diamondForRevive != 0 && DiamondBalance() >= diamondForRevive;
    if (auto* sw = vs.Get()) sw->SetState(!diamondOnly);
    if (diamondOnly) PopupKit::SetActive(btnRevive, false);

    if (engine::ui::Text* t = ReviveText.Get()) {
        const int left = data ? data->NumberOfReviveLeft : 0;
        // The number of revives left is added to the title only when it is above 0.
        if (left > 0) SetLocalizedText(*t, "ID_GUI_REVIVE", {}, "{0} x{1}", {std::to_string(left)});
        else SetLocalizedText(*t, "ID_GUI_REVIVE", {});
    }

    // Comes after the price and the buttons are set, because the countdown steps read both in
    // UpdateSkipButton.
    BeginCountdown();
    return GUIBase::Show(parameters);
}

void RevivePopup::UpdateSkipButton() {
    if (!IsPayUser()) {
        ReviveCountdown::UpdateSkipButton();
        return;
    }
    engine::GameObject* skip = btnSkip.Get();
    if (!skip || skip->activeSelf()) return;
    const int balance = DiamondBalance();
    // A paying user who cannot afford the price may skip from the first step; one who can has to
    // wait until CountdownSkip has passed. At price 10, a balance of 4 shows the button at once
    // and 25 shows it after the delay.
    if ((curCountdown > CountdownSkip && balance >= diamondForRevive) || balance < diamondForRevive) {
        skip->SetActive(true);
        UserDataService* d = user_record::Service();
        const std::string mapId = d ? d->GetMapIdSelected() : std::string();
        // The label is replaced on every map but "endless", and also when no service gives a map
        // id.
        if (mapId != "endless")
            if (engine::ui::Text* t = txtSkip.Get()) SetLocalizedText(*t, "ID_GUI_MINIGAME_SKIP", {});
    }
}

void RevivePopup::OnClickReviveForPayUser() {
    // The balance is checked in the spend: a press the button's look let through buys nothing.
    if (DiamondBalance() < diamondForRevive) {
        engine::log::Warn("RevivePopup: {} diamonds needed, {} owned; no revive", diamondForRevive, DiamondBalance());
        return;
    }
    // Stopped first, so the time cannot run out and skip while the revive is being carried out.
    PauseCountdown();
    RunRevive();
    if (UserDataService* d = user_record::Service()) {
        d->MinusDiamondBalance(diamondForRevive);
        d->Save(true);
    }
    // Sent after the deduction, so listeners that read the balance get the new value.
    if (MessageBus::TryInstance()) MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(ScreenId());
}
