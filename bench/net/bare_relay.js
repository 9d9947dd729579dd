// The baseline of the load benchmark: a bare relay room on the same library and transport as
// the room service, with none of its checks. Every "ev" goes to its receiver group stamped
// with the sender's actor, one send per message; with CORK=1 each socket's writes of one
// event-loop turn are held and sent together, as the service does (its own corking module).
//   PORT=<port> CORK=0|1 node bench/net/bare_relay.js
import http from "node:http";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const serverDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../server");
const load = (p) => import(pathToFileURL(path.join(serverDir, p)).href);
const { Room, Server } = await load("node_modules/@colyseus/core/build/index.mjs");
const { WebSocketTransport } = await load("node_modules/@colyseus/ws-transport/build/index.mjs");
const { WebSocket } = await load("node_modules/ws/wrapper.mjs");
const { corkRoom, trackRoomSockets } = await load("src/corking.js");
globalThis.WebSocket ??= WebSocket;

const cork = process.env.CORK === "1";
const port = Number(process.env.PORT || 2567);

class BareRelayRoom extends Room {
  onCreate(options = {}) {
    if (typeof options.code === "string") this.roomId = options.code;
    this.maxClients = 8;
    this.actors = new Map();
    this.next = 1;
    this.master = "";
    this.onMessage("ev", (client, m) => {
      const out = { c: m.c, d: m.d, a: this.actors.get(client.sessionId) };
      if (cork) corkRoom(this);
      if (m.g === 1) this.broadcast("ev", out);
      else if (m.g === 0) this.broadcast("ev", out, { except: client });
      else this.clients.getById(this.master)?.send("ev", out);
    });
    this.onMessage("*", () => {});
  }
  onJoin(client) {
    this.actors.set(client.sessionId, this.next++);
    if (this.master === "") this.master = client.sessionId;
  }
  onLeave(client) {
    this.actors.delete(client.sessionId);
  }
}

const httpServer = http.createServer();
trackRoomSockets(httpServer);
const server = new Server({ transport: new WebSocketTransport({ server: httpServer, maxPayload: 64 * 1024 }), greet: false });
server.define("skewersea", BareRelayRoom);
await server.listen(port, "127.0.0.1");
console.log(`bare relay${cork ? " (corked)" : ""} listening on ws://127.0.0.1:${port}`);
