import { LobbyRoom, Server } from "@colyseus/core";
import { WebSocketTransport } from "@colyseus/ws-transport";
import { WebSocket } from "ws";

import { selectProcessIdToCreateRoom } from "./placement.js";
import { ROOM_TYPE, SkewerRoom } from "./SkewerRoom.js";

// The library checks a returning client's socket against the global WebSocket's states,
// which Node.js provides from version 22 on; older ones get the ws package's class.
globalThis.WebSocket ??= WebSocket;

export const LOBBY_TYPE = "lobby";

// Starts one service process. Answers { server, address, redis } once it listens.
export async function startServer({ port = 2567, host = "127.0.0.1", publicAddress, redisUrl } = {}) {
  const options = {
    // Frames above this close the socket; the room drops smaller oversized messages itself.
    transport: new WebSocketTransport({ maxPayload: 64 * 1024 }),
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
  const server = new Server(options);
  server.define(LOBBY_TYPE, LobbyRoom);
  server.define(ROOM_TYPE, SkewerRoom).enableRealtimeListing().filterBy(["code"]);
  await server.listen(port, host);
  return { server, address: `${host}:${port}`, redis: Boolean(redisUrl) };
}
