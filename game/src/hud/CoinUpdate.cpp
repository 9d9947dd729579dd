/*
 * Keeps a text showing the coin balance. Enabling it writes the current balance at once and
 * subscribes to the bus; each update message then starts a count-up from the record's last
 * addition. Without a record the text is left as it is.
 */
#include "game/hud/CoinUpdate.h"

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

void CoinUpdate::OnEnable() {
    if (!CoinText) CoinText = GetComponent<engine::ui::Text>();
    if (auto* text = CoinText.Get())
        if (auto* data = Record()) text->SetText(std::to_string(data->CoinBalance));
    if (auto* bus = Existing<MessageBus>())
        bus->Subscribe(MessageBusType::UpdateCoinBalance, MessageBus::Listener::Keyed(this, "CoinUpdate", [this](const Message&) { OnBalance(); }));
}

// The listener is matched by owner and key, so the empty callback is enough, but both must equal
// those used in OnEnable.
void CoinUpdate::OnDisable() {
    if (MessageBus::IsInstanceValid())
        if (auto* bus = Existing<MessageBus>())
            bus->Unsubscribe(MessageBusType::UpdateCoinBalance, MessageBus::Listener::Keyed(this, "CoinUpdate", [](const Message&) {}));
}

void CoinUpdate::OnBalance() {
    auto* data = Record();
    if (!data) return;
    balance::CountTo(*this, CoinText, data->CoinBalance, data->LastCoinAdd, CountTime, [] {
        auto* d = Record();
        return d ? d->CoinBalance : 0;
    });
}
