/*
 * Draws one seat of the waiting room: name, fish colour, host or ready mark, and kick button. Init
 * stores the player and calls RefreshPlayerData, which draws either an empty seat or the player.
 * Whether the seat belongs to the host comes from the room's master actor number, while the kick
 * button depends on whether the local player is the host.
 */
#include "online/screens/PlayerInRoom.h"

#include <stdexcept>

#include "OnlineUi.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/services/LocalizedText.h"
#include "online/net/MultiplayerManager.h"

namespace {
// Room properties come from other players, so a missing key or a value that is not a boolean reads
// as not ready.
bool ReadyOf(const online::RoomPlayer& p) {
    // Without an object the iterator is already the end, so the test below covers both cases.
    auto it = p.properties.is_object() ? p.properties.find(ServerCallback::HashtableReadyStatus) : p.properties.end();
    return it != p.properties.end() && it->is_boolean() && it->get<bool>();
}
std::string FishOf(const online::RoomPlayer& p) {
    auto it = p.properties.is_object() ? p.properties.find(ServerCallback::HashtableFishID) : p.properties.end();
    return it != p.properties.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void PlayerInRoom::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    PlayerName = refs.Get<engine::ui::Text>("PlayerName");
    ReadyToggle = refs.Get<engine::ui::Toggle>("ReadyToggle");
    ReadyHost = refs.Find("ReadyHost");
    ReadyNull = refs.Find("ReadyNull");
    auto* kick = refs.Get<engine::ui::Button>("KickBtn");
    ImgFish = refs.Get<engine::ui::Image>("ImgFish");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    KickBtn = kick->gameObject();
    kick->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnKickClick));
    // The toggle only displays the player's state; it cannot be clicked here.
    ReadyToggle.Get()->SetInteractable(false);
    ReadyToggle.Get()->gameObject()->SetActive(false);
    ReadyHost.Get()->SetActive(false);
    LocalizedText::BindAll(*gameObject());
}

// Takes the colour from the '#' onwards in the asset's Img text: "body#FF8800" gives "#FF8800".
// Without a '#' the result is white; without a config or a matching asset there is no colour, and
// callers keep the one they have.
std::optional<engine::Color> PlayerInRoom::FishColor(const std::string& fishId) {
    auto* cfg = GameConfigManager::TryInstance();
    const FishAsset* art = cfg ? cfg->FishAssetsConfig.FindFishAssetById(fishId) : nullptr;
    if (!art) return std::nullopt;
    std::size_t hash = art->Img.find('#');
    if (hash == std::string::npos) return engine::Color::White();
    return engine::Color::FromHex(art->Img.substr(hash).c_str());
}

// Keeps its own copy, so the pointer need only be valid during the call. Null empties the seat.
void PlayerInRoom::Init(const online::RoomPlayer* player) {
    if (player)
        PlayerData = *player;
    else
        PlayerData.reset();
    RefreshPlayerData();
}

void PlayerInRoom::RefreshPlayerData() {
    auto show = [](const engine::Ref<engine::GameObject>& r, bool on) {
        if (auto* go = r.Get()) go->SetActive(on);
    };
    if (!PlayerData) {
        show(ReadyNull, true);
        show(KickBtn, false);
        online::ui::SetPlain(PlayerName.Get(), "....");
        if (auto* img = ImgFish.Get()) img->color = ImgDefault;
        CurrentFishData.clear();
        return;
    }
    show(ReadyNull, false);
    // Peer names are shown as they are: plain text, never read as markup.
    online::ui::SetPlain(PlayerName.Get(), online::ui::SafeName(PlayerData->nickName));
    std::string fish = FishOf(*PlayerData);
    if (auto c = FishColor(fish)) {
        if (auto* img = ImgFish.Get()) img->color = *c;
        CurrentFishData = fish;
    }
    auto* m = MultiplayerManager::TryInstance();
    ServerCallback* s = m ? m->Server.Get() : nullptr;
    // Without a server link nobody is treated as host, and the seat is drawn as a normal player.
    bool isMaster = s && PlayerData->actorNumber == s->Link().MasterClientActorNumber();
    if (isMaster) {
        if (auto* t = ReadyToggle.Get()) t->gameObject()->SetActive(false);
        show(KickBtn, false);
        show(ReadyHost, true);
    } else {
        if (auto* t = ReadyToggle.Get()) {
            t->gameObject()->SetActive(true);
            // Set without notifying, because this mirrors the player's state and is not a click.
            t->SetIsOnWithoutNotify(ReadyOf(*PlayerData));
        }
        show(ReadyHost, false);
        show(KickBtn, m && m->IsRoomMaster());
    }
}

void PlayerInRoom::OnKickClick() {
    auto* m = MultiplayerManager::TryInstance();
    // The host can change between the last refresh and the click, so the role is checked again.
    if (!m || !PlayerData || !m->IsRoomMaster()) return;
    // Sent to everyone with the kicked player's userId as the only element, so receivers can tell
    // whom it concerns.
    m->RaiseEventWithContent(MultiplayerManager::HostForceLeaveEventCode, engine::Json::array({PlayerData->userId}),
                             online::ReceiverGroup::All);
}
