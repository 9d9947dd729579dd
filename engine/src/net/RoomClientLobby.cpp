// The room client's lobby: its socket and the room listing, in the order rooms appeared.
#include "RoomClientImpl.h"

#include "engine/Log.h"

namespace engine::net {

using namespace room;

void RoomClient::Impl::OnLobbyReply(const HttpResult& r) {
    Reservation res;
    if (!TakeReservation(r, lobbyReq, res)) return;
    lobby.link = links.Open(SocketUrl(res), static_cast<int>(requestTimeout * 1000));
    lobbyReq.step = Step::Opening;
}

// Works at any stage of a join. Finishing a pending request resets its serial, so a late HTTP
// answer is ignored, and zeroing the link stops OnLink from routing this socket's events to
// OnLobbyLink.
void RoomClient::Impl::LeaveLobby() {
    if (lobbyReq.step != Step::Idle) Finish(lobbyReq, false, "left before the lobby join finished", kErrorNotSent);
    CloseLink(lobby.link);
    lobby.link = 0;
    lobby.joined = false;
    lobby.listing.clear();
    lobby.ids.clear();
}

void RoomClient::Impl::OnLobbyLink(const detail::LinkEvent& e) {
    using K = detail::LinkEvent::Kind;
    if (e.kind == K::Open) return;
    if (e.kind == K::Message) {
        wire::Frame f;
        if (!ReadFrame(e, f, "lobby message")) return;
        // An open socket is not yet a joined lobby. The service's JoinRoom frame is answered with
        // the same code, and then the join counts as complete.
        if (f.code == wire::JoinRoom) {
            links.Send(lobby.link, wire::EncodeCode(wire::JoinRoom));
            lobby.joined = true;
            if (lobbyReq.step != Step::Idle) Finish(lobbyReq, true, {});
        } else if (f.code == wire::RoomData && f.payload) {
            OnLobbyMessage(f.type, *f.payload);
        } else if (f.code == wire::Ping && timeSync.lobbyPingSent > 0) {
            OnLobbyPong();
        }
        return;
    }
    // Reached when the socket closed or failed. The state is reset before the request is finished
    // or the loss reported.
    lobby.link = 0;
    bool was = lobby.joined;
    lobby.joined = false;
    lobby.listing.clear();
    lobby.ids.clear();
    if (lobbyReq.step != Step::Idle)
        return Finish(lobbyReq, false, "could not enter the lobby: " + e.reason, kErrorUnreachable);
    // Losing a joined lobby counts as losing the connection unless a room is held or its seat is
    // being taken back.
    if (was && !session.welcomed && !session.reconnecting) Lost("the lobby connection was lost");
}

bool RoomClient::Impl::ReadListing(const Json& j, std::string& id, RoomListing& out) {
    if (!j.is_object() || TextField(j, "name") != kRoomType) return false;
    id = TextField(j, "roomId");
    if (id.empty()) return false;
    out.name = id;
    out.playerCount = IntField(j, "clients");
    out.maxPlayers = IntField(j, "maxClients");
    // A room is open when it is not locked and its metadata does not say otherwise; a missing
    // "open" counts as true.
    out.isOpen = !BoolField(j, "locked", false);
    Json meta = ObjectField(j, "metadata");
    out.isOpen = out.isOpen && BoolField(meta, "open", true);
    out.properties = ObjectField(meta, "props");
    return true;
}

// ids and listing are parallel arrays and must change together. With ids A, B, C, an update of B
// replaces listing[1] and keeps its place; a new id goes to the end.
void RoomClient::Impl::Upsert(const std::string& id, RoomListing l) {
    auto it = std::find(lobby.ids.begin(), lobby.ids.end(), id);
    if (it == lobby.ids.end()) {
        lobby.ids.push_back(id);
        lobby.listing.push_back(std::move(l));
    } else {
        lobby.listing[static_cast<size_t>(it - lobby.ids.begin())] = std::move(l);
    }
}

void RoomClient::Impl::Remove(const std::string& id) {
    auto it = std::find(lobby.ids.begin(), lobby.ids.end(), id);
    if (it == lobby.ids.end()) return;
    // The listing entry goes first, since erasing from ids invalidates the iterator that gives the
    // index.
    lobby.listing.erase(lobby.listing.begin() + (it - lobby.ids.begin()));
    lobby.ids.erase(it);
}

// "rooms" replaces the whole list, "+" carries an id and a room, "-" an id. A "+" whose room
// cannot be read removes that id instead, so an unusable entry does not linger.
void RoomClient::Impl::OnLobbyMessage(const std::string& type, const Json& m) {
    if (type == "rooms" && m.is_array()) {
        lobby.listing.clear();
        lobby.ids.clear();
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
    // Listeners get the full list as it stood at this message, even if later ones change it before
    // the queue runs.
    Emit([this, list = lobby.listing] { owner->OnRoomListUpdate.Invoke(list); });
}

void RoomClient::JoinLobby(Done done) {
    Impl& i = *impl_;
    if (!i.connected) return i.Refuse(std::move(done), "not connected to the room service", kErrorNotSent);
    // Already joined: success is queued first, then the current list, without asking the service.
    if (i.lobby.joined) {
        i.lastError = 0;
        if (done) i.Emit([done = std::move(done)] { done(true, {}); });
        i.Emit([&i, list = i.lobby.listing] { i.owner->OnRoomListUpdate.Invoke(list); });
        return;
    }
    if (i.lobbyReq.step != Impl::Step::Idle) return i.Refuse(std::move(done), "a lobby join is under way", kErrorNotSent);
    i.lobbyReq.step = Impl::Step::Asking;
    i.lobbyReq.done = std::move(done);
    // With a 5 second timeout the deadline lies 6 seconds ahead, one past the HTTP call's own
    // limit. OnLobbyReply does not renew it, so it also spans the socket opening.
    i.lobbyReq.deadline = Now() + i.requestTimeout + 1.0;
    i.lobbyReq.serial = i.Post(std::string("/matchmake/joinOrCreate/") + kLobbyType, Json::object());
}

void RoomClient::LeaveLobby() { impl_->LeaveLobby(); }
bool RoomClient::InLobby() const { return impl_->lobby.joined; }
std::vector<RoomListing> RoomClient::RoomList() const { return impl_->lobby.listing; }

}  // namespace engine::net
