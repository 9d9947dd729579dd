// What a room and a process can be made to hold, and what a request may weigh.
import assert from "node:assert/strict";
import http from "node:http";
import { after, before, describe, test } from "node:test";

import { Client } from "@colyseus/sdk";

import { readEventTable, Limits, EVENT_TABLE, MASTER_ONLY_EVENTS } from "../src/rules.js";
import { startServer } from "../src/server.js";
import { collect, enter, freePort, sleep, startProcess, stopProcess } from "./helpers.js";

let port;
let endpoint;
let server;
let codes = 300000;
const code = () => String(++codes);

before(async () => {
  port = await freePort();
  ({ server } = await startServer({ port }));
  endpoint = `ws://127.0.0.1:${port}`;
});

after(async () => {
  await server.gracefullyShutdown(false);
});

const leaveAll = (...players) => Promise.all(players.map((p) => p.room.leave().catch(() => {})));

// Sends `count` network objects from `player` (sub-ids from `first`), spaced under the rate limit.
async function makeObjects(player, first, count, data) {
  for (let i = 0; i < count; i++) {
    player.room.send("inst", { v: player.welcome.actor * 1000 + first + i, t: "Crate", d: data });
    if (i % 200 === 199) await sleep(400);
  }
}

// One raw POST to the matchmaker: answers { status, body, sent } once the service answers,
// where `sent` is how many body bytes had gone out by then.
function post(path, { declared, chunks }) {
  return new Promise((resolve, reject) => {
    const headers = { "content-type": "application/json" };
    if (declared !== undefined) headers["content-length"] = String(declared);
    const req = http.request({ host: "127.0.0.1", port, path, method: "POST", headers });
    let sent = 0;
    let answered = false;
    req.on("response", (res) => {
      answered = true;
      let body = "";
      res.on("data", (d) => (body += d));
      res.on("end", () => resolve({ status: res.statusCode, body: body ? JSON.parse(body) : null, sent }));
    });
    req.on("error", (e) => (answered ? undefined : reject(e)));
    (async () => {
      for (const chunk of chunks()) {
        if (answered) break;
        sent += chunk.length;
        if (!req.write(chunk)) await new Promise((r) => req.once("drain", r));
        await sleep(1);
      }
      if (!answered) req.end();
    })().catch(() => {});
  });
}

describe("network objects", () => {
  test("a player and a room hold objects up to their caps; the one past a cap is refused", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const d = await enter(endpoint, "joinById", c, {});
    const made = collect(a.room, "inst");
    await makeObjects(b, 1, Limits.objectsPerPlayer + 5, { n: 1 });
    await sleep(300);
    assert.equal(made.length, Limits.objectsPerPlayer, "the player's count cap");

    // Bytes: 12 KB objects, so the sixth passes the player's 64 KiB.
    const big = { blob: "x".repeat(12 * 1024) };
    await makeObjects(d, 1, 8, big);
    await sleep(300);
    assert.equal(made.filter((o) => o.o === d.welcome.actor).length, 5, "the player's byte cap");

    // The room: a third player fills the room's count.
    await makeObjects(a, 1, Limits.objectsPerPlayer, { n: 1 });
    await sleep(300);
    assert.equal(made.length, Limits.objectsPerRoom, "the room's count cap");
    await leaveAll(a, b, d);
  });

  test("a leaver's objects go to the master within its caps; the rest are dropped, and a late welcome stays small", async () => {
    const c = code();
    const host = await enter(endpoint, "create", "skewersea", { code: c });
    await makeObjects(host, 1, Limits.objectsPerPlayer - 2, { n: 1 });
    // Three extra seats, each as heavy as the caps let it be, then gone.
    const seats = [];
    for (let i = 0; i < 3; i++) seats.push(await enter(endpoint, "joinById", c, {}));
    const blob = { blob: "y".repeat(15 * 1024) };
    for (const s of seats) await makeObjects(s, 1, 300, blob);
    await sleep(500);
    const owned = collect(host.room, "own");
    await leaveAll(...seats);
    await sleep(500);
    assert.equal(owned.length, 2, "the master takes what fits its caps");
    assert.ok(owned.every((m) => m.a === host.welcome.actor));

    const late = await enter(endpoint, "joinById", c, {});
    const size = JSON.stringify(late.welcome).length;
    assert.ok(size < Limits.welcomeBytes, `welcome of ${size} bytes`);
    assert.equal(late.welcome.objects.length, Limits.objectsPerPlayer);
    assert.ok(late.welcome.objects.every((o) => o.o === host.welcome.actor));
    await leaveAll(host, late);
  });
});

