/*
 * Stands between the game and a RoomLink: it sends room requests, mirrors the player list and
 * hands received events to one handler per code. Awake must run first, since it creates the link
 * that most methods use without a check; Update then polls it and OnDestroy detaches from it. A
 * create or join request stores its result callback, may be refused on the spot, and otherwise
 * goes to the link with a numbered answer, so that only the latest request is reported. Link
 * notifications refresh or clear the player list before listeners are told.
 */
#include "online/net/ServerCallback.h"

#include <cctype>
#include <charconv>

#include "data/ports/MatchPort.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "online/net/RoomEventRules.h"

using online::RoomListing;
using online::RoomPlayer;

namespace {
// The service's refusal as a code: its leading number when it gives one, else 1.
int16_t FailureCode(const std::string& error) {
    int value = 0;
    const char* begin = error.data();
    if (!error.empty() && error[0] == '-') ++begin;
    auto [end, ec] = std::from_chars(begin, error.data() + error.size(), value);
    // Parsing stops at the first non-digit, so "404 no room" gives 404 and "-3 closed" gives -3.
    // Text without a leading number, or a number above 32767 such as 40000, gives 1.
    if (ec != std::errc() || end == begin || value > 32767) return 1;
    if (error[0] == '-') value = -value;
    return static_cast<int16_t>(value);
}
}  // namespace

// Returned by reference so that another factory can be assigned; it has to be in place before
// Awake, which calls it once.
std::function<std::unique_ptr<online::RoomLink>()>& ServerCallback::LinkFactory() {
    static std::function<std::unique_ptr<online::RoomLink>()> factory = [] { return online::MakeRoomLink(); };
    return factory;
}

void ServerCallback::Awake() {
    link_ = LinkFactory()();
    Subscribe(true);
}

void ServerCallback::OnDestroy() {
    if (!link_) return;
    // Detaching comes before Disconnect, so a notification it raises does not reach an object
    // being destroyed.
    Subscribe(false);
    link_->Disconnect();
}

void ServerCallback::Update() {
    if (link_) link_->Poll();
}

// The delegates are built anew on each call, so removal depends on the same object and method
// pairs being formed both times. Every AddUnique needs its matching Remove below.
void ServerCallback::Subscribe(bool on) {
    auto& l = *link_;
    auto joined = ENGINE_DELEGATE(void(), this, OnJoinedRoomCallback);
    auto left = ENGINE_DELEGATE(void(), this, OnLeftRoomCallback);
    auto entered = ENGINE_DELEGATE(void(const RoomPlayer&), this, OnPlayerChanged);
    auto props = ENGINE_DELEGATE(void(const RoomPlayer&, const engine::Json&), this, OnPlayerPropertiesCallback);
    auto rooms = ENGINE_DELEGATE(void(const std::vector<RoomListing>&), this, OnRoomListCallback);
    auto dropped = ENGINE_DELEGATE(void(const std::string&), this, OnDisconnectedCallback);
    auto events = ENGINE_DELEGATE(void(int, const engine::Json&, int), this, OnEventCallback);
    if (on) {
        l.OnJoinedRoom.AddUnique(joined);
        l.OnLeftRoom.AddUnique(left);
        l.OnPlayerEntered.AddUnique(entered);
        l.OnPlayerLeft.AddUnique(entered);
        l.OnPlayerPropertiesChanged.AddUnique(props);
        l.OnRoomListUpdate.AddUnique(rooms);
        l.OnDisconnected.AddUnique(dropped);
        l.OnEvent.AddUnique(events);
    } else {
        l.OnJoinedRoom.Remove(joined);
        l.OnLeftRoom.Remove(left);
        l.OnPlayerEntered.Remove(entered);
        l.OnPlayerLeft.Remove(entered);
        l.OnPlayerPropertiesChanged.Remove(props);
        l.OnRoomListUpdate.Remove(rooms);
        l.OnDisconnected.Remove(dropped);
        l.OnEvent.Remove(events);
    }
}

void ServerCallback::Connect(const std::string& endpoint) {
    engine::Ref<ServerCallback> self(this);
    // Set before the call, because OnConnected clears it and the link may answer before Connect
    // returns.
    connecting_ = true;
    link_->Connect(endpoint, [self](bool ok, std::string error) {
        // The reference is resolved when the answer arrives, so an answer that comes after this
        // object is gone is dropped.
        if (ServerCallback* s = self.Get()) s->OnConnected(ok, error);
    });
}

bool ServerCallback::IsReadyForRequests() const { return link_->IsConnected() && !link_->InRoom(); }

void ServerCallback::OnConnected(bool ok, const std::string& error) {
    connecting_ = false;
    // A failure leaves OnFinishReconnect in place, to run on a later successful connection.
    if (!ok) {
        engine::log::Error("ServerCallback:: connection failed: {}", error);
        return;
    }
    isConnectToMaster = true;
    if (OnFinishReconnect) {
        // Moved out and cleared before the call, so it runs once and may itself set a new
        // OnFinishReconnect without losing it.
        auto done = std::move(OnFinishReconnect);
        OnFinishReconnect = nullptr;
        done();
    }
}

