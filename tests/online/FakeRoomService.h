/*
 * Plays the part of a room server inside one process, so online code can run without a network. A
 * link changes the shared room state at once, but the callbacks that follow are queued on the
 * links they concern and run when those are polled. The service and its rooms hold links as plain
 * pointers, so a link takes itself out when destroyed, and the service must outlive its links. A
 * room goes away with its last member.
 */
#pragma once
// An in-memory room service with any number of links: rooms by name, actors, a master,
// properties and events by receiver group. Each link delivers what reached it on its Poll,
// as the real client does on the engine's frame.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/net/RoomLink.h"

class FakeRoomService;

class FakeRoomLink final : public online::RoomLink {
public:
    FakeRoomLink(FakeRoomService& service, std::string userId) : userId_(std::move(userId)), service_(service) {}
    ~FakeRoomLink() override;

    void Connect(const std::string& endpoint, online::RoomResult done) override;
    void Disconnect() override;
    bool IsConnected() const override { return connected_; }
    void JoinLobby() override {}
    void LeaveLobby() override {}
    void CreateRoom(const std::string& name, const online::RoomOptions& o, online::RoomResult done) override;
    void JoinRoom(const std::string& name, online::RoomResult done) override;
    void JoinRandomRoom(online::RoomResult done) override;
    void JoinOrCreateRoom(const std::string& name, const online::RoomOptions& o, online::RoomResult done) override;
    void LeaveRoom() override;
    // An empty room name stands for being in no room, so a room needs a name that is not empty.
    bool InRoom() const override { return !room_.empty(); }
    std::string RoomName() const override { return room_; }
    int LocalActorNumber() const override { return actor_; }
    int MasterClientActorNumber() const override;
    std::vector<online::RoomPlayer> Players() const override;
    engine::Json RoomProperties() const override;
    void SetRoomProperties(const engine::Json& changed) override;
    void SetLocalPlayerProperties(const engine::Json& changed) override;
    void SetLocalNickName(const std::string& name) override;
    void SetMasterClient(int actor) override;
    void SetRoomOpen(bool open) override;
    void SetRoomVisible(bool visible) override;
    void RaiseEvent(int code, const engine::Json& content, online::ReceiverGroup group) override;
    void LoadLevel(const std::string& scene) override;
    // Fixed values, so nothing computed from time or ping varies between runs.
    double ServerTime() const override { return 0; }
    int Ping() const override { return 42; }
    void Poll() override {
        // The queue is moved out before it runs, so a callback may queue more without disturbing
        // the loop. What it adds waits for the next Poll.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& f : due) f();
    }

    // The callbacks queued in this header capture the link they are queued on, so they are
    // destroyed together with it.
    void Deliver(std::function<void()> f) { pending_.push_back(std::move(f)); }
    // The service drops this client (as a network failure would).
    void Drop(const std::string& reason);

    std::string userId_;
    std::string nick_;
    // Kept when the link leaves a room, unlike the actor number, so they come along into the next
    // one.
    engine::Json props_ = engine::Json::object();
    // 0 outside a room; a room hands out numbers from 1.
    int actor_ = 0;
    std::string room_;
    bool connected_ = false;
    std::vector<std::string> endpoints;  // every Connect's address

private:
    // With create null a missing room is an error; otherwise it is made with those options.
    void Enter(const std::string& name, const online::RoomOptions* create, online::RoomResult done);
    FakeRoomService& service_;
    std::deque<std::function<void()>> pending_;
};

class FakeRoomService {
public:
    struct Room {
        // In order of joining, which decides who becomes the next master.
        std::vector<FakeRoomLink*> members;
        int master = 0;
        // Only goes up, so a number is not used twice in one room: a player who leaves and returns
        // gets a new one.
        int nextActor = 1;
        int maxPlayers = 8;
        bool open = true, visible = true;
        engine::Json props = engine::Json::object();
    };
    bool up = true;
    std::string refuseCreates;  // when set, every create is refused with this "<code> <text>"
    std::map<std::string, Room> rooms;
    std::vector<FakeRoomLink*> links;
    // Every event raised: (code, content, sender actor).
    struct Sent {
        int code;
        engine::Json content;
        int sender;
    };
    // One entry per raised event, however many links receive it.
    std::vector<Sent> sent;
    std::vector<std::string> levelsLoaded;

