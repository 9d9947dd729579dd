import http from "node:http";

import { LobbyRoom, Server } from "@colyseus/core";
import { WebSocketTransport } from "@colyseus/ws-transport";
import { WebSocket } from "ws";

import { trackRoomSockets } from "./corking.js";
import { guardMatchmaking } from "./httpGate.js";
import { watchPeers } from "./peers.js";
import { selectProcessIdToCreateRoom } from "./placement.js";
import { Limits } from "./rules.js";
import { ROOM_TYPE, SkewerRoom } from "./SkewerRoom.js";

// The library checks a returning client's socket against the global WebSocket's states,
// which Node.js provides from version 22 on; older ones get the ws package's class.
globalThis.WebSocket ??= WebSocket;

export const LOBBY_TYPE = "lobby";

// Starts one service process. Answers { server, address, redis } once it listens.
//   limits: { roomsPerProcess, createsPerSecond, createBurst, bodyBytes } over the defaults
//   of rules.js (Limits).
export async function startServer({ port = 2567, host = "127.0.0.1", publicAddress, redisUrl, limits = {} } = {}) {
  const httpServer = http.createServer();
  trackRoomSockets(httpServer);
  const options = {
    // Frames above this close the socket; the room drops smaller oversized messages itself.
    transport: new WebSocketTransport({ server: httpServer, maxPayload: 64 * 1024 }),
    publicAddress: publicAddress || `${host}:${port}`,
    greet: false,
  };
  if (redisUrl) {
    const { RedisPresence } = await import("@colyseus/redis-presence");
    const { RedisDriver } = await import("@colyseus/redis-driver");
    options.presence = new RedisPresence(redisUrl);
    options.driver = new RedisDriver(redisUrl);
    options.selectProcessIdToCreateRoom = selectProcessIdToCreateRoom;
  }
  SkewerRoom.roomsPerProcess = limits.roomsPerProcess ?? Limits.roomsPerProcess;
  const server = new Server(options);
  server.define(LOBBY_TYPE, LobbyRoom);
  server.define(ROOM_TYPE, SkewerRoom).enableRealtimeListing().filterBy(["code"]);
  await server.listen(port, host);
  // The library's routes are bound once it listens: the gate goes in front of them.
  guardMatchmaking(httpServer, limits);
  if (redisUrl) watchPeers();
  return { server, address: `${host}:${port}`, redis: Boolean(redisUrl) };
}
