/*
 * Gives the rest of the game one entry to the room service: connecting, lobby and room requests,
 * the local player's published data, room events and listeners. Most calls are handed to the
 * ServerCallback component on the same game object, found in Awake; without it they do nothing or
 * return a neutral value. Reconnecting and changing region are coroutines that poll that component
 * until it is ready for requests, and both connect through fixedRegion. Data about players is read
 * from their property tables, with a default wherever a value is missing or has the wrong type.
 */
#include "online/net/MultiplayerManager.h"

#include <algorithm>

#include "OnlineUi.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/ports/MatchPort.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Scene.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocationService.h"
#include "game/flow/GameService.h"
#include "online/RoomAutoplay.h"
#include "online/flow/RoomMatchLaunch.h"
#include "online/net/OnlineWire.h"
#include "online/net/ZentrelRegion.h"

using online::ReceiverGroup;
using online::RoomListing;
using online::RoomPlayer;

namespace {
// A property of a player's table when it has the asked type.
template <class T>
std::optional<T> Prop(const engine::Json& props, const char* key) {
    // A table that is not an object, a missing key and a wrong type all give nullopt, so the
    // caller picks the default and get is not reached with a type it would throw on.
    if (!props.is_object()) return std::nullopt;
    auto it = props.find(key);
    if (it == props.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) return it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) return it->get<std::string>();
    } else {
        if (it->is_number_integer()) {
            auto v = it->get<int64_t>();
            // Read as 64 bits and range-checked before narrowing: 3000000000 gives nullopt instead
            // of wrapping to a negative int.
            if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<T>(v);
        }
    }
    return std::nullopt;
}
}  // namespace

MultiplayerManager* MultiplayerManager::Create() {
    // A repeated call returns the live manager, so a second persistent object is not made beside
    // it.
    if (MultiplayerManager* live = TryInstance()) return live;
    engine::GameObject* go = engine::GameObject::Create("[@MultiplayerManager]");
    engine::DontDestroyOnLoad(go);
    // Added before the manager, whose Awake looks for ServerCallback on the same object.
    go->AddComponent<ServerCallback>();
    auto* manager = go->AddComponent<MultiplayerManager>();
    go->AddComponent<RoomMatchLaunch>();
    // The autoplay component is present only when its settings name a room.
    if (!RoomAutoplay::Current().room.empty()) go->AddComponent<RoomAutoplay>();
    singleton = manager;
    return manager;
}

void MultiplayerManager::Awake() { Server = GetComponent<ServerCallback>(); }

// The port is offered only while the component is enabled; OnDisable takes it back, so the port
// does not keep pointing at a disabled manager.
void MultiplayerManager::OnEnable() { engine::Port<MultiplayerPort>::Provide(this); }

void MultiplayerManager::OnDisable() { engine::Port<MultiplayerPort>::Withdraw(this); }

// ---- connection

bool MultiplayerManager::IsConnected() const {
    const ServerCallback* s = Server.Get();
    return s && s->Link().IsConnected();
}

bool MultiplayerManager::IsConnectToLobby() const {
    const ServerCallback* s = Server.Get();
    // The flag alone is not enough: the link must be up as well.
    return s && s->isConnectToMaster && s->Link().IsConnected();
}

bool MultiplayerManager::IsRoomMaster() const {
    const ServerCallback* s = Server.Get();
    return s && s->Link().IsMasterClient();
}

int MultiplayerManager::GetPing() const {
    const ServerCallback* s = Server.Get();
    // The extra delay from the autoplay settings is added to the measured ping, so 40 ms measured
    // and 100 ms added is reported, and published by SetPlayerInfo, as 140.
    return s ? s->Link().Ping() + RoomAutoplay::Current().addedPingMs : 0;
}

bool MultiplayerManager::IsReadyToJoinLobby() const {
    const ServerCallback* s = Server.Get();
    bool ready = s && s->IsReadyForRequests();
    // The text is for the log only. The result comes from IsReadyForRequests, which can still be
    // false while the log names the connected state.
    const char* state = !s || !s->Link().IsConnected() ? "Disconnected"
                        : s->Link().InRoom()          ? "Joined"
                                                      : "ConnectedToMasterServer";
    engine::log::Info("Current ClientState = {}", state);
    return ready;
}

