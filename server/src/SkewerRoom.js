// One room of the game: up to 8 players with actor numbers and one master client, room and
// player properties, numbered events to a receiver group, network objects with owners, a
// master-driven scene load and the service clock. Every message is documented in
// server/README.md. The room keeps no schema state: everything travels as messages.
import { Room, ServerError, matchMaker } from "@colyseus/core";

import { corkRoom } from "./corking.js";
import { Group, Limits, RateLimiter, checkEvent, isPlainObject, jsonSize, mergeTable } from "./rules.js";

export const ROOM_TYPE = "skewersea";

// Matchmaking errors answered by this room (HTTP status and `code` of the error body).
export const RoomError = Object.freeze({
  BadCode: 400,
  CodeTaken: 409,
  ServiceFull: 503,
});

function randomCode() {
  return String(Math.floor(100000 + Math.random() * 900000));
}

function cleanText(value, max) {
  return typeof value === "string" ? value.slice(0, max) : "";
}

function serverTime() {
  return Date.now() / 1000;
}

// The lobby's view of a room's properties: the listed keys with short plain values only.
function listedProperties(props) {
  const out = {};
  for (const key of Limits.listedProperties) {
    const v = props[key];
    if ((typeof v === "number" && Number.isFinite(v)) || typeof v === "boolean" ||
        (typeof v === "string" && v.length <= Limits.listedTextLength))
      out[key] = v;
  }
  return out;
}

// Rooms of this type held by this process (the lobby is not counted).
let roomsHere = 0;

export class SkewerRoom extends Room {
  // Rooms one process holds; startServer may lower it (tests) or raise it.
  static roomsPerProcess = Limits.roomsPerProcess;

  // A client that floods far past the drop budget is disconnected by the library itself.
  maxMessagesPerSecond = Limits.messageBurst * 4;

  async onCreate(options = {}) {
    if (roomsHere >= SkewerRoom.roomsPerProcess)
      throw new ServerError(RoomError.ServiceFull, "the room service is full; try again later");
    const code = options.code === undefined || options.code === "" ? randomCode() : options.code;
    if (typeof code !== "string" || !Limits.codePattern.test(code))
      throw new ServerError(RoomError.BadCode, "room code must be 1 to 32 letters, digits, '-' or '_'");
    const existing = await matchMaker.findRoomsByIds([code]);
    if (existing.has(code)) throw new ServerError(RoomError.CodeTaken, `room "${code}" already exists`);
    this.roomId = code;

    const max = Number.isInteger(options.maxPlayers) ? options.maxPlayers : Limits.maxPlayers;
    this.maxClients = Math.min(Limits.maxPlayers, Math.max(1, max));
    this.props = {};
    if (options.roomProperties !== undefined && mergeTable(this.props, options.roomProperties) === null)
      throw new ServerError(RoomError.BadCode, "room properties must be an object within the size limit");
    this.isOpen = options.isOpen !== false;
    this.isVisible = options.isVisible !== false;
    this.players = new Map();   // sessionId -> player record
    this.limiters = new Map();  // sessionId -> RateLimiter
    this.nextActor = 1;
    this.masterActor = 0;
    this.objects = new Map();   // view id -> { v, t, o, d }
    this.objectSizes = new Map();  // view id -> its size
    this.objectBytes = 0;
    this.masterClientId = "";   // the master's session id
    this.listingTimer = null;
    this.lastListingAt = 0;
    this.lastListing = "";
    this.scene = "";
    this.dropLog = new Map();   // sessionId -> time of the last logged drop

    this.lastListing = JSON.stringify(this.listingMetadata());
    this.lastListingAt = Date.now();
    await this.setMetadata(this.listingMetadata(), false);
    if (!this.isVisible) await this.setPrivate(true, false);

    roomsHere++;
    this.counted = true;
    this.onMessage("ev", (client, m) => this.onEvent(client, m));
    this.onMessage("rp", (client, m) => this.onRoomProperties(client, m));
    this.onMessage("pp", (client, m) => this.onPlayerProperties(client, m));
    this.onMessage("nick", (client, m) => this.onNickName(client, m));
    this.onMessage("master", (client, m) => this.onSetMaster(client, m));
    this.onMessage("open", (client, m) => this.onSetOpen(client, m));
    this.onMessage("visible", (client, m) => this.onSetVisible(client, m));
    this.onMessage("inst", (client, m) => this.onInstantiate(client, m));
    this.onMessage("own", (client, m) => this.onOwnership(client, m));
    this.onMessage("load", (client, m) => this.onLoadLevel(client, m));
    this.onMessage("t", (client, m) => this.onTime(client, m));
    this.onMessage("*", (client, type) => this.drop(client, `unknown message "${String(type).slice(0, 32)}"`));
  }

