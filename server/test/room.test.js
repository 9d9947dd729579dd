import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { Client } from "@colyseus/sdk";

import { startServer } from "../src/server.js";
import { enter, freePort, next, sleep } from "./helpers.js";

let endpoint;
let server;
let codes = 100000;
const code = () => String(++codes);

before(async () => {
  const port = await freePort();
  ({ server } = await startServer({ port }));
  endpoint = `ws://127.0.0.1:${port}`;
});

after(async () => {
  await server.gracefullyShutdown(false);
});

const leaveAll = (...players) => Promise.all(players.map((p) => p.room.leave().catch(() => {})));

describe("rooms", () => {
  test("create, join by code, join any, and a full room refuses the ninth", async () => {
    const c = code();
    const host = await enter(endpoint, "create", "skewersea", { code: c, nickName: "host" });
    assert.equal(host.room.roomId, c);
    assert.equal(host.welcome.actor, 1);
    assert.equal(host.welcome.master, 1);

    const guest = await enter(endpoint, "joinById", c, { nickName: "guest" });
    assert.equal(guest.welcome.actor, 2);
    assert.deepEqual(guest.welcome.players.map((p) => p.n), ["host", "guest"]);

    const any = await enter(endpoint, "join", "skewersea", { nickName: "any" });
    assert.equal(any.room.roomId, c);

    const rest = [];
    for (let i = 0; i < 5; i++) rest.push(await enter(endpoint, "joinById", c, { nickName: `p${i}` }));
    assert.deepEqual(rest.map((p) => p.welcome.actor), [4, 5, 6, 7, 8]);
    await assert.rejects(new Client(endpoint).joinById(c, {}), /locked/);

    await leaveAll(host, guest, any, ...rest);
  });

  test("a code in use is refused, and a bad code too", async () => {
    const c = code();
    const host = await enter(endpoint, "create", "skewersea", { code: c });
    await assert.rejects(new Client(endpoint).create("skewersea", { code: c }), /already exists/);
    await assert.rejects(new Client(endpoint).create("skewersea", { code: "no spaces" }), /room code/);
    await assert.rejects(new Client(endpoint).joinById(code(), {}), /not found/);
    const viaJoinOrCreate = await enter(endpoint, "joinOrCreate", "skewersea", { code: c });
    assert.equal(viaJoinOrCreate.room.roomId, c);
    await leaveAll(host, viaJoinOrCreate);
  });

  test("properties reach everyone, the sender included; a client sets only its own", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const seenByA = next(a.room, "pp", (m) => m.a === 2);
    const seenByB = next(b.room, "pp", (m) => m.a === 2);
    b.room.send("pp", { p: { ReadyStatus: true } });
    assert.deepEqual((await seenByA).p, { ReadyStatus: true });
    assert.deepEqual((await seenByB).p, { ReadyStatus: true });

    const forged = next(b.room, "pp", () => true, 400);
    a.room.send("pp", { a: 2, p: { ReadyStatus: false } });
    await assert.rejects(forged);

    const rp = next(b.room, "rp");
    a.room.send("rp", { p: { RoomStatus: 0 } });
    assert.deepEqual(await rp, { p: { RoomStatus: 0 }, a: 1 });
    const late = await enter(endpoint, "joinById", c, {});
    assert.deepEqual(late.welcome.props, { RoomStatus: 0 });
    assert.deepEqual(late.welcome.players.find((p) => p.a === 2).p, { ReadyStatus: true });
    await leaveAll(a, b, late);
  });

  test("events reach their receiver group stamped with the sender's actor", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const d = await enter(endpoint, "joinById", c, {});
    b.room.send("ev", { c: 22, d: ["z"], g: 1 }); // All
    b.room.send("ev", { c: 21, d: ["x"], g: 2 }); // MasterClient
    b.room.send("ev", { c: 22, d: ["y"], g: 0 }); // Others
    await sleep(300);
    const seen = (p) => p.events.map((e) => `${e.c}:${e.a}:${e.d[0]}`);
    assert.deepEqual(seen(a), ["22:2:z", "21:2:x", "22:2:y"]);
    assert.deepEqual(seen(b), ["22:2:z"]);
    assert.deepEqual(seen(d), ["22:2:z", "22:2:y"]);
    await leaveAll(a, b, d);
  });

  test("the master role passes on when the master leaves, and the master may name another", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const d = await enter(endpoint, "joinById", c, {});
    const named = next(b.room, "master");
    a.room.send("master", { a: 3 });
    assert.deepEqual(await named, { a: 3 });
    const handed = next(a.room, "master", (m) => m.a === 1);
    await d.room.leave();
    assert.deepEqual(await handed, { a: 1 });
    await leaveAll(a, b);
  });

  test("network objects: created with the sender as owner, ownership moved only by master or owner", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const made = next(a.room, "inst");
    b.room.send("inst", { v: 2001, t: "PlayerOnline", d: { x: 1 } });
    assert.deepEqual(await made, { v: 2001, t: "PlayerOnline", o: 2, d: { x: 1 } });

    const outOfRange = next(a.room, "inst", () => true, 400);
    b.room.send("inst", { v: 1001, t: "Bot" });
    await assert.rejects(outOfRange);

    a.room.send("inst", { v: 1001, t: "Bot" });
    await next(b.room, "inst", (m) => m.v === 1001);
    const stolen = next(a.room, "own", () => true, 400);
    b.room.send("own", { v: 1001, a: 2 });   // neither master nor owner
    await assert.rejects(stolen);
    const granted = next(b.room, "own");
    a.room.send("own", { v: 2001, a: 1 });   // the master may
    assert.deepEqual(await granted, { v: 2001, a: 1 });
    await leaveAll(a, b);
  });

  test("scene load, clock and ping", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const load = next(b.room, "load");
    b.room.send("load", { s: "Nope" });      // not the master: dropped
    a.room.send("load", { s: "GamePlay" });
    assert.deepEqual(await load, { s: "GamePlay" });
    const t = next(a.room, "t");
    a.room.send("t", { c: 42 });
    const got = await t;
    assert.equal(got.c, 42);
    assert.ok(Math.abs(got.s - Date.now() / 1000) < 5);
    const ms = await new Promise((r) => a.room.ping(r));
    assert.ok(ms >= 0);
    await leaveAll(a, b);
  });
});