void MultiplayerManager::ConnectFixedRegion() {
    // Connects to whatever fixedRegion holds, so TryToReconnect and IChangeRegion load the last
    // region into it first; their retries then stay on that region.
    cloudRegion = fixedRegion;
    if (ServerCallback* s = Server.Get()) s->Connect(ZentrelRegion::Endpoint(fixedRegion));
}

void MultiplayerManager::TryToReconnect(std::function<void()> onSuccess, std::function<void()> onFail,
                                        float timeout) {
    ServerCallback* s = Server.Get();
    // With no ServerCallback there is nothing to wait for, so the failure is reported at once.
    if (!s) {
        if (onFail) onFail();
        return;
    }
    // There is one pair of callbacks on ServerCallback. A newer call replaces the pair, and the
    // earlier caller then hears neither success nor failure.
    s->OnFinishReconnect = std::move(onSuccess);
    s->OnFinishReconnectFail = std::move(onFail);
    fixedRegion = ZentrelRegion::LastRegion();
    engine::log::Error("TryToReconnect ====>>. ");
    // The older wait must stop before the new one starts: it reads the same callbacks, so its
    // earlier timeout would end the new attempt and call the new onFail.
    StopCoroutine(reconnectWait);
    reconnectWait = StartCoroutine(IWaitForReconnect(timeout));
    if (s->Link().InRoom()) s->Link().LeaveRoom();
    if (s->IsReadyForRequests()) {
        // Already there: the connected path runs at once.
        if (s->OnFinishReconnect) {
            // Moved out and cleared before the call, so it runs once and a reconnect started
            // inside it can store its own callback.
            auto done = std::move(s->OnFinishReconnect);
            s->OnFinishReconnect = nullptr;
            done();
        }
        return;
    }
    ConnectFixedRegion();
}

engine::Routine MultiplayerManager::IWaitForReconnect(float timeout) {
    float elapsed = 0;
    online::ui::ShowLoadingAds();
    bool failed = false;
    // Checks every 0.5 s of real time, so a paused game does not stretch the wait. Readiness is
    // tested before the timeout, so a connection that arrives by the last check still counts.
    while (!(Server.Get() && Server.Get()->IsReadyForRequests())) {
        elapsed += 0.5f;
        auto wait = engine::WaitForSecondsRealtime(0.5f);
        co_await wait;
        ServerCallback* s = Server.Get();
        if (!s) break;
        if (s->IsReadyForRequests()) break;
        // The comparison is strict. With a timeout of 1 the checks see 0.5, 1.0 and 1.5, so the
        // failure comes after about 1.5 s.
        if (elapsed > timeout) {
            failed = true;
            // Both callbacks are cleared and the loading screen is hidden before fail runs,
            // because fail may start another reconnect and nothing here may undo that afterwards.
            auto fail = std::move(s->OnFinishReconnectFail);
            s->OnFinishReconnectFail = nullptr;
            s->OnFinishReconnect = nullptr;
            online::ui::HideLoadingAds();
            if (fail) fail();
            co_return;
        }
        // A refused attempt is tried again while the time lasts (the service may be starting).
        if (!s->Link().IsConnected() && !s->IsConnecting()) ConnectFixedRegion();
    }
    if (!failed) engine::log::Error("Current ClientState = ConnectedToMasterServer");
    // Both callbacks are dropped when the wait ends, so they do not linger for a later connection.
    if (ServerCallback* s = Server.Get()) {
        s->OnFinishReconnectFail = nullptr;
        s->OnFinishReconnect = nullptr;
    }
    online::ui::HideLoadingAds();
}

void MultiplayerManager::TryToChangeRegion(std::function<void()> onDone, std::function<void()> onFail) {
    // Only one region change runs at a time. Starting another stops the first, and the callbacks
    // of the first are not called.
    StopCoroutine(regionChange);
    regionChange = StartCoroutine(IChangeRegion(std::move(onDone), std::move(onFail)));
}