    // The caller owns the link. The service keeps a plain pointer, which the link's destructor
    // removes.
    std::unique_ptr<FakeRoomLink> NewLink(const std::string& userId) {
        auto l = std::make_unique<FakeRoomLink>(*this, userId);
        links.push_back(l.get());
        return l;
    }
    void PollAll() {
        // Loops over a copy, because a callback that makes a new link changes the list. Such a
        // link is polled from the next call on.
        for (auto* l : std::vector<FakeRoomLink*>(links)) l->Poll();
    }
    Room* Find(const std::string& name) {
        auto it = rooms.find(name);
        return it == rooms.end() ? nullptr : &it->second;
    }
    static online::RoomPlayer PlayerOf(const FakeRoomLink& l, int master) {
        online::RoomPlayer p;
        p.actorNumber = l.actor_;
        p.userId = l.userId_;
        p.nickName = l.nick_;
        p.isMaster = l.actor_ == master;
        p.properties = l.props_;
        return p;
    }
    // Does nothing for a link in no room, so Disconnect, Drop and the destructor can call it
    // without a check.
    void Leave(FakeRoomLink& l) {
        Room* r = Find(l.room_);
        if (!r) return;
        std::string name = l.room_;
        // Taken before the actor number is cleared and a new master chosen, so the others learn
        // who left as they knew that player.
        online::RoomPlayer gone = PlayerOf(l, r->master);
        r->members.erase(std::remove(r->members.begin(), r->members.end(), &l), r->members.end());
        l.room_.clear();
        l.actor_ = 0;
        if (r->members.empty()) {
            rooms.erase(name);
            return;
        }
        // The longest-present member takes over: with actors 1, 2 and 3, when master 1 leaves it
        // is 2. This happens before the others are told, so their callbacks already see the new
        // master.
        if (gone.actorNumber == r->master) r->master = r->members.front()->actor_;
        for (FakeRoomLink* m : r->members) m->Deliver([m, gone] { m->OnPlayerLeft(gone); });
    }
};

inline FakeRoomLink::~FakeRoomLink() {
    service_.Leave(*this);
    service_.links.erase(std::remove(service_.links.begin(), service_.links.end(), this), service_.links.end());
}

inline void FakeRoomLink::Connect(const std::string& endpoint, online::RoomResult done) {
    endpoints.push_back(endpoint);
    // Read now rather than on delivery, so changing the flag later does not alter this attempt.
    bool up = service_.up;
    Deliver([this, up, done] {
        // The link counts as connected only from this Poll on; a room call made earlier is
        // refused.
        connected_ = up;
        if (done) done(up, up ? "" : "nothing answers");
    });
}

inline void FakeRoomLink::Disconnect() {
    service_.Leave(*this);
    connected_ = false;
}

// Unlike Disconnect, which reports nothing, this tells the client through OnDisconnected on its
// next Poll.
inline void FakeRoomLink::Drop(const std::string& reason) {
    service_.Leave(*this);
    connected_ = false;
    Deliver([this, reason] { OnDisconnected(reason); });
}

inline void FakeRoomLink::Enter(const std::string& name, const online::RoomOptions* create, online::RoomResult done) {
    // An empty callback becomes one that does nothing, so the code below can call it without
    // checks.
    if (!done) done = [](bool, std::string) {};
    if (!connected_ || InRoom()) {
        Deliver([done] { done(false, "not connected"); });
        return;
    }
    FakeRoomService::Room* r = service_.Find(name);
    if (!r && !create) {
        Deliver([done] { done(false, "32758 no room with that code"); });
        return;
    }
    if (!r) {
        r = &service_.rooms[name];
        r->maxPlayers = create->maxPlayers;
    }
    // Visibility is not looked at, so a hidden room can still be joined by its name.
    if (!r->open || static_cast<int>(r->members.size()) >= r->maxPlayers) {
        Deliver([done] { done(false, "32765 the room is full or closed"); });
        return;
    }
    actor_ = r->nextActor++;
    room_ = name;
    // Must come before the snapshot below, which records whether the newcomer is the master.
    if (r->members.empty()) r->master = actor_;
    online::RoomPlayer me = FakeRoomService::PlayerOf(*this, r->master);
    // The members are told before the newcomer is added, so it gets no OnPlayerEntered about
    // itself.
    for (FakeRoomLink* m : r->members) m->Deliver([m, me] { m->OnPlayerEntered(me); });
    r->members.push_back(this);
    Deliver([this, done] {
        // Runs before done, so the joined-room handling is over when the caller hears of success.
        OnJoinedRoom();
        done(true, "");
    });
}

