// The room service. Settings come from the environment:
//   PORT (2567), HOST (127.0.0.1: loopback only), PUBLIC_ADDRESS (HOST:PORT, the address
//   clients of other processes are sent to for rooms held here), REDIS_URL (unset: one
//   process with in-memory presence; set: processes sharing matchmaking through Redis),
//   MAX_ROOMS (rooms one process holds), ROOM_CREATES_PER_SECOND (room creations a second
//   per client address; bursts up to twice that).
import { startServer } from "./server.js";

const port = Number(process.env.PORT || 2567);
const host = process.env.HOST || "127.0.0.1";

const limits = {};
if (process.env.MAX_ROOMS) limits.roomsPerProcess = Number(process.env.MAX_ROOMS);
if (process.env.ROOM_CREATES_PER_SECOND) {
  limits.createsPerSecond = Number(process.env.ROOM_CREATES_PER_SECOND);
  limits.createBurst = 2 * limits.createsPerSecond;
}
for (const [name, value] of Object.entries(limits))
  if (!(value > 0)) {
    console.error(`room service failed to start: ${name} must be a positive number`);
    process.exit(1);
  }

startServer({ port, host, publicAddress: process.env.PUBLIC_ADDRESS, redisUrl: process.env.REDIS_URL, limits })
  .then(({ address, redis }) => {
    console.log(`room service listening on ws://${address} (${redis ? "Redis presence" : "in-memory presence"})`);
  })
  .catch((e) => {
    console.error(`room service failed to start: ${e.message}`);
    process.exit(1);
  });