engine::Routine MultiplayerManager::IChangeRegion(std::function<void()> onDone, std::function<void()> onFail) {
    fixedRegion = ZentrelRegion::LastRegion();
    online::ui::ShowLoadingAds();
    // The old link is dropped first and given a second to close before the new region is tried.
    if (ServerCallback* s = Server.Get()) s->Link().Disconnect();
    auto settle = engine::WaitForSecondsRealtime(1);
    co_await settle;
    ConnectFixedRegion();
    for (int poll = 0;; ++poll) {
        ServerCallback* s = Server.Get();
        if (s && s->IsReadyForRequests()) {
            // One more second passes after the service is ready before the caller is told.
            auto more = engine::WaitForSecondsRealtime(1);
            co_await more;
            online::ui::HideLoadingAds();
            if (onDone) onDone();
            co_return;
        }
        online::ui::HideLoadingAds();
        // The limit counts waits, not checks. If it were 10, there would be 11 checks with 10
        // waits of 0.5 s between them, about 5 s in all.
        if (poll >= kRegionPollLimit) {
            engine::log::Error("TryToChangeRegion:: no connection to region \"{}\" after {} polls", fixedRegion, poll);
            // Without an onFail the player sees a warning and onDone still runs, so that the
            // caller can go on. A caller that must tell failure from success has to pass onFail.
            if (onFail) {
                onFail();
            } else {
                online::ui::ShowWarning("ID_GUI_LOBBY_REGION_FAIL");
                if (onDone) onDone();
            }
            co_return;
        }
        auto wait = engine::WaitForSecondsRealtime(0.5f);
        co_await wait;
        if (s && !s->Link().IsConnected() && !s->IsConnecting()) ConnectFixedRegion();
    }
}

bool MultiplayerManager::TryDisconnect() {
    ServerCallback* s = Server.Get();
    if (!s) return false;
    // Read before the disconnect, which would change the answer. The result says whether there was
    // a connection to drop, not whether dropping it worked.
    const bool connected = s->Link().IsConnected() || s->Link().InRoom();
    s->TryDisconnect();
    return connected;
}

// ---- lobby and rooms

void MultiplayerManager::OnClickJoinLobby(engine::Delegate<void()> callback) {
    // The listener is registered before the join is asked for, so the answer cannot come ahead of
    // it.
    ServerCallback* s = Server.Get();
    if (!s) return;
    // One entry per listener: showing the lobby again does not add another.
    s->OnFinishJoinLobby.AddUnique(std::move(callback));
    if (!s->IsReadyForRequests()) {
        // The success callback may run seconds later, so it holds a Ref and checks it then, where
        // a raw pointer could outlive the manager.
        engine::Ref<MultiplayerManager> self(this);
        TryToReconnect(
            [self] {
                if (auto* m = self.Get())
                    if (auto* srv = m->Server.Get()) srv->JoinLobby();
            },
            [] {
                // No service: the message, then out of the lobby to the home screen.
                online::ui::ShowWarning("ID_GUI_LOBBY_CONNECT_FAIL", [] {
                    online::ui::Hide(GUIName::GUI_LobbyHandler);
                    if (auto* launch = RoomMatchLaunch::TryInstance()) launch->CloseWaitingRoom();
                });
            },
            kReconnectTimeout);
    } else {
        s->JoinLobby();
    }
}

void MultiplayerManager::OnClickLeaveLobby() {
    if (ServerCallback* s = Server.Get()) {
        s->ClearEventCache();
        s->LeaveLobby();
    }
}

void MultiplayerManager::ExistLobby() {
    // Differs from OnClickLeaveLobby in that ClearEventCache is not called.
    if (ServerCallback* s = Server.Get()) s->LeaveLobby();
}

namespace {
online::RoomOptions DefaultRoomOptions(int maxPlayers) {
    // Only the seat count is set; the other options keep the defaults of RoomOptions.
    online::RoomOptions o;
    o.maxPlayers = maxPlayers;
    return o;
}
}  // namespace

