// Moves arrive from every player 60 times a second and go to everyone: holding each socket's
// writes until the end of the event-loop turn sends them in one write instead of one each.
//
// The sockets come from the HTTP server's public "upgrade" event (the socket a WebSocket is
// upgraded on is the one it writes to), keyed by the session id of the room URL, so the room
// never reaches into the transport's own objects.
const socketsBySession = new Map();

// Records the socket of every room connection made through `httpServer`.
export function trackRoomSockets(httpServer) {
  httpServer.on("upgrade", (req, socket) => {
    const at = req.url ? req.url.indexOf("sessionId=") : -1;
    if (at < 0) return;
    let end = req.url.indexOf("&", at);
    if (end < 0) end = req.url.length;
    let sessionId;
    try {
      sessionId = decodeURIComponent(req.url.slice(at + "sessionId=".length, end));
    } catch {
      return;
    }
    if (sessionId === "") return;
    socketsBySession.set(sessionId, socket);
    socket.once("close", () => {
      if (socketsBySession.get(sessionId) === socket) socketsBySession.delete(sessionId);
    });
  });
}

const corked = new Set();
let turn = 0;  // counts the flushes; a holder corked in the current turn is skipped
function flushCorked() {
  for (const socket of corked) socket.uncork();
  corked.clear();
  turn++;
}

// Corks the sockets of `holder.clients` (a room) until the end of this event-loop turn, once
// per turn per room and once per socket.
export function corkRoom(holder) {
  if (holder.corkedTurn === turn && corked.size > 0) return;
  holder.corkedTurn = turn;
  const clients = holder.clients;
  for (let i = 0; i < clients.length; i++) {
    const socket = socketsBySession.get(clients[i].sessionId);
    if (socket === undefined || corked.has(socket)) continue;
    if (corked.size === 0) setImmediate(flushCorked);
    socket.cork();
    corked.add(socket);
  }
}
