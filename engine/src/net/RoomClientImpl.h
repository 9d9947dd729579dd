#pragma once
// The room client's insides, shared by its parts: the connection and the room socket
// (RoomClientSession.cpp), the lobby (RoomClientLobby.cpp), the room's model
// (RoomClientModel.cpp), taking a dropped seat back (RoomClientReconnect.cpp) and the
// service's clock (RoomClientTimeSync.cpp). RoomClient.cpp holds the frame's poll.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "WebSocketLink.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/net/RoomClient.h"
#include "engine/net/RoomWire.h"

namespace engine::net {

namespace room {

constexpr const char* kRoomType = "skewersea";
constexpr const char* kLobbyType = "lobby";
constexpr int kViewsPerActor = 1000;
constexpr double kTimeSyncSeconds = 1.0;
constexpr double kLeaveGraceSeconds = 2.0;
constexpr size_t kOutboxLimit = 64;
// Close codes of the library: a consented leave, and the ones after which a seat may be taken back.
constexpr int kCloseConsented = 4000;
inline bool MayReconnect(int code) { return code == 1001 || code == 1005 || code == 1006 || code == 4010; }

inline double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// "ws://host:port[/path]" (or http://): the matchmaking base and the socket base.
struct Address {
    std::string http;  // http://host:port/path
    std::string ws;    // ws://host:port/path
};

inline bool ParseAddress(const std::string& url, Address& out, std::string& error) {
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

inline int IntField(const Json& j, const char* key, int fallback = 0) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    auto v = it->get<int64_t>();
    return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int>(v);
}
inline std::string TextField(const Json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
inline bool BoolField(const Json& j, const char* key, bool fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
inline Json ObjectField(const Json& j, const char* key) {
    if (!j.is_object()) return Json::object();
    auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : Json::object();
}
inline double NumberField(const Json& j, const char* key) {
    if (!j.is_object()) return 0.0;
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : 0.0;
}

// A property change: keys set, null deletes.
inline void Merge(Json& table, const Json& changed) {
    if (!table.is_object()) table = Json::object();
    if (!changed.is_object()) return;
    for (auto it = changed.begin(); it != changed.end(); ++it) {
        if (it->is_null()) table.erase(it.key());
        else table[it.key()] = *it;
    }
}

inline RoomPlayer ReadPlayer(const Json& j) {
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

inline bool ReadReservation(const std::string& body, Reservation& out, std::string& error) {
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
inline void ReadRefusal(const HttpResult& r, int& code, std::string& text) {
    code = r.status != 0 ? r.status : RoomClient::kErrorUnreachable;
    text = r.error.empty() ? "refused" : r.error;
    if (r.status == 0) return;
    if (auto j = ParseJson(r.body, "room service error")) {
        if (int c = IntField(*j, "code"); c != 0) code = c;
        if (auto e = TextField(*j, "error"); !e.empty()) text = e;
    }
}

}  // namespace room

struct RoomClient::Impl {
    RoomClient* owner = nullptr;
    bool dead = false;
    std::shared_ptr<int> token = std::make_shared<int>(0);  // HTTP answers of a destroyed client are dropped
    detail::WebSocketLinks links;

    std::string endpointText;
    room::Address address;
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
    struct Lobby {
        uint64_t link = 0;
        bool joined = false;
        std::vector<std::string> ids;
        std::vector<RoomListing> listing;
    } lobby;

    // Sockets we left, closed when the service confirms or after a grace time.
    std::map<uint64_t, double> closing;

    // The service's clock and the round trip.
    struct TimeSync {
        double offset = 0;  // service clock minus ours
        double next = 0;    // when the next clock request (or lobby ping) goes out
        double lobbyPingSent = 0;  // in the lobby the round trip comes from the library's own ping frame
        int ping = 0;
    } timeSync;

    std::deque<std::function<void()>> due;  // completions and notifications for the end of Poll

    // ---- helpers (RoomClient.cpp) ----
    void Emit(std::function<void()> f) { due.push_back(std::move(f)); }
    void Finish(Request& req, bool ok, std::string error, int code = 0);
    // The seat a matchmaking answer reserves; a refusal or a bad answer finishes the request.
    bool TakeReservation(const HttpResult& r, Request& req, room::Reservation& res);
    void Refuse(Done done, std::string error, int code);
    uint64_t Post(const std::string& path, const Json& body);
    void SendRoom(std::string_view type, const Json& payload);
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
    void OnLink(const detail::LinkEvent& e);
    // A message frame of a link, decoded; a malformed one is logged as from `from` and dropped.
    static bool ReadFrame(const detail::LinkEvent& e, wire::Frame& f, const char* from);
    void Tick();
    void Poll();

    // ---- connection, matchmaking and the room socket (RoomClientSession.cpp) ----
    void Connect(const std::string& endpoint, Done done);
    void Disconnect(const std::string& reason);
    void Lost(const std::string& reason);
    void AskRoom(const std::string& path, const Json& body, Done done);
    Json JoinOptions() const;
    Json CreateOptions(const std::string& name, const RoomOptions& options) const;
    std::string SocketUrl(const room::Reservation& r) const;
    void OnRoomReply(const HttpResult& r);
    void OnConnectReply(const HttpResult& r);
    void CloseLink(uint64_t link);
    void ClearRoom();
    void LeaveRoom();
    void OnRoomLink(const detail::LinkEvent& e);
    void OnRoomFrame(wire::Frame& f);
    void OnWelcome(const Json& m);
    void ExpireRequests(double now);

    // ---- lobby (RoomClientLobby.cpp) ----
    void OnLobbyReply(const HttpResult& r);
    void LeaveLobby();
    void OnLobbyLink(const detail::LinkEvent& e);
    static bool ReadListing(const Json& j, std::string& id, RoomListing& out);
    void Upsert(const std::string& id, RoomListing l);
    void Remove(const std::string& id);
    void OnLobbyMessage(const std::string& type, const Json& m);

    // ---- room model (RoomClientModel.cpp) ----
    void OnRoomMessage(const std::string& type, const Json& m);

    // ---- taking a dropped seat back (RoomClientReconnect.cpp) ----
    void StartReconnect(int closeCode);
    void OnReconnectLinkClosed(const detail::LinkEvent& e);
    void OnWelcomeBack(const std::vector<RoomPlayer>& before, int oldMaster, const std::map<int, NetObject>& objects,
                       const std::string& scene);
    bool TickReconnect(double now);

    // ---- the service's clock and the round trip (RoomClientTimeSync.cpp) ----
    void OnWelcomeTime(double service);
    void OnTimeReply(const Json& m);
    void OnLobbyPong();
    void TickTimeSync(double now);
};

}  // namespace engine::net