void MultiplayerManager::OnClickCreateRoom(const std::string& code, RoomRequestResult result) {
    if (ServerCallback* s = Server.Get()) s->CreateRoom(code, DefaultRoomOptions(maxPlayerInRoom), std::move(result));
}

void MultiplayerManager::OnClickJoinOrCreate(const std::string& code, RoomRequestResult result) {
    if (ServerCallback* s = Server.Get())
        s->JoinOrCreateRoom(code, DefaultRoomOptions(maxPlayerInRoom), std::move(result));
}

void MultiplayerManager::OnClickJoinRandomRoom(const std::string&, RoomRequestResult result) {
    // No code is passed on: which room is joined is left to the service.
    if (ServerCallback* s = Server.Get()) s->JoinRandomRoom(std::move(result));
}

void MultiplayerManager::OnClickJoinRoom(const std::string& code, RoomRequestResult result) {
    if (ServerCallback* s = Server.Get()) s->JoinRoom(code, std::move(result));
}

void MultiplayerManager::ExistRoom() {
    if (ServerCallback* s = Server.Get()) s->ExistRoom();
}

void MultiplayerManager::LockCurrentRoom() {
    ServerCallback* s = Server.Get();
    // Only the master may change the room, so the call does nothing for other players.
    if (!s || !s->Link().IsMasterClient()) return;
    // Open and visible are separate settings, so both are switched off: one for joining, the other
    // for being listed.
    s->Link().SetRoomOpen(false);
    s->Link().SetRoomVisible(false);
}

void MultiplayerManager::MoveToGameplay() {
    ServerCallback* s = Server.Get();
    if (!s || !s->Link().IsMasterClient()) return;
    // Everyone, the master included, loads on the service's scene load.
    s->Link().LoadLevel(kMatchScene);
}

// ---- local player and room data

void MultiplayerManager::SetPlayerInfo() {
    ServerCallback* s = Server.Get();
    if (!s) return;
    // Ready is the default only until the player has a stored value. Publishing the info again
    // passes that value back, so a new fish or name does not reset the choice.
    bool ready = true;
    if (const RoomPlayer* me = s->LocalPlayer())
        if (auto r = Prop<bool>(me->properties, ServerCallback::HashtableReadyStatus)) ready = *r;
    engine::log::Error("Set player info");
    // Without user data or a location service these stay empty and are published that way.
    std::string name, fish, blade;
    if (auto* data = UserDataService::TryInstance(); data && data->userData) {
        name = UserData::ShownPlayerName(data->userData->PlayerName);
        fish = data->userData->FishIdSelected;
        blade = data->userData->BladeIdSelected;
    }
    std::string country;
    if (auto* location = LocationService::TryInstance()) country = location->GetCountryCode();
    s->SetPlayerInfo(name, fish, blade, country, ready, GetPing());
}

bool MultiplayerManager::GetPlayerIsReady() const {
    const ServerCallback* s = Server.Get();
    const RoomPlayer* me = s ? s->LocalPlayer() : nullptr;
    if (!me) return false;
    // A player without the property counts as not ready here, while SetPlayerInfo starts from
    // ready when it first publishes.
    return Prop<bool>(me->properties, ServerCallback::HashtableReadyStatus).value_or(false);
}

void MultiplayerManager::SetMyPlayerReady(bool ready) {
    if (ServerCallback* s = Server.Get()) s->SetPlayerReady(ready);
}

void MultiplayerManager::SetFinishLoading() {
    if (ServerCallback* s = Server.Get()) s->SetPlayerFinishLoading();
}

void MultiplayerManager::SetPlayerInGameplay() {
    if (ServerCallback* s = Server.Get()) s->SetPlayerInGameplay();
}

