#include "engine/net/RoomClient.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/Engine.h"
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
    std::string endpoint;
    std::string nickName;
    std::deque<std::function<void()>> due;  // completions run by the next Poll

    void Fail(Done done, std::string why) {
        if (!done) return;
        due.push_back([d = std::move(done), w = std::move(why)] { d(false, w); });
    }
};

RoomClient::RoomClient() : impl_(std::make_unique<Impl>()) { RoomClientPoller::Get().Add(this); }
RoomClient::~RoomClient() { RoomClientPoller::Get().Remove(this); }

void RoomClient::Connect(const std::string& endpoint, Done done) {
    impl_->endpoint = endpoint;
    impl_->Fail(std::move(done), "room service unreachable at " + endpoint);
}
void RoomClient::Disconnect() {}
bool RoomClient::IsConnected() const { return false; }
ClientState RoomClient::State() const { return ClientState::Disconnected; }
const std::string& RoomClient::Endpoint() const { return impl_->endpoint; }
void RoomClient::SetNickName(const std::string& nickName) { impl_->nickName = nickName; }
const std::string& RoomClient::NickName() const { return impl_->nickName; }
void RoomClient::JoinLobby(Done done) { impl_->Fail(std::move(done), "not connected"); }
void RoomClient::LeaveLobby() {}
bool RoomClient::InLobby() const { return false; }
std::vector<RoomListing> RoomClient::RoomList() const { return {}; }
void RoomClient::CreateRoom(const std::string&, const RoomOptions&, Done done) { impl_->Fail(std::move(done), "not connected"); }
void RoomClient::JoinRoom(const std::string&, Done done) { impl_->Fail(std::move(done), "not connected"); }
void RoomClient::JoinRandomRoom(Done done) { impl_->Fail(std::move(done), "not connected"); }
void RoomClient::JoinOrCreateRoom(const std::string&, const RoomOptions&, Done done) {
    impl_->Fail(std::move(done), "not connected");
}
void RoomClient::LeaveRoom() {}
bool RoomClient::InRoom() const { return false; }
std::string RoomClient::RoomName() const { return {}; }
std::string RoomClient::LocalUserId() const { return {}; }
int RoomClient::LocalActorNumber() const { return 0; }
int RoomClient::MasterClientActorNumber() const { return 0; }
bool RoomClient::IsMasterClient() const { return false; }
int RoomClient::MaxPlayers() const { return 0; }
bool RoomClient::IsRoomOpen() const { return false; }
bool RoomClient::IsRoomVisible() const { return false; }
std::vector<RoomPlayer> RoomClient::Players() const { return {}; }
const RoomPlayer* RoomClient::FindPlayer(int) const { return nullptr; }
const RoomPlayer* RoomClient::LocalPlayer() const { return nullptr; }
engine::Json RoomClient::RoomProperties() const { return engine::Json::object(); }
void RoomClient::SetRoomProperties(const engine::Json&) {}
void RoomClient::SetLocalPlayerProperties(const engine::Json&) {}
void RoomClient::SetMasterClient(int) {}
void RoomClient::SetRoomOpen(bool) {}
void RoomClient::SetRoomVisible(bool) {}
void RoomClient::RaiseEvent(int, const engine::Json&, ReceiverGroup) {}
int RoomClient::Instantiate(const std::string&, const engine::Json&) { return 0; }
void RoomClient::TransferOwnership(int, int) {}
int RoomClient::OwnerOf(int) const { return 0; }
void RoomClient::LoadLevel(const std::string&) {}
double RoomClient::ServerTime() const { return 0.0; }
int RoomClient::Ping() const { return 0; }

void RoomClient::Poll() {
    auto due = std::move(impl_->due);
    impl_->due.clear();
    for (auto& f : due) f();
}

}  // namespace engine::net