void ServerCallback::JoinLobby() {
    if (!link_->IsConnected()) return;
    link_->JoinLobby();
    // Raised as soon as the request is made, without waiting for an answer. When not connected,
    // neither the request nor this happens.
    OnFinishJoinLobby();
}

// A result still waiting from an earlier request is replaced without being called.
RoomRequestResult ServerCallback::Store(RoomRequestResult result) {
    OnFinishJoinOrCreateRoom = std::move(result);
    return OnFinishJoinOrCreateRoom;
}

void ServerCallback::Report(bool ok, int16_t code) {
    if (!OnFinishJoinOrCreateRoom) return;
    // One answer per request: the room screen opens once.
    auto result = std::move(OnFinishJoinOrCreateRoom);
    // A moved-from std::function has no guaranteed state, hence the explicit reset. It comes
    // before the call so that a result which starts a new request keeps the callback it stores.
    OnFinishJoinOrCreateRoom = nullptr;
    result(ok, code);
}

// Each call takes a new number and the answer carries it. If request 5 starts while 4 is pending,
// the answer to 4 no longer equals request_ and is ignored.
online::RoomResult ServerCallback::Answer(bool reportCreated) {
    engine::Ref<ServerCallback> self(this);
    uint64_t request = ++request_;
    return [self, request, reportCreated](bool ok, std::string error) {
        ServerCallback* s = self.Get();
        if (!s || request != s->request_) return;  // a later request replaced this one
        if (!ok) {
            int16_t code = FailureCode(error);
            engine::log::Error("ErrorCode: {}", code);
            s->Report(false, code);
            return;
        }
        // JoinOrCreateRoom may have entered an existing room. Only the master sets the status, so
        // a player joining someone else's room does not reset it.
        if (reportCreated && s->link_->IsMasterClient()) s->UpdateRoomStatus(RoomStatus::Idle);
        // Refreshed before reporting, so the result callback finds ListPlayerInRoom up to date.
        s->RefreshPlayers();
        s->Report(true, 0);
    };
}

// Returns true when the request was refused and already answered: -2 for a missing room code,
// which takes precedence, or -1 when the link is disconnected or already in a room.
bool ServerCallback::RefuseRequest(bool needsCode, const std::string& code) {
    bool noCode = needsCode && code.empty();
    if (IsReadyForRequests() && !noCode) return false;
    // Drops any answer still pending for an earlier request. It must precede Report, whose
    // callback may start a new request with a number of its own.
    ++request_;
    Report(false, noCode ? -2 : -1);
    return true;
}

void ServerCallback::CreateRoom(const std::string& code, const online::RoomOptions& options,
                                RoomRequestResult result) {
    // Stored before the refusal check, because a refusal is reported through this same callback.
    Store(std::move(result));
    if (RefuseRequest(true, code)) return;
    link_->CreateRoom(code, options, Answer(true));
}

void ServerCallback::JoinRoom(const std::string& code, RoomRequestResult result) {
    Store(std::move(result));
    if (RefuseRequest(true, code)) return;
    link_->JoinRoom(code, Answer(false));
}

void ServerCallback::JoinRandomRoom(RoomRequestResult result) {
    Store(std::move(result));
    if (RefuseRequest(false, {})) return;
    link_->JoinRandomRoom(Answer(false));
}

void ServerCallback::JoinOrCreateRoom(const std::string& code, const online::RoomOptions& options,
                                      RoomRequestResult result) {
    Store(std::move(result));
    if (RefuseRequest(true, code)) return;
    link_->JoinOrCreateRoom(code, options, Answer(true));
}

void ServerCallback::PublishLocal(const engine::Json& changed) {
    // Changes made outside a room are discarded, not kept for the next one.
    if (!link_->InRoom()) return;
    link_->SetLocalPlayerProperties(changed);
}

// Also resets the gameplay and loading flags to false. The nickname is set even outside a room,
// while the properties are then dropped by PublishLocal, so call this again once in the room.
void ServerCallback::SetPlayerInfo(const std::string& name, const std::string& fishId, const std::string& bladeId,
                                   const std::string& countryCode, bool ready, int ping) {
    engine::Json table = engine::Json::object();
    table[HashtableFishID] = fishId;
    table[HashtableBladeID] = bladeId;
    table[HashtableCountryCode] = countryCode;
    table[HashtableReadyStatus] = ready;
    table[HashtableIsInGameplay] = false;
    table[HashtableFinishLoading] = false;
    table[HashtablePlayerPing] = ping;
    link_->SetLocalNickName(name);
    PublishLocal(table);
}

void ServerCallback::SetPlayerFinishLoading() { PublishLocal({{HashtableFinishLoading, true}}); }
void ServerCallback::SetPlayerInGameplay() { PublishLocal({{HashtableIsInGameplay, true}}); }
void ServerCallback::SetPlayerReady(bool ready) { PublishLocal({{HashtableReadyStatus, ready}}); }