inline void FakeRoomLink::CreateRoom(const std::string& name, const online::RoomOptions& o, online::RoomResult done) {
    if (!service_.refuseCreates.empty() && done) {
        Deliver([done, why = service_.refuseCreates] { done(false, why); });
        return;
    }
    // Enter would simply join an existing room, so a taken name has to be refused here.
    if (service_.Find(name) && done) {
        Deliver([done] { done(false, "32766 a room with that code exists"); });
        return;
    }
    Enter(name, &o, std::move(done));
}
inline void FakeRoomLink::JoinRoom(const std::string& name, online::RoomResult done) { Enter(name, nullptr, std::move(done)); }
inline void FakeRoomLink::JoinRandomRoom(online::RoomResult done) {
    // Takes the first fitting room in order of name, which keeps tests repeatable.
    for (auto& [name, r] : service_.rooms)
        if (r.open && r.visible && static_cast<int>(r.members.size()) < r.maxPlayers) {
            Enter(name, nullptr, std::move(done));
            return;
        }
    Deliver([done] { done(false, "32760 no open room"); });
}
inline void FakeRoomLink::JoinOrCreateRoom(const std::string& name, const online::RoomOptions& o, online::RoomResult done) {
    Enter(name, &o, std::move(done));
}
inline void FakeRoomLink::LeaveRoom() {
    if (!InRoom()) return;
    service_.Leave(*this);
    Deliver([this] { OnLeftRoom(); });
}
inline int FakeRoomLink::MasterClientActorNumber() const {
    auto* r = service_.Find(room_);
    return r ? r->master : 0;
}
inline std::vector<online::RoomPlayer> FakeRoomLink::Players() const {
    std::vector<online::RoomPlayer> out;
    if (auto* r = service_.Find(room_))
        for (FakeRoomLink* m : r->members) out.push_back(FakeRoomService::PlayerOf(*m, r->master));
    return out;
}
inline engine::Json FakeRoomLink::RoomProperties() const {
    auto* r = service_.Find(room_);
    return r ? r->props : engine::Json::object();
}
inline void FakeRoomLink::SetRoomProperties(const engine::Json& changed) {
    auto* r = service_.Find(room_);
    if (!r) return;
    // A merge: keys in changed are added or replaced and the others stay. The members, the sender
    // included, are sent just the changed part.
    r->props.update(changed);
    for (FakeRoomLink* m : r->members) m->Deliver([m, changed] { m->OnRoomPropertiesChanged(changed); });
}
inline void FakeRoomLink::SetLocalPlayerProperties(const engine::Json& changed) {
    // Stored outside a room as well, so properties set before joining are in the snapshot the
    // others get on entry.
    props_.update(changed);
    auto* r = service_.Find(room_);
    if (!r) return;
    online::RoomPlayer me = FakeRoomService::PlayerOf(*this, r->master);
    for (FakeRoomLink* m : r->members) m->Deliver([m, me, changed] { m->OnPlayerPropertiesChanged(me, changed); });
}
inline void FakeRoomLink::SetLocalNickName(const std::string& name) { nick_ = name; }
inline void FakeRoomLink::SetMasterClient(int actor) {
    // No callback goes out; the change shows when a link asks for the master or the players.
    if (auto* r = service_.Find(room_)) r->master = actor;
}
inline void FakeRoomLink::SetRoomOpen(bool open) {
    if (auto* r = service_.Find(room_)) r->open = open;
}
inline void FakeRoomLink::SetRoomVisible(bool visible) {
    if (auto* r = service_.Find(room_)) r->visible = visible;
}
inline void FakeRoomLink::RaiseEvent(int code, const engine::Json& content, online::ReceiverGroup group) {
    auto* r = service_.Find(room_);
    if (!r) return;
    service_.sent.push_back({code, content, actor_});
    // Copied, because delivery comes later, when this link may have left the room and lost its
    // number.
    int sender = actor_;
    for (FakeRoomLink* m : r->members) {
        // All includes the sender, and so does MasterClient when the sender is the master.
        bool to = group == online::ReceiverGroup::All || (group == online::ReceiverGroup::Others && m != this) ||
                  (group == online::ReceiverGroup::MasterClient && m->actor_ == r->master);
        if (to) m->Deliver([m, code, content, sender] { m->OnEvent(code, content, sender); });
    }
}
inline void FakeRoomLink::LoadLevel(const std::string& scene) {
    auto* r = service_.Find(room_);
    // A call from a member who is not the master is ignored. From the master it reaches the whole
    // room, the master included.
    if (!r || actor_ != r->master) return;
    service_.levelsLoaded.push_back(scene);
    for (FakeRoomLink* m : r->members) m->Deliver([m, scene] { m->OnLoadLevel(scene); });
}
