// Two service processes on one Redis: a room created through one is joined through the other.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { after, before, test } from "node:test";

import { Client } from "@colyseus/sdk";

import { enter, freePort, next, sleep, startProcess, stopProcess } from "./helpers.js";

const haveRedis = spawnSync("redis-server", ["--version"]).status === 0;
let redis;
const services = [];
const ports = [];

async function startRedis(port) {
  const child = spawn("redis-server", ["--port", String(port), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  let out = "";
  child.stdout.on("data", (d) => (out += d));
  for (let i = 0; i < 100 && !out.includes("Ready to accept connections"); i++) await sleep(50);
  if (!out.includes("Ready to accept connections")) throw new Error(`redis did not start: ${out}`);
  return child;
}

before(async () => {
  if (!haveRedis) return;
  const redisPort = await freePort();
  redis = await startRedis(redisPort);
  for (let i = 0; i < 2; i++) {
    const port = await freePort();
    ports.push(port);
    services.push(await startProcess({ PORT: String(port), REDIS_URL: `redis://127.0.0.1:${redisPort}` }));
  }
});

after(async () => {
  await Promise.all(services.map(stopProcess));
  if (redis) redis.kill("SIGKILL");
});

test("a room created through one process is joined through the other", { skip: !haveRedis && "redis-server is not installed" }, async () => {
  const [one, two] = ports.map((p) => `ws://127.0.0.1:${p}`);
  const host = await enter(one, "create", "skewersea", { code: "424242", nickName: "host" });
  const guest = await enter(two, "joinById", "424242", { nickName: "guest" });
  assert.equal(guest.welcome.actor, 2);
  assert.deepEqual(guest.welcome.players.map((p) => p.n), ["host", "guest"]);

  const any = await enter(two, "join", "skewersea", { nickName: "any" });
  assert.equal(any.room.roomId, "424242");

  const ev = next(host.room, "ev");
  guest.room.send("ev", { c: 14, d: [], g: 2 });
  assert.deepEqual(await ev, { c: 14, d: [], a: 2 });

  const lobby = await new Client(one).joinOrCreate("lobby", {});
  lobby.onMessage("+", () => {});
  lobby.onMessage("-", () => {});
  const listing = await next(lobby, "rooms");
  assert.ok(listing.some((r) => r.roomId === "424242" && r.clients === 3), JSON.stringify(listing));
  await Promise.all([host, guest, any].map((p) => p.room.leave().catch(() => {})));
  await lobby.leave();
});

// A process publishes its room count at most once a second: a burst of creations through one
// process still spreads over both.
test("a burst of rooms created through one process is spread over both", { skip: !haveRedis && "redis-server is not installed" }, async () => {
  const [one] = ports.map((p) => `http://127.0.0.1:${p}`);
  const where = new Map();
  for (let i = 0; i < 12; i++) {
    const res = await fetch(`${one}/matchmake/create/skewersea`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ code: `7700${String(i).padStart(2, "0")}` }),
    });
    const text = await res.text();
    assert.equal(res.status, 200, text);
    const seat = JSON.parse(text);
    const at = seat.publicAddress ?? seat.room?.publicAddress ?? seat.processId ?? seat.room?.processId;
    where.set(at, (where.get(at) ?? 0) + 1);
  }
  assert.equal(where.size, 2, JSON.stringify([...where]));
  for (const n of where.values()) assert.ok(n >= 5 && n <= 7, JSON.stringify([...where]));
});
