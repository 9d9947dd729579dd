// The link of a build without the room client: every connection fails cleanly, on the
// next poll, so callers see the same failure path as an unreachable service.
#include <deque>

#include "online/net/RoomLink.h"

namespace online {

namespace {
// Behaves as a link that is down for good. Calls with a result queue a refusal in pending_, state
// queries return false, zero or empty values, and the rest do nothing. The owner has to keep
// calling Poll, since that is where the refusals are delivered.
class OfflineRoomLink final : public RoomLink {
public:
    void Connect(const std::string&, RoomResult done) override {
        // Queued instead of called here, so the caller's code after Connect has run before the
        // failure arrives. The callback is copied into the queue and may be empty.
        pending_.push_back([done] {
            if (done) done(false, "no room client in this build");
        });
    }
    void Disconnect() override {}
    bool IsConnected() const override { return false; }
    void JoinLobby() override {}
    void LeaveLobby() override {}
    void CreateRoom(const std::string&, const RoomOptions&, RoomResult done) override { Refuse(done); }
    void JoinRoom(const std::string&, RoomResult done) override { Refuse(done); }
    void JoinRandomRoom(RoomResult done) override { Refuse(done); }
    void JoinOrCreateRoom(const std::string&, const RoomOptions&, RoomResult done) override { Refuse(done); }
    void LeaveRoom() override {}
    bool InRoom() const override { return false; }
    std::string RoomName() const override { return {}; }
    int LocalActorNumber() const override { return 0; }
    int MasterClientActorNumber() const override { return 0; }
    std::vector<RoomPlayer> Players() const override { return {}; }
    engine::Json RoomProperties() const override { return engine::Json::object(); }
    void SetRoomProperties(const engine::Json&) override {}
    void SetLocalPlayerProperties(const engine::Json&) override {}
    void SetLocalNickName(const std::string&) override {}
    void SetMasterClient(int) override {}
    void SetRoomOpen(bool) override {}
    void RaiseEvent(int, const engine::Json&, ReceiverGroup) override {}
    void LoadLevel(const std::string&) override {}
    double ServerTime() const override { return 0; }
    int Ping() const override { return 0; }
    void Poll() override {
        // The queue is moved out before the loop because a callback may connect again, and adding
        // to a deque while walking it invalidates the iterators. Such a new request is answered on
        // the next Poll.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }

private:
    void Refuse(RoomResult done) {
        // Shares the queue with Connect, so answers come in the order of the requests.
        pending_.push_back([done] {
            if (done) done(false, "not connected");
        });
    }
    std::deque<std::function<void()>> pending_;
};
}  // namespace

std::unique_ptr<RoomLink> MakeRoomLink() { return std::make_unique<OfflineRoomLink>(); }

}  // namespace online