test("a property table stops growing at its limit and takes changes again once smaller", async () => {
  const c = code();
  const a = await enter(endpoint, "create", "skewersea", { code: c });
  const seen = collect(a.room, "rp");
  const chunk = "x".repeat(10 * 1024);
  for (const key of ["a", "b", "c", "d"]) a.room.send("rp", { p: { [key]: chunk } });
  a.room.send("rp", { p: { a: null } });
  a.room.send("rp", { p: { d: chunk } });
  await sleep(400);
  assert.deepEqual(seen.map((m) => Object.keys(m.p)[0]), ["a", "b", "c", "a", "d"]);
  const late = await enter(endpoint, "joinById", c, {});
  assert.deepEqual(Object.keys(late.welcome.props).sort(), ["b", "c", "d"]);
  await leaveAll(a, late);
});

describe("lobby listings", () => {
  test("property changes reach the lobby coalesced, as small listings of what the lobby shows", async () => {
    const lobby = await new Client(endpoint).joinOrCreate("lobby", {});
    const listings = [];
    lobby.onMessage("rooms", () => {});
    lobby.onMessage("-", () => {});
    const c = code();
    lobby.onMessage("+", ([id, listing]) => {
      if (id === c) listings.push(listing);
    });
    const host = await enter(endpoint, "create", "skewersea", { code: c, roomProperties: { RoomStatus: 0 } });
    await sleep(400);
    const before = listings.length;
    for (let i = 1; i <= 300; i++) host.room.send("rp", { p: { RoomStatus: i, Filler: "z".repeat(100 + i) } });
    for (let i = 0; i < 50; i++) host.room.send("rp", { p: { Filler: "w".repeat(i) } });
    await sleep(1200);
    const updates = listings.slice(before);
    assert.ok(updates.length >= 1 && updates.length <= 8, `${updates.length} listing updates`);
    const last = updates.at(-1);
    assert.deepEqual(last.metadata.props, { RoomStatus: 300 });
    assert.ok(updates.every((l) => JSON.stringify(l).length < 1024));
    await leaveAll(host);
    await lobby.leave();
  });
});

describe("matchmaking requests", () => {
  const path = "/matchmake/create/skewersea";

  test("a body over the limit is refused with 413 before it is read whole", async () => {
    const mib = Buffer.alloc(64 * 1024, 0x20);
    function* body() {
      yield Buffer.from('{"code":"1","roomProperties":{"a":"');
      for (let i = 0; i < 1024; i++) yield mib;  // 64 MiB if the service read it all
    }
    for (const declared of [64 * 1024 * 1024, undefined]) {
      const got = await post(path, { declared, chunks: body });
      assert.equal(got.status, 413, `declared ${declared}`);
      assert.equal(got.body.code, 413);
      assert.match(got.body.error, /over \d+ bytes/);
      assert.ok(got.sent < 4 * 1024 * 1024, `${got.sent} bytes sent before the answer`);
    }
  });

  test("a body that is not a JSON object gets 400", async () => {
    for (const text of ["null", "[1, 2]", "7", "{ nope"]) {
      const got = await post(path, { declared: Buffer.byteLength(text), chunks: function* () { yield Buffer.from(text); } });
      assert.equal(got.status, 400, text);
      assert.equal(got.body.code, 400);
      assert.match(got.body.error, /JSON/);
    }
  });

  test("room creations past the rate of one address get 429", async () => {
    const url = `http://127.0.0.1:${port}${path}`;
    const results = await Promise.all(Array.from({ length: Limits.createBurst + 6 }, () =>
      fetch(url, { method: "POST", headers: { "content-type": "application/json" }, body: JSON.stringify({ code: code() }) })
        .then(async (r) => ({ status: r.status, body: await r.json() }))));
    const refused = results.filter((r) => r.status === 429);
    assert.ok(results.filter((r) => r.status === 200).length <= Limits.createBurst + 1);
    assert.ok(refused.length >= 5, JSON.stringify(results.map((r) => r.status)));
    assert.deepEqual(refused[0].body, { code: 429, error: "too many rooms created from this address; try again in a moment" });
    await sleep(2500);  // the budget fills again
  });
});