  onDispose() {
    if (this.counted) roomsHere--;
    this.counted = false;
    if (this.listingTimer) clearTimeout(this.listingTimer);
    this.listingTimer = null;
  }

  listingMetadata() {
    return { code: this.roomId, open: this.isOpen, props: listedProperties(this.props) };
  }

  // The lobby hears of a change at most once per listing interval, and only of a real one.
  publishListing() {
    if (this.listingTimer) return;
    const wait = Math.max(0, this.lastListingAt + Limits.listingIntervalMs - Date.now());
    this.listingTimer = setTimeout(() => {
      this.listingTimer = null;
      this.lastListingAt = Date.now();
      const metadata = this.listingMetadata();
      const text = JSON.stringify(metadata);
      if (text === this.lastListing) return;
      this.lastListing = text;
      this.setMetadata(metadata).catch((e) => console.error(`[room ${this.roomId}] listing: ${e.message}`));
    }, wait);
  }

  // The size of the frame each message arrived in, read before the library decodes it.
  measureFrames(client, player) {
    player.frameBytes = 0;
    client.ref.prependListener("message", (data) => {
      player.frameBytes = data.length ?? data.byteLength ?? 0;
    });
  }

  onJoin(client, options = {}) {
    const player = {
      a: this.nextActor++,
      u: client.sessionId,
      n: cleanText(options.nickName, Limits.nickNameLength),
      p: {},
      active: true,
      objects: 0,       // network objects it owns, and their bytes
      objectBytes: 0,
      frameBytes: 0,
    };
    if (options.properties !== undefined) mergeTable(player.p, options.properties);
    this.players.set(client.sessionId, player);
    this.limiters.set(client.sessionId, new RateLimiter());
    this.measureFrames(client, player);
    if (this.masterActor === 0) {
      this.masterActor = player.a;
      this.masterClientId = client.sessionId;
    }
    // A room created closed opens to its creator only.
    if (!this.isOpen && !this.locked) this.lock();

    this.welcome(client, player);
    this.broadcast("join", this.record(player), { except: client });
  }

  onDrop(client) {
    const player = this.players.get(client.sessionId);
    if (!player) return;
    player.active = false;
    this.broadcast("away", { a: player.a }, { except: client });
    if (player.a === this.masterActor) this.handOverMaster();
    // A seat not taken back in time ends in onLeave.
    Promise.resolve(this.allowReconnection(client, Limits.reconnectSeconds)).catch(() => {});
  }

  onReconnect(client) {
    const player = this.players.get(client.sessionId);
    if (!player) return;
    player.active = true;
    this.measureFrames(client, player);
    if (this.masterActor === 0) this.setMaster(player.a);
    this.welcome(client, player);
    this.broadcast("back", this.record(player), { except: client });
  }

  onLeave(client) {
    const player = this.players.get(client.sessionId);
    if (!player) return;
    this.players.delete(client.sessionId);
    this.limiters.delete(client.sessionId);
    this.dropLog.delete(client.sessionId);
    this.broadcast("leave", { a: player.a });
    if (player.a === this.masterActor) this.handOverMaster();
    // The leaver's network objects stay in the match: the master takes them over as far as
    // its own caps allow; those nobody takes are dropped.
    if (player.objects === 0) return;
    const master = this.playerByActor(this.masterActor);
    for (const obj of [...this.objects.values()]) {
      if (obj.o !== player.a) continue;
      const size = this.objectSizes.get(obj.v);
      if (master && this.fitsPlayer(master, size)) {
        this.moveObject(obj, player, master, size);
        this.broadcast("own", { v: obj.v, a: obj.o });
      } else {
        this.objects.delete(obj.v);
        this.objectSizes.delete(obj.v);
        this.objectBytes -= size;
      }
    }
  }

