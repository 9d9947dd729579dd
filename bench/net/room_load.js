// Load benchmark of the room service on loopback: rooms of 8 players playing a room match's
// traffic. Every player sends its move 60 times a second to All and its rushes; the master
// also moves the room's 2 bots 60 times a second each and sends their rushes, the kills, the
// points gained (to Others), the passive-skill triggers and the ping round with its answers,
// with the contents the game sends (fish records as JSON text). Rooms are added in steps; at
// each step the relay latency (send to receipt) of the moves and rushes is measured over a
// window. Reports, for one service process and for two behind Redis, the most rooms held with
// a relay p99 of at most 20 ms. `--traffic moves` sends the players' moves alone.
//
// The baseline (on unless `--baseline off`): the same traffic, in the same run, on a bare
// relay room (bare_relay.js: no checks, one send per message) and on the same relay with the
// service's write corking; the service's rooms are printed as ratios to each. Only ratios
// measured side by side mean anything on a shared machine. `--rounds N` repeats the whole
// sequence N times, alternating, and reports each configuration's median.
//
//   node bench/net/room_load.js [--step 10] [--max-rooms 240] [--seconds 3] [--generators 6] [--only 1|2]
//                               [--traffic match|moves] [--baseline on|off] [--rounds 1]
import { fork, spawn, spawnSync } from "node:child_process";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { createRequire } from "node:module";

const here = path.dirname(fileURLToPath(import.meta.url));
const serverDir = path.resolve(here, "../../server");
const require = createRequire(path.join(serverDir, "package.json"));

const PLAYERS = 8;
const RATE = 60;
const P99_LIMIT_MS = 20;
const BUCKET_MS = 0.1;
const BUCKETS = 20000;  // up to 2 s

const args = Object.fromEntries(
  process.argv.slice(2).reduce((acc, a, i, all) => (a.startsWith("--") ? [...acc, [a.slice(2), all[i + 1]]] : acc), []));
const step = Number(args.step ?? 10);
const maxRooms = Number(args["max-rooms"] ?? 240);
const windowSeconds = Number(args.seconds ?? 3);
const generatorCount = Number(args.generators ?? 6);
const only = args.only ? Number(args.only) : 0;
const traffic = args.traffic ?? "match";
const baseline = (args.baseline ?? "on") !== "off";
const rounds = Math.max(1, Number(args.rounds ?? 1));
const BOTS = 10 - PLAYERS;  // a room match fills 10 places with bots

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const clock = () => performance.timeOrigin + performance.now();

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on("error", reject);
    s.listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// ---------------------------------------------------------------- generator (child) side

async function generator() {
  const { Client } = await import(require.resolve("@colyseus/sdk"));
  const players = [];  // { room, userId }
  let hist = new Uint32Array(BUCKETS + 1);
  let received = 0;
  let sent = 0;
  let since = clock();

  // Moves (44, 61) carry the send time at [6], rushes (45, 62) at [2], as the game's records.
  const timeAt = { 44: 6, 61: 6, 45: 2, 62: 2 };
  const onEvent = (m) => {
    if (!m) return;
    received++;
    const at = timeAt[m.c];
    const t = at === undefined ? undefined : m.d && m.d[at];
    if (typeof t !== "number") return;
    const ms = clock() - t;
    const b = Math.min(BUCKETS, Math.max(0, Math.floor(ms / BUCKET_MS)));
    hist[b]++;
  };

  async function addRoom(code, endpoints) {
    const room = [];
    for (let i = 0; i < PLAYERS; i++) {
      const client = new Client(endpoints[i % endpoints.length]);
      const r = i === 0 ? await client.create("skewersea", { code, nickName: `p${i}` })
                        : await client.joinById(code, { nickName: `p${i}` });
      r.onMessage("ev", onEvent);
      for (const t of ["welcome", "join", "leave", "master", "pp", "rp", "away", "back"]) r.onMessage(t, () => {});
      room.push({ room: r, userId: r.sessionId, master: i === 0 });
    }
    players.push(...room);
  }

  const record = (id, point) => JSON.stringify({
    PlayerID: id, PlayerName: "Player", FishID: "sharky", BladeID: "cinder", CountryCode: "US",
    IsBoss: false, Point: point, pingValue: 0, CacheLocalPosition: { x: 0, y: 0, z: 0 },
  });
  // Sends one event and counts the deliveries it should make (All: the room; Others: the rest).
  const send = (p, c, d, g) => {
    p.room.send("ev", { c, d, g });
    sent += g === 0 ? PLAYERS - 1 : PLAYERS;
  };
  const move = (id, tick, now) => [id, [Math.cos(tick), Math.sin(tick)], 0, [tick % 100, 0], 0, 5, now];
  // A room match's traffic in one 1/60 s step of one player (counts per second in comments).
  const matchStep = (p, due, now) => {
    send(p, 44, move(p.userId, due, now), 1);                                 // 60 moves
    if (due % 30 === 0) send(p, 45, [p.userId, due % 60 === 0, now], 1);      // 2 rushes
    if (due % 180 === 90) send(p, 28, [p.userId, 20], 1);                     // its answer to 27
    if (!p.master) return;
    for (let b = 1; b <= BOTS; b++) {
      const bot = String(1000 + b);
      send(p, 61, move(bot, due + b, now), 1);                                // 60 moves a bot
      if ((due + b) % 30 === 0) send(p, 62, [bot, (due + b) % 60 === 0, now], 1);  // 2 rushes a bot
    }
    if (due % 20 === 0) send(p, 34, [p.userId, record(p.userId, due), 4], 0);     // 3 point gains
    if (due % 60 === 10) send(p, 35, [p.userId], 1);                              // passive skills
    if (due % 60 === 40) send(p, 37, [p.userId], 1);
    if (due % 120 === 5) send(p, 31, ["1001", record("1001", 12), record(p.userId, due)], 1);  // a kill / 2 s
    if (due % 120 === 6) send(p, 38, [p.userId, record("1001", 12)], 1);
    if (due % 180 === 0) send(p, 27, [], 1);                                  // the ping round / 3 s
  };

  // Every player steps 60 times a second, each at its own offset within the 1/60 s period,
  // as real clients would, rather than all in one burst.
  const period = 1000 / RATE;
  const start = clock();
  setInterval(() => {
    const now = clock();
    for (let i = 0; i < players.length; i++) {
      const p = players[i];
      const due = Math.floor((now - start - (i * period) / players.length) / period);
      if (due <= (p.moves ?? -1)) continue;
      p.moves = due;
      if (traffic === "moves") send(p, 44, move(p.userId, due, now), 1);
      else matchStep(p, due, now);
    }
  }, 2);

  process.on("message", async (msg) => {
    if (msg.cmd === "add") {
      try {
        for (const code of msg.codes) await addRoom(code, msg.endpoints);
        process.send({ cmd: "added" });
      } catch (e) {
        process.send({ cmd: "added", error: e.message });
      }
    } else if (msg.cmd === "reset") {
      hist = new Uint32Array(BUCKETS + 1);
      received = 0;
      sent = 0;
      since = clock();
      process.send({ cmd: "reset" });
    } else if (msg.cmd === "stats") {
      process.send({ cmd: "stats", hist: Array.from(hist), received, sent, seconds: (clock() - since) / 1000 });
    } else if (msg.cmd === "stop") {
      process.exit(0);
    }
  });
  process.send({ cmd: "ready" });
}

