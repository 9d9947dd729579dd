// The room client's connection to the service, matchmaking, and the room socket from the
// seat reservation to the welcome and the leave.
#include "RoomClientImpl.h"

#include "engine/Log.h"

namespace engine::net {

using namespace room;

// Answers through done, not a return value: the health check's reply is queued in replies with its
// serial, and OnConnectReply then decides whether the service counts as connected.
void RoomClient::Impl::Connect(const std::string& endpoint, Done done) {
    if (connectReq.step != Step::Idle) return Refuse(std::move(done), "a connect is under way", kErrorNotSent);
    Address a;
    std::string error;
    if (!ParseAddress(endpoint, a, error)) return Refuse(std::move(done), error, kErrorUnreachable);
    // The comparison is on the exact text, so the same endpoint succeeds at once without a
    // request, while another spelling of it goes through a full disconnect and connect.
    if (connected && endpoint == endpointText) {
        lastError = 0;
        if (done) Emit([done = std::move(done)] { done(true, {}); });
        return;
    }
    // Must run before connectReq leaves Idle: Disconnect finishes every request that is not idle
    // and would end this new one too.
    if (connected) Disconnect("switching to another room service");
    endpointText = endpoint;
    address = a;
    connectReq.step = Step::Asking;
    connectReq.done = std::move(done);
    // One second longer than the HTTP timeout, so the request's own error can normally arrive
    // before ExpireRequests reports a plain timeout. With a timeout of 5 s the deadline is 6 s
    // away.
    connectReq.deadline = Now() + requestTimeout + 1.0;
    uint64_t serial = nextSerial++;
    connectReq.serial = serial;
    std::weak_ptr<int> alive = token;
    // The lambda holds a raw this, so it tests the weak copy of token first and touches no member
    // once that has expired.
    Http::Get(address.http + "/__healthcheck", requestTimeout, [this, alive, serial](const HttpResult& r) {
        if (alive.expired()) return;
        replies.push_back({serial, r});
    });
}

// Ends the room, the lobby and all three requests. OnDisconnected is emitted only if there was a
// connection or a link, so cancelling a first connect just fails its done.
void RoomClient::Impl::Disconnect(const std::string& reason) {
    // Read first, because the two leave calls below reset the links it looks at.
    bool was = connected || session.link != 0 || lobby.link != 0;
    // Between two reconnect attempts the link is 0 while the seat is still held, hence the second
    // test.
    if (session.link != 0 || session.reconnecting) LeaveRoom();
    LeaveLobby();
    // A room request still waiting for its HTTP reply has no link yet, so LeaveRoom was not called
    // for it and it is failed here.
    for (Request* r : {&connectReq, &roomReq, &lobbyReq})
        if (r->step != Step::Idle) Finish(*r, false, "disconnected", kErrorNotSent);
    connected = false;
    if (was) Emit([this, reason] { owner->OnDisconnected.Invoke(reason); });
}

// The reconnect code calls ClearRoom and emits OnLeftRoom before coming here, so Disconnect finds
// no room to leave and does not emit that event again.
void RoomClient::Impl::Lost(const std::string& reason) {
    log::Warn("RoomClient: {}", reason);
    Disconnect(reason);
}

// The common gate for creating and joining, one request at a time. The step goes from Asking to
// Opening in OnRoomReply, and a successful finish comes only with the welcome.
void RoomClient::Impl::AskRoom(const std::string& path, const Json& body, Done done) {
    if (!connected) return Refuse(std::move(done), "not connected to the room service", kErrorNotSent);
    if (roomReq.step != Step::Idle) return Refuse(std::move(done), "another room request is under way", kErrorNotSent);
    if (session.welcomed || session.reconnecting) return Refuse(std::move(done), "already in a room", kErrorNotSent);
    roomReq.step = Step::Asking;
    roomReq.done = std::move(done);
    roomReq.deadline = Now() + requestTimeout + 1.0;
    roomReq.serial = Post(path, body);
}

// After a welcome localProps holds the room's copy of the player's properties, so a later join
// sends those.
Json RoomClient::Impl::JoinOptions() const {
    Json o = Json::object();
    o["nickName"] = nickName;
    o["properties"] = localProps;
    return o;
}

// Starts from the join options because whoever creates a room also takes a seat in it.
Json RoomClient::Impl::CreateOptions(const std::string& name, const RoomOptions& options) const {
    Json o = JoinOptions();
    o["code"] = name;
    // Out-of-range sizes are adjusted, not refused: 0 becomes 1 and 20 becomes 8.
    o["maxPlayers"] = std::clamp(options.maxPlayers, 1, 8);
    o["isVisible"] = options.isVisible;
    o["isOpen"] = options.isOpen;
    o["roomProperties"] = options.properties.is_object() ? options.properties : Json::object();
    return o;
}

// With process p1, room r1 and session s1 this gives the base followed by /p1/r1?sessionId=s1.
// TickReconnect appends its parameters with an ampersand, so the URL must keep a query part.
std::string RoomClient::Impl::SocketUrl(const Reservation& r) const {
    std::string base = r.publicAddress.empty() ? address.ws : "ws://" + r.publicAddress;
    return base + "/" + Http::UrlEncode(r.processId) + "/" + Http::UrlEncode(r.roomId) +
           "?sessionId=" + Http::UrlEncode(r.sessionId);
}

void RoomClient::Impl::OnRoomReply(const HttpResult& r) {
    Reservation res;
    if (!TakeReservation(r, roomReq, res)) return;
    // A fresh session drops any token, retry delay or refusal count of an earlier room before the
    // new ids go in.
    session = Session{};
    session.roomId = res.roomId;
    session.sessionId = res.sessionId;
    session.url = SocketUrl(res);
    session.link = links.Open(session.url, static_cast<int>(requestTimeout * 1000));
    roomReq.step = Step::Opening;
}

void RoomClient::Impl::OnConnectReply(const HttpResult& r) {
    if (!r.ok) {
        connected = false;
        return Finish(connectReq, false, "room service not reachable at " + endpointText + ": " + r.error,
                      kErrorUnreachable);
    }
    connected = true;
    Finish(connectReq, true, {});
}

// Sends the leave message before the close, so the room hears of it on a link that is still open.
// The link then waits in closing, and ExpireRequests abandons it if it is still there after the
// grace time. Link 0 means there is none.
void RoomClient::Impl::CloseLink(uint64_t link) {
    if (link == 0) return;
    links.Send(link, wire::EncodeCode(wire::LeaveRoom));
    links.Close(link, kCloseConsented, "left");
    closing[link] = Now() + kLeaveGraceSeconds;
}

// Forgets the link id without closing the link, so a caller with a live link must close or abandon
// it first.
void RoomClient::Impl::ClearRoom() {
    session = Session{};
    model = Model{};
}

// A caller still joining gets a failed done and no OnLeftRoom; that event is for a seat that had
// been welcomed, including one being taken back.
void RoomClient::Impl::LeaveRoom() {
    bool wasIn = session.welcomed || session.reconnecting;
    if (roomReq.step != Step::Idle) Finish(roomReq, false, "left before the join finished", kErrorNotSent);
    // An attempt to return has not been welcomed yet, so it is cut without a leave message. The
    // link may be 0 between attempts, which matches no connection because ids start at 1.
    if (session.reconnecting) links.Abandon(session.link);
    else CloseLink(session.link);
    ClearRoom();
    if (wasIn) Emit([this] { owner->OnLeftRoom.Invoke(); });
}

// The order of the tests on a lost link matters: a pending join fails, a running reconnect handles
// its own attempt, a welcomed seat may start reconnecting, and anything else means the room is
// left.
void RoomClient::Impl::OnRoomLink(const detail::LinkEvent& e) {
    using K = detail::LinkEvent::Kind;
    if (e.kind == K::Open) return;
    if (e.kind == K::Message) {
        wire::Frame f;
        if (!ReadFrame(e, f, "message from the room service")) return;
        return OnRoomFrame(f);
    }
    // Closed or failed.
    if (roomReq.step != Step::Idle) {
        std::string why = e.kind == K::Failed ? e.reason : "the room closed the connection (" + std::to_string(e.code) + ")";
        ClearRoom();
        return Finish(roomReq, false, "could not enter the room: " + why, kErrorUnreachable);
    }
    if (session.reconnecting) return OnReconnectLinkClosed(e);
    // The model is left as it is, because OnWelcome needs the old players and master to work out
    // what changed during the drop.
    if (session.welcomed && (e.kind == K::Failed || MayReconnect(e.code))) return StartReconnect(e.code);
    // Closed by the service on purpose: the room is gone for us.
    ClearRoom();
    Emit([this] { owner->OnLeftRoom.Invoke(); });
}

void RoomClient::Impl::OnRoomFrame(wire::Frame& f) {
    switch (f.code) {
        case wire::JoinRoom:
            // Stored on every join, so a later reconnect uses the token from the latest one.
            session.reconnectionToken = f.reconnectionToken;
            links.Send(session.link, wire::EncodeCode(wire::JoinRoom));
            return;
        case wire::Error:
            log::Error("RoomClient: room error {}: {}", f.errorCode, f.errorMessage);
            // An error during a join ends the join; once in the room it is only logged and the
            // link stays up.
            if (roomReq.step != Step::Idle) {
                links.Abandon(session.link);
                ClearRoom();
                Finish(roomReq, false, f.errorMessage, f.errorCode);
            }
            return;
        case wire::LeaveRoom:
            links.Send(session.link, wire::EncodeCode(wire::LeaveRoom));
            return;
        case wire::RoomData:
            return OnRoomMessage(f.type, f.payload ? *f.payload : Json());
        default:
            return;
    }
}

// Serves both the first entry and the return after a drop. The model is rebuilt from the message
// in either case, and only then do the two paths part.
void RoomClient::Impl::OnWelcome(const Json& m) {
    // Taken before anything below can set welcomed.
    bool first = !session.welcomed && !session.reconnecting;
    // The old list is kept for OnWelcomeBack, which compares it with the new one to report who
    // left and who entered.
    std::vector<RoomPlayer> before = std::move(model.players);
    int oldMaster = model.master;
    model.actor = IntField(m, "actor");
    model.userId = TextField(m, "userId");
    model.master = IntField(m, "master");
    model.maxPlayers = IntField(m, "max");
    model.open = BoolField(m, "open", true);
    model.visible = BoolField(m, "visible", true);
    model.props = ObjectField(m, "props");
    model.players.clear();
    if (m.contains("players") && m["players"].is_array())
        for (const Json& pj : m["players"]) {
            RoomPlayer p = ReadPlayer(pj);
            if (p.actorNumber > 0) model.players.push_back(std::move(p));
        }
    std::sort(model.players.begin(), model.players.end(),
              [](const RoomPlayer& a, const RoomPlayer& b) { return a.actorNumber < b.actorNumber; });
    MarkMaster();
    std::map<int, NetObject> objects;
    // Spawn data is only needed for the events below, so it stays out of the model; the vector
    // also keeps the order in which the room listed the objects.
    std::vector<std::pair<int, Json>> objectData;
    if (m.contains("objects") && m["objects"].is_array())
        for (const Json& oj : m["objects"]) {
            int view = IntField(oj, "v");
            if (view <= 0) continue;
            objects[view] = NetObject{TextField(oj, "t"), IntField(oj, "o")};
            objectData.emplace_back(view, oj.contains("d") ? oj["d"] : Json());
        }
    std::string scene = TextField(m, "scene");
    OnWelcomeTime(NumberField(m, "time"));
    // Actor numbers start at 1, and IntField's result is refused here if it is 0 or less. The
    // half-filled model is wiped by ClearRoom.
    if (model.actor <= 0) {
        log::Error("RoomClient: the room's welcome has no actor number; leaving");
        if (roomReq.step != Step::Idle) Finish(roomReq, false, "the room sent a malformed welcome", kErrorUnreachable);
        links.Abandon(session.link);
        ClearRoom();
        return;
    }
    if (const RoomPlayer* me = Player(model.actor)) localProps = me->properties;

    // Joined is emitted first, then one instantiate for each listed object, then the level if the
    // room has one. A return after a drop skips these events and goes to OnWelcomeBack.
    if (first) {
        session.welcomed = true;
        model.objects = objects;
        model.scene = scene;
        Finish(roomReq, true, {});
        Emit([this] { owner->OnJoinedRoom.Invoke(); });
        for (const auto& entry : objectData) {
            int view = entry.first;
            NetObject o = objects[view];
            Emit([this, view, o, data = entry.second] { owner->OnInstantiate.Invoke(view, o.templateName, o.owner, data); });
        }
        if (!scene.empty()) Emit([this, scene] { owner->OnLoadLevel.Invoke(scene); });
        return;
    }
    OnWelcomeBack(before, oldMaster, objects, scene);
}

void RoomClient::Impl::ExpireRequests(double now) {
    for (Request* r : {&connectReq, &roomReq, &lobbyReq}) {
        if (r->step == Step::Idle || now < r->deadline) continue;
        // A link exists once the reservation has been answered, so this is a join still waiting
        // for its welcome. The socket is dropped before Finish reports the timeout.
        if (r == &roomReq && session.link != 0) {
            links.Abandon(session.link);
            ClearRoom();
        }
        if (r == &lobbyReq && lobby.link != 0) {
            links.Abandon(lobby.link);
            lobby.link = 0;
        }
        if (r == &connectReq) connected = false;
        Finish(*r, false, "the room service did not answer in time", kErrorTimedOut);
    }
    for (auto it = closing.begin(); it != closing.end();) {
        // The room never completed the close within the grace time, so the socket is cut. erase
        // returns the next entry, which keeps the loop valid.
        if (now >= it->second) {
            links.Abandon(it->first);
            it = closing.erase(it);
        } else {
            ++it;
        }
    }
}

// An empty name is passed on here, unlike in the two calls that join by name.
void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options, Done done) {
    impl_->AskRoom(std::string("/matchmake/create/") + kRoomType, impl_->CreateOptions(name, options), std::move(done));
}

void RoomClient::JoinRoom(const std::string& name, Done done) {
    if (name.empty()) return impl_->Refuse(std::move(done), "no room code given", kErrorEmptyName);
    impl_->AskRoom("/matchmake/joinById/" + Http::UrlEncode(name), impl_->JoinOptions(), std::move(done));
}

void RoomClient::JoinRandomRoom(Done done) {
    impl_->AskRoom(std::string("/matchmake/join/") + kRoomType, impl_->JoinOptions(), std::move(done));
}

// The name travels in the body as code, not in the path as it does for JoinRoom.
void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, Done done) {
    if (name.empty()) return impl_->Refuse(std::move(done), "no room code given", kErrorEmptyName);
    impl_->AskRoom(std::string("/matchmake/joinOrCreate/") + kRoomType, impl_->CreateOptions(name, options),
                   std::move(done));
}

void RoomClient::LeaveRoom() { impl_->LeaveRoom(); }
// Stays true during a reconnect, so a short drop does not look like leaving and RoomName keeps its
// answer.
bool RoomClient::InRoom() const { return impl_->session.welcomed || impl_->session.reconnecting; }
std::string RoomClient::RoomName() const { return InRoom() ? impl_->session.roomId : std::string(); }

}  // namespace engine::net
