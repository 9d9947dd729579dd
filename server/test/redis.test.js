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
    services.push(await startProcess({ PORT: String(port), REDIS_URL: `redis://127.0.0.1:${redisPort}`,
                                      ROOM_CREATES_PER_SECOND: "100" }));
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
  guest.room.send("ev", { c: 21, d: ["x"], g: 2 });
  assert.deepEqual(await ev, { c: 21, d: ["x"], a: 2 });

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

// A process killed outright: its rooms' codes fail at once through the survivor, whose own
// rooms play on. (Last: it kills one of the two processes.)
test("the rooms of a killed process are gone within a moment; the survivor's play on", { skip: !haveRedis && "redis-server is not installed" }, async () => {
  const http = ports.map((p) => `http://127.0.0.1:${p}`);
  const seats = [];
  for (const c of ["616161", "626262", "636363", "646464"]) {
    const res = await fetch(`${http[0]}/matchmake/create/skewersea`, {
      method: "POST", headers: { "Content-Type": "application/json" }, body: JSON.stringify({ code: c }),
    });
    seats.push(await res.json());
  }
  const at = (seat) => ports.indexOf(Number(String(seat.publicAddress).split(":")[1]));
  const doomed = seats.find((s) => at(s) >= 0);
  const kept = seats.find((s) => at(s) >= 0 && at(s) !== at(doomed));
  assert.ok(doomed && kept, JSON.stringify(seats));
  const survivor = `ws://127.0.0.1:${ports[at(kept)]}`;
  const hosts = [];
  for (const seat of [doomed, kept]) {
    const room = await new Client(survivor).consumeSeatReservation(seat);
    for (const t of ["welcome", "join", "leave", "master", "ev", "away", "back"]) room.onMessage(t, () => {});
    hosts.push(room);
  }
  const guest = await enter(survivor, "joinById", kept.roomId, {});

  services[at(doomed)].kill("SIGKILL");
  await sleep(1500);
  await assert.rejects(new Client(survivor).joinById(doomed.roomId, {}), /not found/);
  const ev = next(hosts[1], "ev", (m) => m.c === 21);
  guest.room.send("ev", { c: 21, d: ["still here"], g: 2 });
  assert.deepEqual((await ev).d, ["still here"]);
  await Promise.all([hosts[1].leave().catch(() => {}), guest.room.leave().catch(() => {})]);
});