// ---------------------------------------------------------------- main side

// The service itself, or with `relay` "bare" / "corked" the baseline relay.
function startService(env, relay) {
  return new Promise((resolve, reject) => {
    const script = relay ? [path.join(here, "bare_relay.js")] : ["src/index.js"];
    if (relay) env = { ...env, CORK: relay === "corked" ? "1" : "0" };
    // The benchmark creates its rooms in bursts from one address.
    env = { ROOM_CREATES_PER_SECOND: "100000", ...env };
    const child = spawn(process.execPath, script, { cwd: serverDir, env: { ...process.env, ...env }, stdio: ["ignore", "pipe", "pipe"] });
    let out = "";
    const timer = setTimeout(() => reject(new Error(`service did not start: ${out}`)), 15000);
    child.stdout.on("data", (d) => {
      out += d;
      if (out.includes("listening on")) {
        clearTimeout(timer);
        resolve(child);
      }
    });
    child.stderr.on("data", () => {});
    child.on("exit", (code) => reject(new Error(`service exited (${code}): ${out}`)));
  });
}

async function startRedis() {
  const port = await freePort();
  const child = spawn("redis-server", ["--port", String(port), "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"], { stdio: ["ignore", "pipe", "ignore"] });
  let out = "";
  child.stdout.on("data", (d) => (out += d));
  for (let i = 0; i < 100 && !out.includes("Ready to accept"); i++) await sleep(50);
  return { child, url: `redis://127.0.0.1:${port}` };
}

function ask(child, msg, reply) {
  return new Promise((resolve) => {
    const on = (m) => {
      if (m.cmd !== reply) return;
      child.off("message", on);
      resolve(m);
    };
    child.on("message", on);
    child.send(msg);
  });
}

function quantile(hist, q) {
  const total = hist.reduce((a, b) => a + b, 0);
  if (total === 0) return Infinity;
  let seen = 0;
  for (let i = 0; i < hist.length; i++) {
    seen += hist[i];
    if (seen >= total * q) return (i + 1) * BUCKET_MS;
  }
  return Infinity;
}

const LABELS = {
  bare: "bare relay",
  corked: "bare relay, corked",
  service: "service, 1 process",
  service2: "service, 2 processes behind Redis",
};

