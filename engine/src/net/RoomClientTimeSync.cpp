// The room client's view of the service's clock and the round trip: a clock request each
// second in a room, the socket library's ping in the lobby.
#include "RoomClientImpl.h"

namespace engine::net {

using namespace room;

void RoomClient::Impl::OnWelcomeTime(double service) {
    if (service > 0) timeSync.offset = service - Now();
    timeSync.next = Now();
}

void RoomClient::Impl::OnTimeReply(const Json& m) {
    double sent = NumberField(m, "c"), service = NumberField(m, "s");
    double now = Now();
    if (sent <= 0 || sent > now) return;
    double rtt = now - sent;
    timeSync.ping = std::max(1, static_cast<int>(rtt * 1000.0 + 0.5));  // a measured trip is never 0 ms
    timeSync.offset = service + rtt / 2 - now;
}

void RoomClient::Impl::OnLobbyPong() {
    timeSync.ping = std::max(1, static_cast<int>((Now() - timeSync.lobbyPingSent) * 1000.0 + 0.5));
    timeSync.lobbyPingSent = 0;
}

void RoomClient::Impl::TickTimeSync(double now) {
    if (session.welcomed && !session.reconnecting && now >= timeSync.next) {
        timeSync.next = now + kTimeSyncSeconds;
        Json t = Json::object();
        t["c"] = now;
        links.Send(session.link, wire::EncodeRoomData("t", t));
    } else if (!session.welcomed && lobby.joined && now >= timeSync.next) {
        timeSync.next = now + kTimeSyncSeconds;
        timeSync.lobbyPingSent = now;
        links.Send(lobby.link, wire::EncodeCode(wire::Ping));
    }
}

double RoomClient::ServerTime() const { return Now() + impl_->timeSync.offset; }
int RoomClient::Ping() const { return impl_->timeSync.ping; }

}  // namespace engine::net
