// The room client taking its seat back after an unexpected drop: attempts with a growing
// delay until the seat's time runs out, what waited sent once back.
#include "RoomClientImpl.h"

#include "engine/Log.h"

namespace engine::net {

using namespace room;

void RoomClient::Impl::StartReconnect(int closeCode) {
    log::Warn("RoomClient: room connection dropped ({}), taking the seat back", closeCode);
    session.reconnecting = true;
    session.link = 0;
    session.reconnectDeadline = Now() + reconnectSeconds;
    session.nextAttempt = Now() + 0.1;
    session.retryDelay = 0.25;
}

void RoomClient::Impl::OnReconnectLinkClosed(const detail::LinkEvent& e) {
    using K = detail::LinkEvent::Kind;
    session.link = 0;
    // Refused twice: nothing listens where the room was, so its process is gone and the
    // room with it (rooms live in their process). No use waiting out the seat's time.
    session.refusals = e.kind == K::Failed && e.refused ? session.refusals + 1 : 0;
    if (session.refusals >= 2) {
        ClearRoom();
        Emit([this] { owner->OnLeftRoom.Invoke(); });
        Lost("the room's service is gone (its address refuses connections)");
    }
    // Else the next attempt is scheduled by the timer.
}

// Back after a drop: tell what changed meanwhile, then send what waited.
void RoomClient::Impl::OnWelcomeBack(const std::vector<RoomPlayer>& before, int oldMaster,
                                     const std::map<int, NetObject>& objects, const std::string& scene) {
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

// False when the seat is given up: the client has left the room and lost the service.
bool RoomClient::Impl::TickReconnect(double now) {
    if (!session.reconnecting) return true;
    if (now >= session.reconnectDeadline) {
        if (session.link != 0) links.Abandon(session.link);
        ClearRoom();
        Emit([this] { owner->OnLeftRoom.Invoke(); });
        Lost("could not take the seat back in time");
        return false;
    }
    if (session.link == 0 && now >= session.nextAttempt) {
        std::string url = session.url + "&reconnectionToken=" + Http::UrlEncode(session.reconnectionToken) +
                          "&skipHandshake=true";
        session.link = links.Open(url, static_cast<int>(std::max(0.5, session.reconnectDeadline - now) * 1000));
        session.nextAttempt = now + session.retryDelay;
        session.retryDelay = std::min(2.0, session.retryDelay * 2);
    }
    return true;
}

}  // namespace engine::net