FishBaseMultiplayer MultiplayerManager::GetFishBaseInfo(const RoomPlayer& player) const {
    FishBaseMultiplayer f;
    // Fish, blade and country come from the property table the player published, and a missing one
    // becomes an empty string. Name and id come from the room's own player entry.
    f.FishID = Prop<std::string>(player.properties, ServerCallback::HashtableFishID).value_or("");
    f.BladeID = Prop<std::string>(player.properties, ServerCallback::HashtableBladeID).value_or("");
    f.CountryCode = Prop<std::string>(player.properties, ServerCallback::HashtableCountryCode).value_or("");
    f.PlayerName = player.nickName;
    f.PlayerID = player.userId;
    // A ping outside its range is the peer's error: it counts as unmeasured.
    int ping = Prop<int>(player.properties, ServerCallback::HashtablePlayerPing).value_or(0);
    // Both ends of the range are accepted: 0 and kMaxPingMs pass, while -1 is logged and becomes
    // 0. The rest of the record is kept.
    if (ping < 0 || ping > online::wire::kMaxPingMs) {
        engine::log::Error("GetFishBaseInfo:: refused peer data: the ping {} of {} is out of range", ping, player.userId);
        ping = 0;
    }
    f.pingValue = ping;
    return f;
}

void MultiplayerManager::SetPlayerInfoToSession() {
    GameService* gs = GameService::TryInstance();
    ServerCallback* s = Server.Get();
    if (!gs || !s) return;
    const RoomPlayer* me = s->LocalPlayer();
    // The session takes fish and blade from the published properties, so the match uses what the
    // other players were told. Without a local player both ids become empty, while the session's
    // name keeps its old value.
    engine::Json props = me ? me->properties : engine::Json::object();
    if (me) gs->CurrentSession.PlayerName = me->nickName;
    gs->CurrentSession.FishId = Prop<std::string>(props, ServerCallback::HashtableFishID).value_or("");
    gs->CurrentSession.BladeId = Prop<std::string>(props, ServerCallback::HashtableBladeID).value_or("");
    gs->CurrentSession.MapId = "atlantic";
}

std::vector<NameInfo> MultiplayerManager::GetListPlayerName() const {
    std::vector<NameInfo> out;
    const ServerCallback* s = Server.Get();
    if (!s) return out;
    for (const RoomPlayer& p : s->Link().Players())
        out.push_back({p.nickName, Prop<std::string>(p.properties, ServerCallback::HashtableCountryCode).value_or("")});
    return out;
}

std::vector<NameInfo> MultiplayerManager::GetListBotNameInfo() const {
    const ServerCallback* s = Server.Get();
    int players = s && s->Link().InRoom() ? static_cast<int>(s->Link().Players().size()) : 0;
    // Bots fill the seats the players leave: with 8 seats and 3 players, 5 names are asked for.
    // Outside a room all seats count as free, and max keeps the number from going below zero.
    int seats = std::max(0, static_cast<int>(maxPlayerInRoom) - players);
    auto* cfg = GameConfigManager::TryInstance();
    return cfg ? cfg->BotNameConfig.GetDistinctBotName(seats) : std::vector<NameInfo>{};
}

ServerCallback::RoomStatus MultiplayerManager::GetRoomStatus(const RoomListing& room) {
    int v = Prop<int>(room.properties, ServerCallback::HashtableRoomStatus).value_or(0);
    // Only the value 1 means playing. A missing status, a wrong type or another number counts as
    // idle.
    return v == 1 ? ServerCallback::RoomStatus::Playing : ServerCallback::RoomStatus::Idle;
}

// ---- events

void MultiplayerManager::SetRaiseEventAction(uint8_t code, RoomEventHandler handler) {
    if (ServerCallback* s = Server.Get()) s->SetEvent(code, std::move(handler));
}

void MultiplayerManager::RemoveRaiseEventAction(uint8_t code) {
    if (ServerCallback* s = Server.Get()) s->RemoveEvent(code);
}

void MultiplayerManager::RaiseEventWithContent(uint8_t code, const engine::Json& content, ReceiverGroup group) {
    ServerCallback* s = Server.Get();
    // Outside a room the event is dropped without a log entry and is not counted in SentEvents.
    if (!s || !s->Link().InRoom()) return;
    ++s->SentEvents[code];
    // Content has to be an array. Anything else, such as a bare object or string, is replaced by
    // an empty array and its data is not sent.
    s->Link().RaiseEvent(code, content.is_array() ? content : engine::Json::array(), group);
}