  playerByActor(actor) {
    if (actor === 0) return undefined;
    for (const p of this.players.values()) if (p.a === actor) return p;
    return undefined;
  }

  fitsPlayer(player, size) {
    return player.objects < Limits.objectsPerPlayer && player.objectBytes + size <= Limits.objectBytesPerPlayer;
  }

  moveObject(obj, from, to, size) {
    if (from) {
      from.objects--;
      from.objectBytes -= size;
    }
    to.objects++;
    to.objectBytes += size;
    obj.o = to.a;
  }

  // Everything a joining (or returning) client needs to know about the room.
  welcome(client, player) {
    client.send("welcome", {
      actor: player.a,
      userId: player.u,
      master: this.masterActor,
      max: this.maxClients,
      open: this.isOpen,
      visible: this.isVisible,
      props: this.props,
      players: this.records(),
      objects: [...this.objects.values()],
      scene: this.scene,
      time: serverTime(),
    });
  }

  record(player) {
    return { a: player.a, u: player.u, n: player.n, p: player.p, i: !player.active };
  }

  // Every player in actor order, those that dropped and may come back included.
  records() {
    return [...this.players.values()].sort((x, y) => x.a - y.a).map((p) => this.record(p));
  }

  // The active player with the lowest actor number becomes master; none leaves it at 0.
  handOverMaster() {
    const next = [...this.players.values()].filter((p) => p.active && p.a !== this.masterActor)
      .sort((x, y) => x.a - y.a)[0];
    this.setMaster(next ? next.a : 0);
  }

  setMaster(actor) {
    if (actor === this.masterActor) return;
    this.masterActor = actor;
    this.masterClientId = this.playerByActor(actor)?.u ?? "";
    if (actor !== 0) this.broadcast("master", { a: actor });
  }

  // Every message passes here first: unknown senders, floods and oversized frames are
  // dropped. Answers the sender's player record.
  admit(client) {
    const player = this.players.get(client.sessionId);
    if (!player) return null;
    const limiter = this.limiters.get(client.sessionId);
    if (limiter && !limiter.take()) {
      this.drop(client, "over the message rate limit");
      return null;
    }
    if (player.frameBytes > Limits.messageBytes) {
      this.drop(client, "message over the size limit");
      return null;
    }
    return player;
  }

  // Logs a dropped message, at most once a second per client so a flood cannot flood the log.
  drop(client, why) {
    const now = Date.now();
    const last = this.dropLog.get(client.sessionId) ?? 0;
    if (now - last < 1000) return;
    this.dropLog.set(client.sessionId, now);
    const player = this.players.get(client.sessionId);
    console.warn(`[room ${this.roomId}] dropped a message from actor ${player ? player.a : "?"}: ${why}`);
  }

  isMaster(s) {
    return s.a === this.masterActor;
  }

