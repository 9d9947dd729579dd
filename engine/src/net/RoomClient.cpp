#include "engine/net/RoomClient.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <utility>

#include "engine/net/RoomWire.h"
#include "WebSocketLink.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/Log.h"

namespace engine::net {

const char* ToString(ClientState state) {
    switch (state) {
        case ClientState::Disconnected: return "Disconnected";
        case ClientState::Connecting: return "Connecting";
        case ClientState::Connected: return "Connected";
        case ClientState::Joining: return "Joining";
        case ClientState::InRoom: return "InRoom";
        case ClientState::Reconnecting: return "Reconnecting";
    }
    return "Unknown";
}

namespace {

constexpr const char* kRoomType = "skewersea";
constexpr const char* kLobbyType = "lobby";
constexpr int kViewsPerActor = 1000;
constexpr double kTimeSyncSeconds = 1.0;
constexpr double kLeaveGraceSeconds = 2.0;
constexpr size_t kOutboxLimit = 64;
// Close codes of the library: a consented leave, and the ones after which a seat may be taken back.
constexpr int kCloseConsented = 4000;
bool MayReconnect(int code) { return code == 1001 || code == 1005 || code == 1006 || code == 4010; }

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// "ws://host:port[/path]" (or http://): the matchmaking base and the socket base.
struct Address {
    std::string http;  // http://host:port/path
    std::string ws;    // ws://host:port/path
};

bool ParseAddress(const std::string& url, Address& out, std::string& error) {
    auto scheme = url.find("://");
    std::string s = scheme == std::string::npos ? "" : url.substr(0, scheme);
    if (s != "ws" && s != "http") {
        error = "room service address must start with ws:// (got '" + url + "')";
        return false;
    }
    std::string rest = url.substr(scheme + 3);
    while (!rest.empty() && rest.back() == '/') rest.pop_back();
    if (rest.empty() || rest.front() == '/') {
        error = "room service address has no host: '" + url + "'";
        return false;
    }
    out.http = "http://" + rest;
    out.ws = "ws://" + rest;
    return true;
}

int IntField(const Json& j, const char* key, int fallback = 0) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    auto v = it->get<int64_t>();
    return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int>(v);
}
std::string TextField(const Json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
bool BoolField(const Json& j, const char* key, bool fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
Json ObjectField(const Json& j, const char* key) {
    if (!j.is_object()) return Json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : Json::object();
}
double NumberField(const Json& j, const char* key) {
    if (!j.is_object()) return 0.0;
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A property change: keys set, null deletes.
void Merge(Json& table, const Json& changed) {
    if (!table.is_object()) table = Json::object();
    if (!changed.is_object()) return;
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        if (it->is_null()) table.erase(it.key());
        else table[it.key()] = *it;
    }
}

RoomPlayer ReadPlayer(const Json& j) {
    RoomPlayer p;
    p.actorNumber = IntField(j, "a");
    p.userId = TextField(j, "u");
    p.nickName = TextField(j, "n");
    p.isInactive = BoolField(j, "i", false);
    p.properties = ObjectField(j, "p");
    return p;
}

// Colyseus' matchmaking answer: where the seat was reserved.
struct Reservation {
    std::string roomId, sessionId, processId, publicAddress;
};

bool ReadReservation(const std::string& body, Reservation& out, std::string& error) {
    auto j = ParseJson(body, "room service seat reservation");
    if (!j || !j->is_object()) {
        error = "the room service answered something that is not a seat reservation";
        return false;
    }
    out.roomId = TextField(*j, "roomId");
    out.sessionId = TextField(*j, "sessionId");
    out.processId = TextField(*j, "processId");
    out.publicAddress = TextField(*j, "publicAddress");
    if (out.roomId.empty() || out.sessionId.empty() || out.processId.empty()) {
        error = "the room service's seat reservation lacks its room, session or process";
        return false;
    }
    return true;
}

// The error of a refused matchmaking request: { "code": n, "error": "text" } or anything else.
void ReadRefusal(const HttpResult& r, int& code, std::string& text) {
    code = r.status != 0 ? r.status : RoomClient::kErrorUnreachable;
    text = r.error.empty() ? "refused" : r.error;
    if (r.status == 0) return;
    if (auto j = ParseJson(r.body, "room service error")) {
        if (int c = IntField(*j, "code"); c != 0) code = c;
        if (auto e = TextField(*j, "error"); !e.empty()) text = e;
    }
}

// Polls every live client once a frame, before update. A client destroyed by another
// client's callback is skipped: the walk re-checks membership before each call.
class RoomClientPoller final : public EngineModule {
public:
    static RoomClientPoller& Get() {
        static RoomClientPoller p;
        return p;
    }
    void Add(RoomClient* c) {
        Engine::Instance().AddModule(this);
        clients_.push_back(c);
    }
    void Remove(RoomClient* c) { std::erase(clients_, c); }
    void PreUpdate() override {
        auto snapshot = clients_;
        for (RoomClient* c : snapshot)
            if (std::find(clients_.begin(), clients_.end(), c) != clients_.end()) c->Poll();
    }

private:
    std::vector<RoomClient*> clients_;
};

}  // namespace

struct RoomClient::Impl {
    RoomClient* owner = nullptr;
    bool dead = false;
    std::shared_ptr<int> token = std::make_shared<int>(0);  // HTTP answers of a destroyed client are dropped
    detail::WebSocketLinks links;

    std::string endpointText;
    Address address;
    bool connected = false;
    float requestTimeout = kRequestTimeoutSeconds;
    float reconnectSeconds = kReconnectSeconds;
    int lastError = 0;
    std::string nickName;
    Json localProps = Json::object();

    // What the service answered over HTTP, kept until Poll.
    struct HttpReply {
        uint64_t serial;
        HttpResult result;
    };
    std::deque<HttpReply> replies;
    uint64_t nextSerial = 1;

    // One request of each kind at a time.
    enum class Step { Idle, Asking, Opening, Joined };
    struct Request {
        Step step = Step::Idle;
        uint64_t serial = 0;
        double deadline = 0;
        Done done;
    };
    Request connectReq, roomReq, lobbyReq;

    // The room socket.
    struct Session {
        uint64_t link = 0;
        std::string roomId, sessionId, url, reconnectionToken;
        bool welcomed = false;
        bool reconnecting = false;
        double reconnectDeadline = 0, nextAttempt = 0, retryDelay = 0.25;
        int refusals = 0;                 // reconnect attempts refused in a row
        std::vector<std::string> outbox;  // sent while the seat is being taken back
    } session;

    struct NetObject {
        std::string templateName;
        int owner = 0;
    };
    struct Model {
        int actor = 0, master = 0, maxPlayers = 0;
        std::string userId;
        bool open = true, visible = true;
        Json props = Json::object();
        std::vector<RoomPlayer> players;  // in actor order
        std::map<int, NetObject> objects;
        std::string scene;
        int nextView = 1;
    } model;

    // The lobby socket and its listing, in the order rooms appeared.
    uint64_t lobbyLink = 0;
    bool inLobby = false;
    std::vector<std::string> listingIds;
    std::vector<RoomListing> listing;

    // Sockets we left, closed when the service confirms or after a grace time.
    std::map<uint64_t, double> closing;

    double timeOffset = 0;  // service clock minus ours
    double nextTimeSync = 0;
    double lobbyPingSent = 0;  // in the lobby the round trip comes from the library's own ping frame
    int ping = 0;

    std::deque<std::function<void()>> due;  // completions and notifications for the end of Poll

    // ---- helpers ----

    void Emit(std::function<void()> f) { due.push_back(std::move(f)); }

    void Finish(Request& req, bool ok, std::string error, int code = 0) {
        Done done = std::move(req.done);
        req = Request{};
        lastError = ok ? 0 : code;
        if (!ok) log::Warn("RoomClient: {} ({})", error, code);
        if (done) Emit([done = std::move(done), ok, error = std::move(error)] { done(ok, error); });
    }

    void Refuse(Done done, std::string error, int code) {
        lastError = code;
        if (done) Emit([done = std::move(done), error = std::move(error)] { done(false, error); });
    }

    uint64_t Post(const std::string& path, const Json& body) {
        uint64_t serial = nextSerial++;
        std::weak_ptr<int> alive = token;
        Http::Post(address.http + path, body.dump(), "application/json", requestTimeout,
                   [this, alive, serial](const HttpResult& r) {
                       if (alive.expired()) return;
                       replies.push_back({serial, r});
                   });
        return serial;
    }

    void SendRoom(std::string_view type, const Json& payload) {
        std::string frame = wire::EncodeRoomData(type, payload);
        if (session.reconnecting) {
            if (session.outbox.size() < kOutboxLimit) session.outbox.push_back(std::move(frame));
            return;
        }
        if (!session.welcomed) return;
        links.Send(session.link, std::move(frame));
    }

    ClientState State() const {
        if (session.reconnecting) return ClientState::Reconnecting;
        if (session.welcomed) return ClientState::InRoom;
        if (roomReq.step != Step::Idle) return ClientState::Joining;
        if (connectReq.step != Step::Idle) return ClientState::Connecting;
        return connected ? ClientState::Connected : ClientState::Disconnected;
    }

    RoomPlayer* Player(int actor) {
        for (auto& p : model.players)
            if (p.actorNumber == actor) return &p;
        return nullptr;
    }

    void MarkMaster() {
        for (auto& p : model.players) p.isMaster = p.actorNumber == model.master;
    }

    // ---- connection ----

    void Connect(const std::string& endpoint, Done done) {
        if (connectReq.step != Step::Idle) return Refuse(std::move(done), "a connect is under way", kErrorNotSent);
        Address a;
        std::string error;
        if (!ParseAddress(endpoint, a, error)) return Refuse(std::move(done), error, kErrorUnreachable);
        if (connected && endpoint == endpointText) {
            lastError = 0;
            if (done) Emit([done = std::move(done)] { done(true, {}); });
            return;
        }
        if (connected) Disconnect("switching to another room service");
        endpointText = endpoint;
        address = a;
        connectReq.step = Step::Asking;
        connectReq.done = std::move(done);
        connectReq.deadline = Now() + requestTimeout + 1.0;
        uint64_t serial = nextSerial++;
        connectReq.serial = serial;
        std::weak_ptr<int> alive = token;
        Http::Get(address.http + "/__healthcheck", requestTimeout, [this, alive, serial](const HttpResult& r) {
            if (alive.expired()) return;
            replies.push_back({serial, r});
        });
    }

    void Disconnect(const std::string& reason) {
        bool was = connected || session.link != 0 || lobbyLink != 0;
        if (session.link != 0 || session.reconnecting) LeaveRoom(true);
        LeaveLobby();
        for (Request* r : {&connectReq, &roomReq, &lobbyReq})
            if (r->step != Step::Idle) Finish(*r, false, "disconnected", kErrorNotSent);
        connected = false;
        if (was) Emit([this, reason] { owner->OnDisconnected.Invoke(reason); });
    }

    // The service is gone: everything that was open fails or ends.
    void Lost(const std::string& reason) {
        log::Warn("RoomClient: {}", reason);
        Disconnect(reason);
    }

    // ---- matchmaking ----

    void AskRoom(const std::string& path, const Json& body, Done done) {
        if (!connected) return Refuse(std::move(done), "not connected to the room service", kErrorNotSent);
        if (roomReq.step != Step::Idle) return Refuse(std::move(done), "another room request is under way", kErrorNotSent);
        if (session.welcomed || session.reconnecting) return Refuse(std::move(done), "already in a room", kErrorNotSent);
        roomReq.step = Step::Asking;
        roomReq.done = std::move(done);
        roomReq.deadline = Now() + requestTimeout + 1.0;
        roomReq.serial = Post(path, body);
    }

    Json JoinOptions() const {
        Json o = Json::object();
        o["nickName"] = nickName;
        o["properties"] = localProps;
        return o;
    }

    Json CreateOptions(const std::string& name, const RoomOptions& options) const {
        Json o = JoinOptions();
        o["code"] = name;
        o["maxPlayers"] = std::clamp(options.maxPlayers, 1, 8);
        o["isVisible"] = options.isVisible;
        o["isOpen"] = options.isOpen;
        o["roomProperties"] = options.properties.is_object() ? options.properties : Json::object();
        return o;
    }

    std::string SocketUrl(const Reservation& r) const {
        std::string base = r.publicAddress.empty() ? address.ws : "ws://" + r.publicAddress;
        return base + "/" + Http::UrlEncode(r.processId) + "/" + Http::UrlEncode(r.roomId) +
               "?sessionId=" + Http::UrlEncode(r.sessionId);
    }

    void OnRoomReply(const HttpResult& r) {
        if (!r.ok) {
            int code;
            std::string text;
            ReadRefusal(r, code, text);
            return Finish(roomReq, false, text, code);
        }
        Reservation res;
        std::string error;
        if (!ReadReservation(r.body, res, error)) return Finish(roomReq, false, error, kErrorUnreachable);
        session = Session{};
        session.roomId = res.roomId;
        session.sessionId = res.sessionId;
        session.url = SocketUrl(res);
        session.link = links.Open(session.url, static_cast<int>(requestTimeout * 1000));
        roomReq.step = Step::Opening;
    }

    void OnLobbyReply(const HttpResult& r) {
        if (!r.ok) {
            int code;
            std::string text;
            ReadRefusal(r, code, text);
            return Finish(lobbyReq, false, text, code);
        }
        Reservation res;
        std::string error;
        if (!ReadReservation(r.body, res, error)) return Finish(lobbyReq, false, error, kErrorUnreachable);
        lobbyLink = links.Open(SocketUrl(res), static_cast<int>(requestTimeout * 1000));
        lobbyReq.step = Step::Opening;
    }

    void OnConnectReply(const HttpResult& r) {
        if (!r.ok) {
            connected = false;
            return Finish(connectReq, false, "room service not reachable at " + endpointText + ": " + r.error,
                          kErrorUnreachable);
        }
        connected = true;
        Finish(connectReq, true, {});
    }

    // ---- leaving ----

    void CloseLink(uint64_t link) {
        if (link == 0) return;
        links.Send(link, wire::EncodeCode(wire::LeaveRoom));
        links.Close(link, kCloseConsented, "left");
        closing[link] = Now() + kLeaveGraceSeconds;
    }

    void ClearRoom() {
        session = Session{};
        model = Model{};
    }

    void LeaveRoom(bool quiet = false) {
        bool wasIn = session.welcomed || session.reconnecting;
        if (roomReq.step != Step::Idle) Finish(roomReq, false, "left before the join finished", kErrorNotSent);
        if (session.reconnecting) links.Abandon(session.link);
        else CloseLink(session.link);
        ClearRoom();
        if (wasIn) Emit([this] { owner->OnLeftRoom.Invoke(); });
        (void)quiet;
    }

    void LeaveLobby() {
        if (lobbyReq.step != Step::Idle) Finish(lobbyReq, false, "left before the lobby join finished", kErrorNotSent);
        CloseLink(lobbyLink);
        lobbyLink = 0;
        inLobby = false;
        listing.clear();
        listingIds.clear();
    }

    // ---- socket events ----

    void OnLink(const detail::LinkEvent& e) {
        using K = detail::LinkEvent::Kind;
        if (closing.count(e.link)) {
            if (e.kind == K::Closed || e.kind == K::Failed) closing.erase(e.link);
            return;
        }
        if (e.link != 0 && e.link == session.link) return OnRoomLink(e);
        if (e.link != 0 && e.link == lobbyLink) return OnLobbyLink(e);
        if (e.link == 0 && e.kind == K::Failed) log::Error("RoomClient: {}", e.reason);
    }

    void OnRoomLink(const detail::LinkEvent& e) {
        using K = detail::LinkEvent::Kind;
        if (e.kind == K::Open) return;
        if (e.kind == K::Message) {
            wire::Frame f;
            std::string error;
            if (!wire::DecodeFrame(e.data, f, error)) {
                log::Error("RoomClient: dropped a malformed message from the room service: {}", error);
                return;
            }
            return OnRoomFrame(f);
        }
        // Closed or failed.
        if (roomReq.step != Step::Idle) {
            std::string why = e.kind == K::Failed ? e.reason : "the room closed the connection (" + std::to_string(e.code) + ")";
            ClearRoom();
            return Finish(roomReq, false, "could not enter the room: " + why, kErrorUnreachable);
        }
        if (session.reconnecting) {
            session.link = 0;
            // Refused twice: nothing listens where the room was, so its process is gone and the
            // room with it (rooms live in their process). No use waiting out the seat's time.
            session.refusals = e.kind == K::Failed && e.refused ? session.refusals + 1 : 0;
            if (session.refusals >= 2) {
                ClearRoom();
                Emit([this] { owner->OnLeftRoom.Invoke(); });
                Lost("the room's service is gone (its address refuses connections)");
            }
            return;  // else the next attempt is scheduled by the timer
        }
        if (session.welcomed && (e.kind == K::Failed || MayReconnect(e.code))) {
            log::Warn("RoomClient: room connection dropped ({}), taking the seat back", e.code);
            session.reconnecting = true;
            session.link = 0;
            session.reconnectDeadline = Now() + reconnectSeconds;
            session.nextAttempt = Now() + 0.1;
            session.retryDelay = 0.25;
            return;
        }
        // Closed by the service on purpose: the room is gone for us.
        ClearRoom();
        Emit([this] { owner->OnLeftRoom.Invoke(); });
    }

    void OnRoomFrame(wire::Frame& f) {
        switch (f.code) {
            case wire::JoinRoom:
                session.reconnectionToken = f.reconnectionToken;
                links.Send(session.link, wire::EncodeCode(wire::JoinRoom));
                return;
            case wire::Error:
                log::Error("RoomClient: room error {}: {}", f.errorCode, f.errorMessage);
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

    void OnRoomMessage(const std::string& type, const Json& m) {
        if (type == "welcome") return OnWelcome(m);
        if (!session.welcomed) return;
        if (type == "ev") {
            int code = IntField(m, "c", -1);
            if (code < 0 || code > 255) return log::Warn("RoomClient: dropped an event without a code");
            Json content = m.contains("d") ? m["d"] : Json::array();
            int sender = IntField(m, "a");
            return Emit([this, code, content = std::move(content), sender] { owner->OnEvent.Invoke(code, content, sender); });
        }
        if (type == "join" || type == "back") {
            RoomPlayer p = ReadPlayer(m);
            if (p.actorNumber <= 0) return;
            bool known = Player(p.actorNumber) != nullptr;
            if (known) *Player(p.actorNumber) = p;
            else model.players.push_back(p);
            std::sort(model.players.begin(), model.players.end(),
                      [](const RoomPlayer& a, const RoomPlayer& b) { return a.actorNumber < b.actorNumber; });
            MarkMaster();
            if (!known) Emit([this, p = *Player(p.actorNumber)] { owner->OnPlayerEntered.Invoke(p); });
            return;
        }
        if (type == "away") {
            if (RoomPlayer* p = Player(IntField(m, "a"))) p->isInactive = true;
            return;
        }
        if (type == "leave") {
            int actor = IntField(m, "a");
            RoomPlayer* p = Player(actor);
            if (!p) return;
            RoomPlayer gone = *p;
            std::erase_if(model.players, [actor](const RoomPlayer& x) { return x.actorNumber == actor; });
            return Emit([this, gone] { owner->OnPlayerLeft.Invoke(gone); });
        }
        if (type == "master") {
            int actor = IntField(m, "a");
            if (actor <= 0 || actor == model.master) return;
            model.master = actor;
            MarkMaster();
            return Emit([this, actor] { owner->OnMasterClientSwitched.Invoke(actor); });
        }
        if (type == "rp") {
            Json changed = ObjectField(m, "p");
            Merge(model.props, changed);
            return Emit([this, changed] { owner->OnRoomPropertiesChanged.Invoke(changed); });
        }
        if (type == "pp") {
            RoomPlayer* p = Player(IntField(m, "a"));
            if (!p) return;
            Json changed = ObjectField(m, "p");
            Merge(p->properties, changed);
            if (p->actorNumber == model.actor) Merge(localProps, changed);
            return Emit([this, player = *p, changed] { owner->OnPlayerPropertiesChanged.Invoke(player, changed); });
        }
        if (type == "nick") {
            if (RoomPlayer* p = Player(IntField(m, "a"))) p->nickName = TextField(m, "n");
            return;
        }
        if (type == "inst") {
            int view = IntField(m, "v");
            if (view <= 0) return;
            NetObject obj{TextField(m, "t"), IntField(m, "o")};
            model.objects[view] = obj;
            Json data = m.contains("d") ? m["d"] : Json();
            return Emit([this, view, obj, data = std::move(data)] {
                owner->OnInstantiate.Invoke(view, obj.templateName, obj.owner, data);
            });
        }
        if (type == "own") {
            int view = IntField(m, "v"), actor = IntField(m, "a");
            auto it = model.objects.find(view);
            if (it == model.objects.end() || actor <= 0) return;
            it->second.owner = actor;
            return Emit([this, view, actor] { owner->OnOwnershipChanged.Invoke(view, actor); });
        }
        if (type == "load") {
            std::string scene = TextField(m, "s");
            if (scene.empty()) return;
            model.scene = scene;
            return Emit([this, scene] { owner->OnLoadLevel.Invoke(scene); });
        }
        if (type == "state") {
            model.open = BoolField(m, "open", model.open);
            model.visible = BoolField(m, "visible", model.visible);
            return;
        }
        if (type == "t") {
            double sent = NumberField(m, "c"), service = NumberField(m, "s");
            double now = Now();
            if (sent <= 0 || sent > now) return;
            double rtt = now - sent;
            ping = std::max(1, static_cast<int>(rtt * 1000.0 + 0.5));  // a measured trip is never 0 ms
            timeOffset = service + rtt / 2 - now;
            return;
        }
        log::Debug("RoomClient: ignored room message '{}'", type);
    }

    void OnWelcome(const Json& m) {
        bool first = !session.welcomed && !session.reconnecting;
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
        std::vector<std::pair<int, Json>> objectData;
        if (m.contains("objects") && m["objects"].is_array())
            for (const Json& oj : m["objects"]) {
                int view = IntField(oj, "v");
                if (view <= 0) continue;
                objects[view] = NetObject{TextField(oj, "t"), IntField(oj, "o")};
                objectData.emplace_back(view, oj.contains("d") ? oj["d"] : Json());
            }
        std::string scene = TextField(m, "scene");
        double service = NumberField(m, "time");
        if (service > 0) timeOffset = service - Now();
        nextTimeSync = Now();
        if (model.actor <= 0) {
            log::Error("RoomClient: the room's welcome has no actor number; leaving");
            if (roomReq.step != Step::Idle) Finish(roomReq, false, "the room sent a malformed welcome", kErrorUnreachable);
            links.Abandon(session.link);
            ClearRoom();
            return;
        }
        if (const RoomPlayer* me = Player(model.actor)) localProps = me->properties;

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
        // Back after a drop: tell what changed meanwhile, then send what waited.
        session.reconnecting = false;
        session.refusals = 0;
        session.welcomed = true;
        log::Info("RoomClient: took the seat back in room {}", session.roomId);
        for (const RoomPlayer& old : before)
            if (!Player(old.actorNumber)) Emit([this, old] { owner->OnPlayerLeft.Invoke(old); });
        for (const RoomPlayer& now : model.players) {
            bool known = std::any_of(before.begin(), before.end(),
                                     [&](const RoomPlayer& o) { return o.actorNumber == now.actorNumber; });
            if (!known) Emit([this, now] { owner->OnPlayerEntered.Invoke(now); });
        }
        if (model.master != oldMaster) Emit([this, a = model.master] { owner->OnMasterClientSwitched.Invoke(a); });
        model.objects = objects;
        model.scene = scene;
        for (auto& frame : session.outbox) links.Send(session.link, std::move(frame));
        session.outbox.clear();
    }

    void OnLobbyLink(const detail::LinkEvent& e) {
        using K = detail::LinkEvent::Kind;
        if (e.kind == K::Open) return;
        if (e.kind == K::Message) {
            wire::Frame f;
            std::string error;
            if (!wire::DecodeFrame(e.data, f, error)) {
                log::Error("RoomClient: dropped a malformed lobby message: {}", error);
                return;
            }
            if (f.code == wire::JoinRoom) {
                links.Send(lobbyLink, wire::EncodeCode(wire::JoinRoom));
                inLobby = true;
                if (lobbyReq.step != Step::Idle) Finish(lobbyReq, true, {});
            } else if (f.code == wire::RoomData && f.payload) {
                OnLobbyMessage(f.type, *f.payload);
            } else if (f.code == wire::Ping && lobbyPingSent > 0) {
                ping = std::max(1, static_cast<int>((Now() - lobbyPingSent) * 1000.0 + 0.5));
                lobbyPingSent = 0;
            }
            return;
        }
        lobbyLink = 0;
        bool was = inLobby;
        inLobby = false;
        listing.clear();
        listingIds.clear();
        if (lobbyReq.step != Step::Idle)
            return Finish(lobbyReq, false, "could not enter the lobby: " + e.reason, kErrorUnreachable);
        if (was && !session.welcomed && !session.reconnecting) Lost("the lobby connection was lost");
    }

    static bool ReadListing(const Json& j, std::string& id, RoomListing& out) {
        if (!j.is_object() || TextField(j, "name") != kRoomType) return false;
        id = TextField(j, "roomId");
        if (id.empty()) return false;
        out.name = id;
        out.playerCount = IntField(j, "clients");
        out.maxPlayers = IntField(j, "maxClients");
        out.isOpen = !BoolField(j, "locked", false);
        Json meta = ObjectField(j, "metadata");
        out.isOpen = out.isOpen && BoolField(meta, "open", true);
        out.properties = ObjectField(meta, "props");
        return true;
    }

    void Upsert(const std::string& id, RoomListing l) {
        auto it = std::find(listingIds.begin(), listingIds.end(), id);
        if (it == listingIds.end()) {
            listingIds.push_back(id);
            listing.push_back(std::move(l));
        } else {
            listing[static_cast<size_t>(it - listingIds.begin())] = std::move(l);
        }
    }

    void Remove(const std::string& id) {
        auto it = std::find(listingIds.begin(), listingIds.end(), id);
        if (it == listingIds.end()) return;
        listing.erase(listing.begin() + (it - listingIds.begin()));
        listingIds.erase(it);
    }

    void OnLobbyMessage(const std::string& type, const Json& m) {
        if (type == "rooms" && m.is_array()) {
            listing.clear();
            listingIds.clear();
            for (const Json& j : m) {
                std::string id;
                RoomListing l;
                if (ReadListing(j, id, l)) Upsert(id, std::move(l));
            }
        } else if (type == "+" && m.is_array() && m.size() == 2 && m[0].is_string()) {
            std::string id;
            RoomListing l;
            if (ReadListing(m[1], id, l)) Upsert(id, std::move(l));
            else Remove(m[0].get<std::string>());
        } else if (type == "-" && m.is_string()) {
            Remove(m.get<std::string>());
        } else {
            return;
        }
        Emit([this, list = listing] { owner->OnRoomListUpdate.Invoke(list); });
    }

    // ---- timers ----

    void Tick() {
        double now = Now();
        for (Request* r : {&connectReq, &roomReq, &lobbyReq}) {
            if (r->step == Step::Idle || now < r->deadline) continue;
            if (r == &roomReq && session.link != 0) {
                links.Abandon(session.link);
                ClearRoom();
            }
            if (r == &lobbyReq && lobbyLink != 0) {
                links.Abandon(lobbyLink);
                lobbyLink = 0;
            }
            if (r == &connectReq) connected = false;
            Finish(*r, false, "the room service did not answer in time", kErrorTimedOut);
        }
        for (auto it = closing.begin(); it != closing.end();) {
            if (now >= it->second) {
                links.Abandon(it->first);
                it = closing.erase(it);
            } else {
                ++it;
            }
        }
        if (session.reconnecting) {
            if (now >= session.reconnectDeadline) {
                if (session.link != 0) links.Abandon(session.link);
                ClearRoom();
                Emit([this] { owner->OnLeftRoom.Invoke(); });
                Lost("could not take the seat back in time");
                return;
            }
            if (session.link == 0 && now >= session.nextAttempt) {
                std::string url = session.url + "&reconnectionToken=" + Http::UrlEncode(session.reconnectionToken) +
                                  "&skipHandshake=true";
                session.link = links.Open(url, static_cast<int>(std::max(0.5, session.reconnectDeadline - now) * 1000));
                session.nextAttempt = now + session.retryDelay;
                session.retryDelay = std::min(2.0, session.retryDelay * 2);
            }
        }
        if (session.welcomed && !session.reconnecting && now >= nextTimeSync) {
            nextTimeSync = now + kTimeSyncSeconds;
            Json t = Json::object();
            t["c"] = now;
            links.Send(session.link, wire::EncodeRoomData("t", t));
        } else if (!session.welcomed && inLobby && now >= nextTimeSync) {
            nextTimeSync = now + kTimeSyncSeconds;
            lobbyPingSent = now;
            links.Send(lobbyLink, wire::EncodeCode(wire::Ping));
        }
    }

    void Poll() {
        auto replies_ = std::move(replies);
        replies.clear();
        for (auto& r : replies_) {
            if (r.serial == connectReq.serial && connectReq.step == Step::Asking) OnConnectReply(r.result);
            else if (r.serial == roomReq.serial && roomReq.step == Step::Asking) OnRoomReply(r.result);
            else if (r.serial == lobbyReq.serial && lobbyReq.step == Step::Asking) OnLobbyReply(r.result);
        }
        for (const auto& e : links.Take()) OnLink(e);
        Tick();
    }
};

RoomClient::RoomClient() : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    RoomClientPoller::Get().Add(this);
}

RoomClient::~RoomClient() {
    RoomClientPoller::Get().Remove(this);
    Impl& i = *impl_;
    if (i.session.link != 0 && !i.session.reconnecting) i.CloseLink(i.session.link);
    if (i.lobbyLink != 0) i.CloseLink(i.lobbyLink);
    i.dead = true;
    i.owner = nullptr;
    i.due.clear();
}

void RoomClient::Connect(const std::string& endpoint, Done done) { impl_->Connect(endpoint, std::move(done)); }
void RoomClient::Disconnect() { impl_->Disconnect("disconnected by the client"); }
bool RoomClient::IsConnected() const { return impl_->connected; }
ClientState RoomClient::State() const { return impl_->State(); }
const std::string& RoomClient::Endpoint() const { return impl_->endpointText; }
int RoomClient::LastErrorCode() const { return impl_->lastError; }
void RoomClient::SetRequestTimeoutSeconds(float seconds) { impl_->requestTimeout = std::max(0.1f, seconds); }
void RoomClient::SetReconnectSeconds(float seconds) { impl_->reconnectSeconds = std::max(0.0f, seconds); }

void RoomClient::SetNickName(const std::string& nickName) {
    impl_->nickName = nickName;
    if (InRoom()) {
        Json m = Json::object();
        m["n"] = nickName;
        impl_->SendRoom("nick", m);
        if (RoomPlayer* me = impl_->Player(impl_->model.actor)) me->nickName = nickName;
    }
}
const std::string& RoomClient::NickName() const { return impl_->nickName; }

void RoomClient::JoinLobby(Done done) {
    Impl& i = *impl_;
    if (!i.connected) return i.Refuse(std::move(done), "not connected to the room service", kErrorNotSent);
    if (i.inLobby) {
        i.lastError = 0;
        if (done) i.Emit([done = std::move(done)] { done(true, {}); });
        i.Emit([&i, list = i.listing] { i.owner->OnRoomListUpdate.Invoke(list); });
        return;
    }
    if (i.lobbyReq.step != Impl::Step::Idle) return i.Refuse(std::move(done), "a lobby join is under way", kErrorNotSent);
    i.lobbyReq.step = Impl::Step::Asking;
    i.lobbyReq.done = std::move(done);
    i.lobbyReq.deadline = Now() + i.requestTimeout + 1.0;
    i.lobbyReq.serial = i.Post(std::string("/matchmake/joinOrCreate/") + kLobbyType, Json::object());
}
void RoomClient::LeaveLobby() { impl_->LeaveLobby(); }
bool RoomClient::InLobby() const { return impl_->inLobby; }
std::vector<RoomListing> RoomClient::RoomList() const { return impl_->listing; }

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
void RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options, Done done) {
    if (name.empty()) return impl_->Refuse(std::move(done), "no room code given", kErrorEmptyName);
    impl_->AskRoom(std::string("/matchmake/joinOrCreate/") + kRoomType, impl_->CreateOptions(name, options),
                   std::move(done));
}
void RoomClient::LeaveRoom() { impl_->LeaveRoom(); }

bool RoomClient::InRoom() const { return impl_->session.welcomed || impl_->session.reconnecting; }
std::string RoomClient::RoomName() const { return InRoom() ? impl_->session.roomId : std::string(); }
std::string RoomClient::LocalUserId() const { return impl_->model.userId; }
int RoomClient::LocalActorNumber() const { return impl_->model.actor; }
int RoomClient::MasterClientActorNumber() const { return impl_->model.master; }
bool RoomClient::IsMasterClient() const { return InRoom() && impl_->model.actor != 0 && impl_->model.actor == impl_->model.master; }
int RoomClient::MaxPlayers() const { return impl_->model.maxPlayers; }
bool RoomClient::IsRoomOpen() const { return InRoom() && impl_->model.open; }
bool RoomClient::IsRoomVisible() const { return InRoom() && impl_->model.visible; }
std::vector<RoomPlayer> RoomClient::Players() const { return impl_->model.players; }
const RoomPlayer* RoomClient::FindPlayer(int actorNumber) const { return impl_->Player(actorNumber); }
const RoomPlayer* RoomClient::LocalPlayer() const { return impl_->Player(impl_->model.actor); }
engine::Json RoomClient::RoomProperties() const { return impl_->model.props; }

void RoomClient::SetRoomProperties(const engine::Json& changed) {
    if (!InRoom() || !changed.is_object()) return;
    Merge(impl_->model.props, changed);
    Json m = Json::object();
    m["p"] = changed;
    impl_->SendRoom("rp", m);
}

void RoomClient::SetLocalPlayerProperties(const engine::Json& changed) {
    if (!changed.is_object()) return;
    Merge(impl_->localProps, changed);
    if (!InRoom()) return;  // sent with the next join
    if (RoomPlayer* me = impl_->Player(impl_->model.actor)) Merge(me->properties, changed);
    Json m = Json::object();
    m["p"] = changed;
    impl_->SendRoom("pp", m);
}

void RoomClient::SetMasterClient(int actorNumber) {
    if (!IsMasterClient()) return;
    Json m = Json::object();
    m["a"] = actorNumber;
    impl_->SendRoom("master", m);
}

void RoomClient::SetRoomOpen(bool open) {
    if (!IsMasterClient()) return;
    impl_->model.open = open;
    Json m = Json::object();
    m["v"] = open;
    impl_->SendRoom("open", m);
}

void RoomClient::SetRoomVisible(bool visible) {
    if (!IsMasterClient()) return;
    impl_->model.visible = visible;
    Json m = Json::object();
    m["v"] = visible;
    impl_->SendRoom("visible", m);
}

void RoomClient::RaiseEvent(int code, const engine::Json& content, ReceiverGroup group) {
    if (!InRoom() || code < 0 || code > 255) return;
    Json m = Json::object();
    m["c"] = code;
    m["d"] = content.is_null() ? Json::array() : content;
    m["g"] = static_cast<int>(group);
    impl_->SendRoom("ev", m);
}

int RoomClient::Instantiate(const std::string& templateName, const engine::Json& data) {
    Impl& i = *impl_;
    if (!InRoom() || i.model.actor <= 0 || templateName.empty()) return 0;
    int view = 0;
    for (int tries = 0; tries < kViewsPerActor - 1 && view == 0; ++tries) {
        int sub = i.model.nextView;
        i.model.nextView = sub % (kViewsPerActor - 1) + 1;
        int candidate = i.model.actor * kViewsPerActor + sub;
        if (!i.model.objects.count(candidate)) view = candidate;
    }
    if (view == 0) {
        log::Error("RoomClient: no free view id left for actor {}", i.model.actor);
        return 0;
    }
    i.model.objects[view] = Impl::NetObject{templateName, i.model.actor};
    Json m = Json::object();
    m["v"] = view;
    m["t"] = templateName;
    m["d"] = data;
    i.SendRoom("inst", m);
    return view;
}

void RoomClient::TransferOwnership(int viewId, int newOwnerActor) {
    if (!InRoom()) return;
    Json m = Json::object();
    m["v"] = viewId;
    m["a"] = newOwnerActor;
    impl_->SendRoom("own", m);
}

int RoomClient::OwnerOf(int viewId) const {
    auto it = impl_->model.objects.find(viewId);
    return it == impl_->model.objects.end() ? 0 : it->second.owner;
}

void RoomClient::LoadLevel(const std::string& sceneName) {
    if (!IsMasterClient() || sceneName.empty()) return;
    Json m = Json::object();
    m["s"] = sceneName;
    impl_->SendRoom("load", m);
}

double RoomClient::ServerTime() const { return Now() + impl_->timeOffset; }
int RoomClient::Ping() const { return impl_->ping; }

void RoomClient::Poll() {
    std::shared_ptr<Impl> self = impl_;  // outlives this client if a callback destroys it
    self->Poll();
    while (!self->due.empty() && !self->dead) {
        auto f = std::move(self->due.front());
        self->due.pop_front();
        f();
    }
}

}  // namespace engine::net