void MultiplayerManager::RaiseEventShowLoadingLevel() {
    // The names are drawn once by the sender and sent as JSON text in a single element, so the
    // receivers can show the same list instead of each drawing their own.
    engine::Json names = GetListBotNameInfo();
    RaiseEventWithContent(ShowLoadingGameplayEventCode, engine::Json::array({names.dump()}), ReceiverGroup::All);
}

void MultiplayerManager::RaiseEventCloseLoadingLevel() {
    RaiseEventWithContent(HideLoadingGameplayEventCode, engine::Json::array(), ReceiverGroup::All);
}

// ---- listeners

void MultiplayerManager::SetPlayerListener(engine::Delegate<void(const std::vector<RoomPlayer>&)> d) {
    // Listeners are kept on ServerCallback. A registration made while there is none is lost, not
    // stored for later.
    if (ServerCallback* s = Server.Get()) s->OnActionPlayerListUpdate.AddUnique(std::move(d));
}
void MultiplayerManager::RemovePlayerListener(const engine::Delegate<void(const std::vector<RoomPlayer>&)>& d) {
    if (ServerCallback* s = Server.Get()) s->OnActionPlayerListUpdate.Remove(d);
}
void MultiplayerManager::SetPlayerLeaveRoomListener(engine::Delegate<void()> d) {
    if (ServerCallback* s = Server.Get()) s->SetPlayerLeaveRoomListerner(std::move(d));
}
void MultiplayerManager::RemovePlayerLeaveRoomListener(const engine::Delegate<void()>& d) {
    if (ServerCallback* s = Server.Get()) s->RemovePlayerLeaveRoomListener(d);
}
void MultiplayerManager::SetDisconnectListener(engine::Delegate<void()> d) {
    if (ServerCallback* s = Server.Get()) s->OnDisconnectCallback.AddUnique(std::move(d));
}
void MultiplayerManager::RemoveDisconnectListener(const engine::Delegate<void()>& d) {
    if (ServerCallback* s = Server.Get()) s->OnDisconnectCallback.Remove(d);
}
void MultiplayerManager::SetRoomListener(engine::Delegate<void(const std::vector<RoomListing>&)> d) {
    if (ServerCallback* s = Server.Get()) s->OnActionRoomListUpdate.AddUnique(std::move(d));
}
void MultiplayerManager::RemoveRoomListener(const engine::Delegate<void(const std::vector<RoomListing>&)>& d) {
    if (ServerCallback* s = Server.Get()) s->OnActionRoomListUpdate.Remove(d);
}

// ---- the room left while loading, statistics hooks, the port

void MultiplayerManager::AbandonThisRoom(const RoomEvent&) {
    // The event's content is ignored; its arrival alone sends the player back to the lobby.
    engine::log::Error("Call Leave Room");
    if (auto* launch = RoomMatchLaunch::TryInstance()) launch->LeaveMatchToLobby();
}

int MultiplayerManager::LogEventGameStart() const {
    // Nothing is logged here: the result is the number of players in the room, or 0 outside one.
    const ServerCallback* s = Server.Get();
    return s && s->Link().InRoom() ? static_cast<int>(s->Link().Players().size()) : 0;
}

void MultiplayerManager::Disconnect() {
    // The listener goes first, or this deliberate disconnect would also set off DisconnectToHome.
    if (auto* gs = GameService::TryInstance()) RemoveDisconnectListener(ENGINE_DELEGATE(void(), gs, DisconnectToHome));
    TryDisconnect();
}

void MultiplayerManager::StartLobby() {
    if (auto* launch = RoomMatchLaunch::TryInstance()) launch->StartLobby();
}

void MultiplayerManager::SceneToLobby() {
    if (auto* launch = RoomMatchLaunch::TryInstance()) launch->SceneToLobby();
}