describe("sender rules", () => {
  // Each forged event must reach no one; the legal twin that follows it must.
  const cases = [
    { name: "handshake end from a guest", from: "b", ev: { c: 12, d: [], g: 1 } },
    { name: "kick from a guest", from: "b", ev: { c: 13, d: ["someone"], g: 1 } },
    { name: "match launch from a guest", from: "b", ev: { c: 11, d: ["[]"], g: 1 } },
    { name: "kill from a guest", from: "b", ev: { c: 31, d: ["v", "{}", "{}"], g: 1 } },
    { name: "bot move from a guest", from: "b", ev: { c: 61, d: ["1001", [0, 1], 0, [0, 0], 0, 1, 0], g: 1 } },
    { name: "points from a guest", from: "b", ev: { c: 34, d: ["x", "{}", 5], g: 0 } },
    { name: "move of another player's fish", from: "b", ev: { c: 44, d: ["<a>", [0, 1], 0, [0, 0], 0, 1, 0], g: 1 } },
    { name: "rush of another player's fish", from: "a", ev: { c: 45, d: ["<b>", true, 0], g: 1 } },
    { name: "event code over a byte", from: "a", ev: { c: 300, d: [], g: 1 } },
    { name: "unknown receiver group", from: "a", ev: { c: 14, d: [], g: 7 } },
    { name: "content over the size limit", from: "a", ev: { c: 99, d: ["x".repeat(20000)], g: 1 } },
    { name: "abandon of the match from a guest", from: "b", ev: { c: 14, d: [], g: 1 } },
    { name: "move without its position", from: "b", ev: { c: 44, d: ["<b>", [0, 1], 0], g: 1 } },
    { name: "move with a text speed", from: "b", ev: { c: 44, d: ["<b>", [0, 1], 0, [0, 0], 0, "fast", 0], g: 1 } },
    { name: "ping answer with a text ping", from: "b", ev: { c: 28, d: ["<b>", "20"], g: 1 } },
    { name: "points that are not whole", from: "a", ev: { c: 34, d: ["x", "{}", 2.5], g: 1 } },
    { name: "spawn at a 2-vector", from: "a", ev: { c: 42, d: ["x", 5, [0, 0], [0, 0, 0]], g: 1 } },
  ];

  test("every forged event is dropped, not forwarded", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    const ids = { "<a>": a.welcome.userId, "<b>": b.welcome.userId };
    for (const k of cases) {
      const ev = { ...k.ev, d: k.ev.d.map((x) => ids[x] ?? x) };
      (k.from === "a" ? a : b).room.send("ev", ev);
    }
    // Legal: the master's kick, a guest's own move.
    a.room.send("ev", { c: 13, d: [b.welcome.userId], g: 1 });
    b.room.send("ev", { c: 44, d: [b.welcome.userId, [0, 1], 0, [0, 0], 0, 1, 0], g: 1 });
    await sleep(400);
    assert.deepEqual(a.events.map((e) => `${e.c}:${e.a}`).sort(), ["13:1", "44:2"]);
    await leaveAll(a, b);
  });

  test("a flood over the rate limit is dropped", async () => {
    const c = code();
    const a = await enter(endpoint, "create", "skewersea", { code: c });
    const b = await enter(endpoint, "joinById", c, {});
    for (let i = 0; i < 1500; i++) b.room.send("ev", { c: 22, d: [String(i)], g: 0 });
    await sleep(800);
    assert.ok(a.events.length >= 1000 && a.events.length < 1500, `forwarded ${a.events.length}`);
    await leaveAll(a, b);
  });
});
