// The room client: its life, the requests' plumbing and the frame's poll; the parts it
// delegates to are listed in RoomClientImpl.h.
#include "RoomClientImpl.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::net {

using namespace room;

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
        // The walk runs over a copy because a callback may add or remove clients, which would
        // invalidate iterators into clients_. A client added meanwhile is not in the copy and
        // waits for the next frame.
        auto snapshot = clients_;
        for (RoomClient* c : snapshot)
            if (std::find(clients_.begin(), clients_.end(), c) != clients_.end()) c->Poll();
    }

private:
    std::vector<RoomClient*> clients_;
};

}  // namespace

// Ends a request and frees its slot before the callback is queued, so the callback can start
// another request of the same kind. The callback runs from the due queue, not inside this call. On
// success the code argument is ignored and lastError becomes 0.
void RoomClient::Impl::Finish(Request& req, bool ok, std::string error, int code) {
    Done done = std::move(req.done);
    req = Request{};
    lastError = ok ? 0 : code;
    if (!ok) log::Warn("RoomClient: {} ({})", error, code);
    if (done) Emit([done = std::move(done), ok, error = std::move(error)] { done(ok, error); });
}

// False means req is already back to Idle with its callback queued, so the caller must simply
// return. A refusal passes on the code from ReadRefusal; an unusable body gives kErrorUnreachable.
bool RoomClient::Impl::TakeReservation(const HttpResult& r, Request& req, Reservation& res) {
    if (!r.ok) {
        int code;
        std::string text;
        ReadRefusal(r, code, text);
        Finish(req, false, text, code);
        return false;
    }
    std::string error;
    if (ReadReservation(r.body, res, error)) return true;
    Finish(req, false, error, kErrorUnreachable);
    return false;
}

// Unlike Finish, this touches no request slot: a call turned down because another is under way
// leaves that one running.
void RoomClient::Impl::Refuse(Done done, std::string error, int code) {
    lastError = code;
    if (done) Emit([done = std::move(done), error = std::move(error)] { done(false, error); });
}

// The caller must store the returned serial in its request, since Poll matches the answer by it.
// The answer is just queued here and handled in Poll.
uint64_t RoomClient::Impl::Post(const std::string& path, const Json& body) {
    uint64_t serial = nextSerial++;
    std::weak_ptr<int> alive = token;
    Http::Post(address.http + path, body.dump(), "application/json", requestTimeout,
               [this, alive, serial](const HttpResult& r) {
                   // The token goes away with the Impl, so this test must come before anything
                   // reached through this.
                   if (alive.expired()) return;
                   replies.push_back({serial, r});
               });
    return serial;
}

void RoomClient::Impl::SendRoom(std::string_view type, const Json& payload) {
    std::string frame = wire::EncodeRoomData(type, payload);
    // Tested before welcomed, so frames are held during a reconnect whatever that flag says. With
    // 64 frames held, the 65th is dropped silently.
    if (session.reconnecting) {
        if (session.outbox.size() < kOutboxLimit) session.outbox.push_back(std::move(frame));
        return;
    }
    if (!session.welcomed) return;
    links.Send(session.link, std::move(frame));
}

void RoomClient::Impl::OnLink(const detail::LinkEvent& e) {
    using K = detail::LinkEvent::Kind;
    // A socket being closed has its events swallowed until it reports Closed or Failed, so late
    // messages from a room already left cannot reach the current one.
    if (closing.count(e.link)) {
        if (e.kind == K::Closed || e.kind == K::Failed) closing.erase(e.link);
        return;
    }
    // Link 0 stands for no socket; without the test, an event with link 0 would match an idle
    // session or lobby.
    if (e.link != 0 && e.link == session.link) return OnRoomLink(e);
    if (e.link != 0 && e.link == lobby.link) return OnLobbyLink(e);
    if (e.link == 0 && e.kind == K::Failed) log::Error("RoomClient: {}", e.reason);
}

bool RoomClient::Impl::ReadFrame(const detail::LinkEvent& e, wire::Frame& f, const char* from) {
    std::string error;
    if (wire::DecodeFrame(e.data, f, error)) return true;
    log::Error("RoomClient: dropped a malformed {}: {}", from, error);
    return false;
}

void RoomClient::Impl::Tick() {
    double now = Now();
    ExpireRequests(now);
    // A false result ends the tick here, so no clock request goes out.
    if (!TickReconnect(now)) return;
    TickTimeSync(now);
}

void RoomClient::Impl::Poll() {
    // Taking the queue out first means an answer that arrives during handling waits for the next
    // poll.
    auto replies_ = std::move(replies);
    replies.clear();
    for (auto& r : replies_) {
        // Both serial and step must match. If request 5 was finished and its successor is 6, a
        // late answer 5 matches nothing and is dropped. A finished request holds serial 0, which
        // is not handed out because numbering starts at 1.
        if (r.serial == connectReq.serial && connectReq.step == Step::Asking) OnConnectReply(r.result);
        else if (r.serial == roomReq.serial && roomReq.step == Step::Asking) OnRoomReply(r.result);
        else if (r.serial == lobbyReq.serial && lobbyReq.step == Step::Asking) OnLobbyReply(r.result);
    }
    for (const auto& e : links.Take()) OnLink(e);
    Tick();
}

RoomClient::RoomClient() : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    RoomClientPoller::Get().Add(this);
}

RoomClient::~RoomClient() {
    RoomClientPoller::Get().Remove(this);
    Impl& i = *impl_;
    if (i.session.link != 0 && !i.session.reconnecting) i.CloseLink(i.session.link);
    if (i.lobby.link != 0) i.CloseLink(i.lobby.link);
    // If a callback destroys the client, this flag stops the loop in RoomClient::Poll. Callbacks
    // still queued may use owner, which is now null, so they are discarded.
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

void RoomClient::Poll() {
    std::shared_ptr<Impl> self = impl_;  // outlives this client if a callback destroys it
    self->Poll();
    // A callback may queue further callbacks; those run in this same loop.
    while (!self->due.empty() && !self->dead) {
        // Moved out and popped before the call, because the callback may clear or extend the queue
        // while it runs.
        auto f = std::move(self->due.front());
        self->due.pop_front();
        f();
    }
}

}  // namespace engine::net