void ServerCallback::UpdateRoomStatus(RoomStatus status) {
    if (!link_->InRoom()) return;
    link_->SetRoomProperties({{HashtableRoomStatus, static_cast<int>(status)}});
}

void ServerCallback::ExistRoom() {
    link_->LeaveRoom();
    MatchPort& match = engine::Port<MatchPort>::Get();
    if (match.HasMatch()) {
        match.ClearAll();
        // Listeners are removed before disconnecting, so this deliberate disconnect does not
        // notify them.
        OnDisconnectCallback.Clear();
        link_->Disconnect();
    }
}

void ServerCallback::TryDisconnect() { link_->Disconnect(); }

void ServerCallback::ForceAllPlayerToLeaveRoom() { link_->LeaveRoom(); }

void ServerCallback::SetEvent(uint8_t code, RoomEventHandler handler) { ListActionByEvent[code] = std::move(handler); }

void ServerCallback::RemoveEvent(uint8_t code) { ListActionByEvent.erase(code); }

// The pointer refers into ListPlayerInRoom and becomes invalid at the next refresh or clear, so it
// must not be kept. It is null outside a room or when the list has no entry for the local actor.
const RoomPlayer* ServerCallback::LocalPlayer() const {
    if (!link_->InRoom()) return nullptr;
    int me = link_->LocalActorNumber();
    for (const RoomPlayer& p : ListPlayerInRoom)
        if (p.actorNumber == me) return &p;
    return nullptr;
}

void ServerCallback::RefreshPlayers() {
    ListPlayerInRoom = link_->InRoom() ? link_->Players() : std::vector<RoomPlayer>{};
    // Listeners get a copy, so one that causes another refresh does not change the list being
    // read.
    std::vector<RoomPlayer> copy = ListPlayerInRoom;
    OnActionPlayerListUpdate(copy);
}

void ServerCallback::OnJoinedRoomCallback() {
    // The counters restart on joining, not on leaving, so the last room's traffic can still be
    // read after it is left.
    SentEvents.clear();
    ReceivedEvents.clear();
    RefreshPlayers();
}

// Each entry is code:count, for example "sent 7:2 received 1:9".
std::string ServerCallback::TrafficLine() const {
    std::string line = "sent";
    for (const auto& [code, n] : SentEvents) line += " " + std::to_string(code) + ":" + std::to_string(n);
    line += " received";
    for (const auto& [code, n] : ReceivedEvents) line += " " + std::to_string(code) + ":" + std::to_string(n);
    return line;
}

void ServerCallback::OnLeftRoomCallback() {
    // Cleared first, so listeners already see an empty list.
    ListPlayerInRoom.clear();
    OnPlayerLeaveRoom();
}

void ServerCallback::OnPlayerChanged(const RoomPlayer&) { RefreshPlayers(); }

void ServerCallback::OnPlayerPropertiesCallback(const RoomPlayer&, const engine::Json&) { RefreshPlayers(); }

void ServerCallback::OnRoomListCallback(const std::vector<RoomListing>& rooms) { OnActionRoomListUpdate(rooms); }

void ServerCallback::OnDisconnectedCallback(const std::string& reason) {
    engine::log::Error("ServerCallback:: disconnected: {}", reason);
    ListPlayerInRoom.clear();
    OnDisconnectCallback();
}

void ServerCallback::OnEventCallback(int code, const engine::Json& content, int sender) {
    // Checked before the narrowing cast, which would turn 256 into 0 and call the wrong handler.
    if (code < 0 || code > 255) return;
    // Counted before the checks below, so events without a handler and refused events are
    // included.
    ++ReceivedEvents[code];
    auto it = ListActionByEvent.find(static_cast<uint8_t>(code));
    if (it == ListActionByEvent.end() || !it->second) return;
    // The event table's sender rules, whatever the service let through.
    auto userIdOf = [this](int actor) -> std::optional<std::string> {
        // Asks the link for the current players, so the check does not depend on when
        // ListPlayerInRoom was last refreshed.
        for (const RoomPlayer& p : link_->Players())
            if (p.actorNumber == actor) return p.userId;
        return std::nullopt;
    };
    if (auto why = room_events::SenderRefusal(code, content, sender, link_->MasterClientActorNumber(), userIdOf)) {
        ++RefusedEvents;
        engine::log::Error("ServerCallback:: event {} from actor {} dropped: {}", code, sender, *why);
        return;
    }
    RoomEvent e;
    e.Code = static_cast<uint8_t>(code);
    // Handlers can rely on an array, since other content becomes an empty one, but its length and
    // element types are as received.
    e.CustomData = content.is_array() ? content : engine::Json::array();
    e.Sender = sender;
    // A copy: the handler may replace or drop itself.
    RoomEventHandler handler = it->second;
    handler(e);
}