test("a process holding its most rooms refuses the next with 503", async () => {
  const p = await freePort();
  const child = await startProcess({ PORT: String(p), MAX_ROOMS: "2" });
  try {
    const ep = `ws://127.0.0.1:${p}`;
    const held = [await enter(ep, "create", "skewersea", {}), await enter(ep, "create", "skewersea", {})];
    await assert.rejects(new Client(ep).create("skewersea", {}), (e) => e.code === 503 && /full/.test(e.message));
    await leaveAll(...held);
    await sleep(300);
    const again = await enter(ep, "create", "skewersea", {});
    await leaveAll(again);
  } finally {
    await stopProcess(child);
  }
});

describe("the event table", () => {
  test("names every event the game sends, with 14 and the match's decisions master-only", () => {
    const codes = EVENT_TABLE.map((e) => e.code);
    for (const c of [11, 12, 13, 14, 21, 22, 23, 25, 26, 27, 28, 31, 34, 35, 42, 43, 44, 45, 61, 62])
      assert.ok(codes.includes(c), `event ${c}`);
    for (const c of [11, 12, 13, 14, 23, 26, 27, 31, 34, 61, 62]) assert.ok(MASTER_ONLY_EVENTS.has(c), `event ${c}`);
    for (const c of [21, 22, 25, 28, 44, 45]) assert.ok(!MASTER_ONLY_EVENTS.has(c), `event ${c}`);
  });

  test("a malformed table is refused with its reason", async () => {
    const { writeFileSync, mkdtempSync } = await import("node:fs");
    const { tmpdir } = await import("node:os");
    const dir = mkdtempSync(`${tmpdir()}/events-`);
    const cases = [
      [{ events: [{ code: 11, name: "A", sender: "master", payload: [] }, { code: 11, name: "B", sender: "anyone", payload: [] }] }, /used once/],
      [{ events: [{ code: 11, name: "A", sender: "host", payload: [] }] }, /unknown sender/],
      [{ events: [{ code: 11, name: "A", sender: "master", payload: ["float"] }] }, /element types/],
      [{ events: [{ code: 300, name: "A", sender: "master", payload: [] }] }, /byte/],
      [{ list: [] }, /no "events"/],
    ];
    cases.forEach(([table, why], i) => {
      const file = new URL(`file://${dir}/t${i}.json`);
      writeFileSync(file, JSON.stringify(table));
      assert.throws(() => readEventTable(file), why);
    });
  });
});

test("the master's event 14 reaches everyone; a guest's is dropped", async () => {
  const c = code();
  const a = await enter(endpoint, "create", "skewersea", { code: c });
  const b = await enter(endpoint, "joinById", c, {});
  b.room.send("ev", { c: 14, d: [], g: 1 });
  await sleep(200);
  a.room.send("ev", { c: 14, d: [], g: 1 });
  await sleep(300);
  assert.deepEqual(b.events.map((e) => `${e.c}:${e.a}`), ["14:1"]);
  await leaveAll(a, b);
});