// One configuration: "bare", "corked", "service" (one process) or "service2".
async function measure(kind) {
  const processes = kind === "service2" ? 2 : 1;
  const relay = kind === "bare" || kind === "corked" ? kind : undefined;
  const kill = [];
  let redis = null;
  try {
    const env = {};
    if (processes > 1) {
      redis = await startRedis();
      env.REDIS_URL = redis.url;
    }
    const endpoints = [];
    for (let i = 0; i < processes; i++) {
      const port = await freePort();
      kill.push(await startService({ ...env, PORT: String(port) }, relay));
      endpoints.push(`ws://127.0.0.1:${port}`);
    }
    const gens = [];
    for (let i = 0; i < generatorCount; i++) {
      const g = fork(fileURLToPath(import.meta.url), ["--generator", "1", "--traffic", traffic], { stdio: ["ignore", "inherit", "inherit", "ipc"] });
      kill.push(g);
      await new Promise((r) => g.once("message", r));
      gens.push(g);
    }
    let rooms = 0;
    let best = 0;
    let nextCode = 100000 + processes * 100000;
    console.log(`-- ${LABELS[kind]}, ${traffic === "moves" ? "players' moves alone" : "room match traffic"}`);
    while (rooms < maxRooms) {
      const perGen = gens.map(() => []);
      for (let i = 0; i < step; i++) perGen[(rooms + i) % gens.length].push(String(nextCode++));
      const added = await Promise.all(gens.map((g, i) => ask(g, { cmd: "add", codes: perGen[i], endpoints }, "added")));
      const failed = added.find((a) => a.error);
      if (failed) {
        console.log(`   rooms could not be added: ${failed.error}`);
        break;
      }
      rooms += step;
      await sleep(1000);
      // The machine is shared: a window spoiled by someone else's burst is measured again,
      // up to twice; a step passes when one window is within the limit.
      let passed = false;
      for (let attempt = 0; attempt < 3 && !passed; attempt++) {
        await Promise.all(gens.map((g) => ask(g, { cmd: "reset" }, "reset")));
        await sleep(windowSeconds * 1000);
        const stats = await Promise.all(gens.map((g) => ask(g, { cmd: "stats" }, "stats")));
        const hist = new Array(BUCKETS + 1).fill(0);
        let received = 0, sent = 0, seconds = 0;
        for (const s of stats) {
          s.hist.forEach((v, i) => (hist[i] += v));
          received += s.received;
          sent += s.sent;
          seconds = Math.max(seconds, s.seconds);
        }
        const q = quantile(hist, 0.99);
        const median = quantile(hist, 0.5);
        const expected = sent;
        passed = q <= P99_LIMIT_MS && received >= expected * 0.95;
        console.log(`   ${String(rooms).padStart(4)} rooms: relay p50 ${median.toFixed(1).padStart(5)} ms, p99 ${q.toFixed(1).padStart(6)} ms, ` +
                    `${Math.round(received / seconds)} events/s delivered (${((100 * received) / Math.max(1, expected)).toFixed(0)}% of those due)` +
                    (passed ? "" : attempt < 2 ? "  (again)" : ""));
      }
      if (!passed) break;
      best = rooms;
    }
    gens.forEach((g) => g.send({ cmd: "stop" }));
    return best;
  } finally {
    for (const c of kill) c.kill("SIGKILL");
    if (redis) redis.child.kill("SIGKILL");
  }
}

const median = (xs) => {
  const s = [...xs].sort((x, y) => x - y);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function main() {
  const haveRedis = spawnSync("redis-server", ["--version"]).status === 0;
  const kinds = [];
  if (baseline) kinds.push("bare", "corked");
  if (only !== 2) kinds.push("service");
  if (only !== 1) {
    if (haveRedis) kinds.push("service2");
    else console.log("-- redis-server is not installed: two-process run skipped");
  }
  const runs = Object.fromEntries(kinds.map((k) => [k, []]));
  for (let round = 0; round < rounds; round++) {
    if (rounds > 1) console.log(`== round ${round + 1} of ${rounds}`);
    // Alternate the order between rounds so no configuration always runs first.
    const order = round % 2 === 0 ? kinds : [...kinds].reverse();
    for (const k of order) runs[k].push(await measure(k));
  }
  const rooms = Object.fromEntries(kinds.map((k) => [k, median(runs[k])]));
  const ratio = (a, b) => (rooms[a] !== undefined && rooms[b] ? (rooms[a] / rooms[b]).toFixed(2) + "x" : "n/a");
  console.log("");
  console.log(`rooms of ${PLAYERS} held with relay p99 <= ${P99_LIMIT_MS} ms${rounds > 1 ? ` (median of ${rounds} rounds)` : ""}:`);
  for (const k of kinds) console.log(`  ${LABELS[k].padEnd(36)} ${String(rooms[k]).padStart(4)}${rounds > 1 ? `   runs ${runs[k].join(", ")}` : ""}`);
  console.log("");
  if (rooms.service !== undefined && baseline) {
    console.log(`service / bare relay:          ${ratio("service", "bare")}`);
    console.log(`service / corked bare relay:   ${ratio("service", "corked")}  (target >= 1.0x)`);
  }
  if (rooms.service2 !== undefined && rooms.service !== undefined)
    console.log(`two processes / one:           ${ratio("service2", "service")}  (target >= 1.8x)`);
  process.exit(0);
}

if (args.generator) generator();
else main().catch((e) => {
  console.error(e);
  process.exit(1);
});
