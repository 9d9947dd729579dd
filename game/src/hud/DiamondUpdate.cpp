/*
 * Keeps a text showing the diamond balance. Enabling it writes the stored balance straight away
 * and subscribes to the bus, whose messages then start a count-up based on the record's last
 * addition. With no record the text stays unchanged.
 */
#include "game/hud/DiamondUpdate.h"

#include <string>

#include "BalanceLabel.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "game/hud/Existing.h"

namespace {
using user_record::Record;
}  // namespace

void DiamondUpdate::OnEnable() {
    if (!DiamondText) DiamondText = GetComponent<engine::ui::Text>();
    if (auto* text = DiamondText.Get())
        if (auto* data = Record()) text->SetText(std::to_string(data->DiamondBalance));
    if (auto* bus = Existing<MessageBus>())
        bus->Subscribe(MessageBusType::UpdateDiamondBalance, MessageBus::Listener::Keyed(this, "DiamondUpdate", [this](const Message&) { OnBalance(); }));
}

// Removes the subscription by the same owner and key that OnEnable used; if one of them changes,
// the other place must follow.
void DiamondUpdate::OnDisable() {
    if (MessageBus::IsInstanceValid())
        if (auto* bus = Existing<MessageBus>())
            bus->Unsubscribe(MessageBusType::UpdateDiamondBalance, MessageBus::Listener::Keyed(this, "DiamondUpdate", [](const Message&) {}));
}

void DiamondUpdate::OnBalance() {
    auto* data = Record();
    if (!data) return;
    balance::CountTo(*this, DiamondText, data->DiamondBalance, data->LastDiamondAdd, CountTime, [] {
        auto* d = Record();
        return d ? d->DiamondBalance : 0;
    });
}
