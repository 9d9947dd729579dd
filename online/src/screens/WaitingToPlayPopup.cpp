/*
 * Shows who is about to enter the match, with one slot for each room player and each filler bot.
 * Show registers for player list updates, feeds the current list through the same handler and then
 * adds the bots. Each slot runs its own countdown to reveal its name, while Update here only
 * animates the title. Hide removes the listener and all slots.
 */
#include "online/screens/WaitingToPlayPopup.h"

#include <stdexcept>

#include "online/screens/MatchingTitle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdsManager.h"
#include "online/net/MultiplayerManager.h"
#include "online/screens/RandomPlayerChild.h"

namespace {
using PlayerList = std::vector<online::RoomPlayer>;
}

void WaitingToPlayPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    TitleText = refs.Get<engine::ui::Text>("TitleText");
    PlayerParent = refs.Find("PlayerParent");
    if (!refs.Check()) throw std::runtime_error(refs.error());
}

RandomPlayerChild* WaitingToPlayPopup::Slot(const std::string& key) const {
    for (const auto& [k, ref] : ListPlayerLoading)
        if (k == key) return ref.Get();
    return nullptr;
}

RandomPlayerChild* WaitingToPlayPopup::MakeSlot(const std::string& key) {
    RandomPlayerChild* slot = RandomPlayerChild::Make(PlayerParent.Get());
    // A failed slot is not recorded, so the next list update tries to make it again.
    if (slot) ListPlayerLoading.emplace_back(key, slot);
    return slot;
}

bool WaitingToPlayPopup::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    if (auto* m = MultiplayerManager::TryInstance()) {
        m->SetPlayerListener(ENGINE_DELEGATE(void(const PlayerList&), this, OnListPlayerInRoomUpdate));
        ServerCallback* s = m->Server.Get();
        // The handler is called by hand for the players already present; outside a room it gets an
        // empty list and makes no slots.
        OnListPlayerInRoomUpdate(s && s->Link().InRoom() ? s->Link().Players() : PlayerList{});
    }
    if (data) AddBotAsFillter(data->ListBot);
    return GUIBase::Show(parameter);
}

void WaitingToPlayPopup::Hide(const GUIParams& parameter) {
    if (auto* m = MultiplayerManager::TryInstance())
        m->RemovePlayerListener(ENGINE_DELEGATE(void(const PlayerList&), this, OnListPlayerInRoomUpdate));
    for (auto& [k, ref] : ListPlayerLoading)
        if (RandomPlayerChild* slot = ref.Get()) engine::Destroy(slot->gameObject());
    // The list must be empty before the next Show, because AddBotAsFillter adds slots without
    // looking for existing ones.
    ListPlayerLoading.clear();
    GUIBase::Hide(parameter);
}

void WaitingToPlayPopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    if (auto* ads = AdsManager::TryInstance()) ads->ShowBannerAds();
}

// Slots are found by user id, so a known player is updated in place. A player who drops out of the
// list keeps the slot until Hide.
void WaitingToPlayPopup::OnListPlayerInRoomUpdate(const PlayerList& players) {
    for (const online::RoomPlayer& p : players) {
        RandomPlayerChild* slot = Slot(p.userId);
        if (!slot) slot = MakeSlot(p.userId);
        if (!slot) continue;
        bool loaded = false;
        std::string country;
        // Properties may be absent or of another type, so each is checked before reading; the
        // defaults are not loaded and no country.
        if (p.properties.is_object()) {
            auto f = p.properties.find(ServerCallback::HashtableFinishLoading);
            if (f != p.properties.end() && f->is_boolean()) loaded = f->get<bool>();
            auto c = p.properties.find(ServerCallback::HashtableCountryCode);
            if (c != p.properties.end() && c->is_string()) country = c->get<std::string>();
        }
        engine::log::Info("OnListPlayerInRoomUpdate Update {} : isFinishLoading = {}", p.userId, loaded);
        // A loaded player's name appears after about 0.1 seconds. Others wait up to 100 seconds,
        // unless a later update reports them loaded and restarts the slot with the short time.
        slot->Init(country, p.nickName, loaded ? 0.1f : 100.0f, nullptr);
    }
}

void WaitingToPlayPopup::AddBotAsFillter(const std::vector<NameInfo>& names) {
    for (const NameInfo& n : names) {
        RandomPlayerChild* slot = MakeSlot("bot-" + n.Name);
        if (!slot) continue;
        engine::log::Info("OnListPlayerInRoomUpdate Update bot-{} : isFinishLoading = ", n.Name);
        // Bots have no loading state to report, so a random delay of 0.25 to 1.5 seconds spreads
        // out their reveals.
        slot->Init(n.Country, n.Name, engine::Random::Global().Range(0.25f, 1.5f), nullptr);
    }
}

void WaitingToPlayPopup::Update() {
    GUIBase::Update();
    online::ui::StepMatchingTitle(currentTime, engine::Time::deltaTime(), TitleText.Get());
}