  onEvent(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!isPlainObject(m)) return this.drop(client, "event is not an object");
    const content = m.d === undefined ? [] : m.d;
    const why = checkEvent(s.a, s.u, this.masterActor, m.c, content, m.g);
    if (why) return this.drop(client, `event ${m.c}: ${why}`);
    const out = { c: m.c, d: content, a: s.a };
    corkRoom(this);
    if (m.g === Group.All) {
      this.broadcast("ev", out);
    } else if (m.g === Group.Others) {
      this.broadcast("ev", out, { except: client });
    } else {
      const target = this.masterClientId && this.clients.getById(this.masterClientId);
      if (target) target.send("ev", out);
    }
  }

  onRoomProperties(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!isPlainObject(m) || !isPlainObject(m.p)) return this.drop(client, "room properties are not an object");
    const accepted = mergeTable(this.props, m.p);
    if (accepted === null) return this.drop(client, "room properties refused (bad key or over the size limit)");
    this.broadcast("rp", { p: accepted, a: s.a });
    if (Limits.listedProperties.some((key) => key in accepted)) this.publishListing();
  }

  // A client sets its own player's properties only: the message names no player.
  onPlayerProperties(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!isPlainObject(m) || !isPlainObject(m.p)) return this.drop(client, "player properties are not an object");
    if (m.a !== undefined && m.a !== s.a) return this.drop(client, "a client sets only its own player properties");
    const accepted = mergeTable(s.p, m.p);
    if (accepted === null) return this.drop(client, "player properties refused (bad key or over the size limit)");
    this.broadcast("pp", { a: s.a, p: accepted });
  }

  onNickName(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!isPlainObject(m) || typeof m.n !== "string") return this.drop(client, "nick name is not text");
    s.n = cleanText(m.n, Limits.nickNameLength);
    this.broadcast("nick", { a: s.a, n: s.n });
  }

  onSetMaster(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client names the master");
    const target = [...this.players.values()].find((p) => p.active && isPlainObject(m) && p.a === m.a);
    if (!target) return this.drop(client, "no such active player");
    this.setMaster(target.a);
  }

  onSetOpen(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client opens or closes the room");
    if (!isPlainObject(m) || typeof m.v !== "boolean") return this.drop(client, "open flag is not a boolean");
    this.isOpen = m.v;
    if (m.v) this.unlock(); else this.lock();
    this.broadcast("state", { open: this.isOpen, visible: this.isVisible });
    this.publishListing();
  }

  onSetVisible(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client shows or hides the room");
    if (!isPlainObject(m) || typeof m.v !== "boolean") return this.drop(client, "visible flag is not a boolean");
    this.isVisible = m.v;
    this.setPrivate(!m.v).catch((e) => console.error(`[room ${this.roomId}] visibility: ${e.message}`));
    this.broadcast("state", { open: this.isOpen, visible: this.isVisible });
  }

  // A view id is the creator's actor * 1000 + n (1..999), so clients allocate without a round trip.
  onInstantiate(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!isPlainObject(m) || !Number.isInteger(m.v) || typeof m.t !== "string")
      return this.drop(client, "network object needs a view id and a template name");
    const sub = m.v - s.a * Limits.viewsPerActor;
    if (sub < 1 || sub >= Limits.viewsPerActor) return this.drop(client, `view id ${m.v} is outside the sender's range`);
    if (this.objects.has(m.v)) return this.drop(client, `view id ${m.v} is taken`);
    if (m.t.length === 0 || m.t.length > Limits.templateNameLength) return this.drop(client, "bad template name");
    const obj = { v: m.v, t: m.t, o: s.a, d: m.d === undefined ? null : m.d };
    const size = m.t.length + jsonSize(obj.d);
    if (!this.fitsPlayer(s, size)) return this.drop(client, "the sender holds as many network objects as it may");
    if (this.objects.size >= Limits.objectsPerRoom || this.objectBytes + size > Limits.objectBytesPerRoom)
      return this.drop(client, "the room holds as many network objects as it may");
    this.objects.set(m.v, obj);
    this.objectSizes.set(m.v, size);
    this.objectBytes += size;
    this.moveObject(obj, null, s, size);
    this.broadcast("inst", obj);
  }

  // Ownership is granted only by the master client or the object's current owner.
  onOwnership(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!isPlainObject(m)) return this.drop(client, "ownership request is not an object");
    const obj = this.objects.get(m.v);
    if (!obj) return this.drop(client, `no network object ${m.v}`);
    if (!this.isMaster(s) && obj.o !== s.a) return this.drop(client, "only the master or the owner grants ownership");
    const target = this.playerByActor(m.a);
    if (!target) return this.drop(client, "no such player");
    if (target.a === obj.o) return;
    const size = this.objectSizes.get(obj.v);
    if (!this.fitsPlayer(target, size)) return this.drop(client, "the new owner holds as many network objects as it may");
    this.moveObject(obj, this.playerByActor(obj.o), target, size);
    this.broadcast("own", { v: obj.v, a: obj.o });
  }

  onLoadLevel(client, m) {
    const s = this.admit(client);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client loads a level");
    if (!isPlainObject(m) || typeof m.s !== "string" || m.s.length === 0 || m.s.length > Limits.sceneNameLength)
      return this.drop(client, "bad scene name");
    this.scene = m.s;
    this.broadcast("load", { s: m.s });
  }

  // The clock: the answer carries the client's own stamp back, so it measures the round trip.
  onTime(client, m) {
    if (!this.players.has(client.sessionId)) return;
    const limiter = this.limiters.get(client.sessionId);
    if (limiter && !limiter.take()) return;
    client.send("t", { c: isPlainObject(m) && typeof m.c === "number" ? m.c : 0, s: serverTime() });
  }
}
