// The running game's link: the engine's room client, whose notifications are passed on as
// the link's own. The engine polls the client every frame; the link's Poll adds nothing.
#include "engine/net/RoomClient.h"
#include "online/net/RoomLink.h"

namespace online {

namespace {
// Requests go straight down to client_, and its notifications come back up through the inherited
// events of the same names. Only the four create and join calls change anything on the way, by
// wrapping their callback in Coded.
class RoomClientLink final : public RoomLink {
public:
    // Inside each lambda the name called is the link's own inherited event, not the client's. The
    // lambdas hold a raw this, so the link must stay at one address for its whole life; a copied
    // or moved link would leave them calling the old object.
    RoomClientLink() {
        client_.OnEvent += [this](int code, const engine::Json& content, int sender) { OnEvent(code, content, sender); };
        client_.OnJoinedRoom += [this] { OnJoinedRoom(); };
        client_.OnLeftRoom += [this] { OnLeftRoom(); };
        client_.OnPlayerEntered += [this](const RoomPlayer& p) { OnPlayerEntered(p); };
        client_.OnPlayerLeft += [this](const RoomPlayer& p) { OnPlayerLeft(p); };
        client_.OnMasterClientSwitched += [this](int actor) { OnMasterClientSwitched(actor); };
        client_.OnRoomPropertiesChanged += [this](const engine::Json& changed) { OnRoomPropertiesChanged(changed); };
        client_.OnPlayerPropertiesChanged += [this](const RoomPlayer& p, const engine::Json& changed) {
            OnPlayerPropertiesChanged(p, changed);
        };
        client_.OnRoomListUpdate += [this](const std::vector<RoomListing>& rooms) { OnRoomListUpdate(rooms); };
        client_.OnDisconnected += [this](const std::string& reason) { OnDisconnected(reason); };
        client_.OnLoadLevel += [this](const std::string& scene) { OnLoadLevel(scene); };
    }

    // The callback goes through without Coded, so a failed connection reports the client's text
    // with no code in front. ServerCallback only logs that text and does not parse it.
    void Connect(const std::string& endpoint, RoomResult done) override { client_.Connect(endpoint, std::move(done)); }
    void Disconnect() override { client_.Disconnect(); }
    bool IsConnected() const override { return client_.IsConnected(); }
    void JoinLobby() override { client_.JoinLobby(); }
    void LeaveLobby() override { client_.LeaveLobby(); }
    void CreateRoom(const std::string& name, const RoomOptions& options, RoomResult done) override {
        client_.CreateRoom(name, options, Coded(std::move(done)));
    }
    void JoinRoom(const std::string& name, RoomResult done) override { client_.JoinRoom(name, Coded(std::move(done))); }
    void JoinRandomRoom(RoomResult done) override { client_.JoinRandomRoom(Coded(std::move(done))); }
    void JoinOrCreateRoom(const std::string& name, const RoomOptions& options, RoomResult done) override {
        client_.JoinOrCreateRoom(name, options, Coded(std::move(done)));
    }
    void LeaveRoom() override { client_.LeaveRoom(); }
    bool InRoom() const override { return client_.InRoom(); }
    std::string RoomName() const override { return client_.RoomName(); }
    int LocalActorNumber() const override { return client_.LocalActorNumber(); }
    int MasterClientActorNumber() const override { return client_.MasterClientActorNumber(); }
    bool IsMasterClient() const override { return client_.IsMasterClient(); }
    std::vector<RoomPlayer> Players() const override { return client_.Players(); }
    engine::Json RoomProperties() const override { return client_.RoomProperties(); }
    void SetRoomProperties(const engine::Json& changed) override { client_.SetRoomProperties(changed); }
    void SetLocalPlayerProperties(const engine::Json& changed) override { client_.SetLocalPlayerProperties(changed); }
    void SetLocalNickName(const std::string& name) override { client_.SetNickName(name); }
    void SetMasterClient(int actorNumber) override { client_.SetMasterClient(actorNumber); }
    void SetRoomOpen(bool open) override { client_.SetRoomOpen(open); }
    void SetRoomVisible(bool visible) override { client_.SetRoomVisible(visible); }
    void RaiseEvent(int code, const engine::Json& content, ReceiverGroup group) override {
        client_.RaiseEvent(code, content, group);
    }
    void LoadLevel(const std::string& sceneName) override { client_.LoadLevel(sceneName); }
    double ServerTime() const override { return client_.ServerTime(); }
    int Ping() const override { return client_.Ping(); }
    void Poll() override {}

private:
    // A refusal reaches the link's callers as "<code> <text>", the code first (the
    // service's HTTP status or the client's own negative code).
    RoomResult Coded(RoomResult done) {
        // An empty callback stays empty. Wrapped, it would look callable to the client and throw
        // std::bad_function_call when run.
        if (!done) return done;
        // The wrapper reads client_ through this when the answer arrives, so it must not run after
        // the link is destroyed.
        return [this, done = std::move(done)](bool ok, std::string error) {
            // The code is read at answer time, not when the request was made. With a last code of
            // 404 and the text "no room", the caller gets "404 no room", from which
            // ServerCallback's FailureCode takes 404. On success the text passes unchanged.
            if (!ok) error = std::to_string(client_.LastErrorCode()) + " " + error;
            done(ok, error);
        };
    }

    // As a member of the derived class it is destroyed before the base class's events, so its
    // handlers cannot outlast the events they raise.
    engine::net::RoomClient client_;
};
}  // namespace

// The class has internal linkage, so other sources obtain one through this function and own the
// result. ServerCallback's default factory calls it.
std::unique_ptr<RoomLink> MakeRoomLink() { return std::make_unique<RoomClientLink>(); }

}  // namespace online
