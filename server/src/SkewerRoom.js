// One room of the game: up to 8 players with actor numbers and one master client, room and
// player properties, numbered events to a receiver group, network objects with owners, a
// master-driven scene load and the service clock. Every message is documented in
// server/README.md. The room keeps no schema state: everything travels as messages.
import { Room, ServerError, matchMaker } from "@colyseus/core";

import { Group, Limits, RateLimiter, checkEvent, isPlainObject, jsonSize, mergeTable } from "./rules.js";

export const ROOM_TYPE = "skewersea";

// Matchmaking errors answered by this room (HTTP status and `code` of the error body).
export const RoomError = Object.freeze({
  BadCode: 400,
  CodeTaken: 409,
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

// Moves arrive from every player 60 times a second and go to everyone: holding each socket's
// writes until the end of the event-loop turn sends them in one write instead of one each.
const corked = new Set();
function flushCorked() {
  for (const socket of corked) socket.uncork();
  corked.clear();
}
function cork(clients) {
  for (const client of clients) {
    const socket = client.ref && client.ref._socket;
    if (!socket || corked.has(socket) || typeof socket.cork !== "function") continue;
    if (corked.size === 0) setImmediate(flushCorked);
    socket.cork();
    corked.add(socket);
  }
}

export class SkewerRoom extends Room {
  // A client that floods far past the drop budget is disconnected by the library itself.
  maxMessagesPerSecond = Limits.messageBurst * 4;

  async onCreate(options = {}) {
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
    this.scene = "";
    this.dropLog = new Map();   // sessionId -> time of the last logged drop

    await this.setMetadata(this.listingMetadata(), false);
    if (!this.isVisible) await this.setPrivate(true, false);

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

  listingMetadata() {
    return { code: this.roomId, open: this.isOpen, props: this.props };
  }

  publishListing() {
    this.setMetadata(this.listingMetadata()).catch((e) => console.error(`[room ${this.roomId}] listing: ${e.message}`));
  }

  onJoin(client, options = {}) {
    const player = {
      a: this.nextActor++,
      u: client.sessionId,
      n: cleanText(options.nickName, Limits.nickNameLength),
      p: {},
      active: true,
    };
    if (options.properties !== undefined) mergeTable(player.p, options.properties);
    this.players.set(client.sessionId, player);
    this.limiters.set(client.sessionId, new RateLimiter());
    if (this.masterActor === 0) this.masterActor = player.a;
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
    // The leaver's network objects stay in the match; the master takes them over.
    for (const obj of this.objects.values()) {
      if (obj.o === player.a && this.masterActor !== 0) {
        obj.o = this.masterActor;
        this.broadcast("own", { v: obj.v, a: obj.o });
      }
    }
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
    if (actor !== 0) this.broadcast("master", { a: actor });
  }

  sender(client) {
    const player = this.players.get(client.sessionId);
    return player ? { actor: player.a, userId: player.u, player } : null;
  }

  // Every message passes here first: unknown senders and floods are dropped.
  admit(client, message) {
    const s = this.sender(client);
    if (!s) return null;
    const limiter = this.limiters.get(client.sessionId);
    if (limiter && !limiter.take()) {
      this.drop(client, "over the message rate limit");
      return null;
    }
    if (jsonSize(message) > Limits.messageBytes) {
      this.drop(client, "message over the size limit");
      return null;
    }
    return s;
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
    return s.actor === this.masterActor;
  }

  onEvent(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!isPlainObject(m)) return this.drop(client, "event is not an object");
    const content = m.d === undefined ? [] : m.d;
    const why = checkEvent(s, this.masterActor, m.c, content, m.g);
    if (why) return this.drop(client, `event ${m.c}: ${why}`);
    const out = { c: m.c, d: content, a: s.actor };
    cork(this.clients);
    if (m.g === Group.All) {
      this.broadcast("ev", out);
    } else if (m.g === Group.Others) {
      this.broadcast("ev", out, { except: client });
    } else {
      const master = [...this.players.values()].find((p) => p.a === this.masterActor);
      const target = master && this.clients.getById(master.u);
      if (target) target.send("ev", out);
    }
  }

  onRoomProperties(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!isPlainObject(m) || !isPlainObject(m.p)) return this.drop(client, "room properties are not an object");
    const accepted = mergeTable(this.props, m.p);
    if (accepted === null) return this.drop(client, "room properties refused (bad key or over the size limit)");
    this.broadcast("rp", { p: accepted, a: s.actor });
    this.publishListing();
  }

  // A client sets its own player's properties only: the message names no player.
  onPlayerProperties(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!isPlainObject(m) || !isPlainObject(m.p)) return this.drop(client, "player properties are not an object");
    if (m.a !== undefined && m.a !== s.actor) return this.drop(client, "a client sets only its own player properties");
    const accepted = mergeTable(s.player.p, m.p);
    if (accepted === null) return this.drop(client, "player properties refused (bad key or over the size limit)");
    this.broadcast("pp", { a: s.actor, p: accepted });
  }

  onNickName(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!isPlainObject(m) || typeof m.n !== "string") return this.drop(client, "nick name is not text");
    s.player.n = cleanText(m.n, Limits.nickNameLength);
    this.broadcast("nick", { a: s.actor, n: s.player.n });
  }

  onSetMaster(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client names the master");
    const target = [...this.players.values()].find((p) => p.active && isPlainObject(m) && p.a === m.a);
    if (!target) return this.drop(client, "no such active player");
    this.setMaster(target.a);
  }

  onSetOpen(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client opens or closes the room");
    if (!isPlainObject(m) || typeof m.v !== "boolean") return this.drop(client, "open flag is not a boolean");
    this.isOpen = m.v;
    if (m.v) this.unlock(); else this.lock();
    this.broadcast("state", { open: this.isOpen, visible: this.isVisible });
    this.publishListing();
  }

  onSetVisible(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!this.isMaster(s)) return this.drop(client, "only the master client shows or hides the room");
    if (!isPlainObject(m) || typeof m.v !== "boolean") return this.drop(client, "visible flag is not a boolean");
    this.isVisible = m.v;
    this.setPrivate(!m.v).catch((e) => console.error(`[room ${this.roomId}] visibility: ${e.message}`));
    this.broadcast("state", { open: this.isOpen, visible: this.isVisible });
  }

  // A view id is the creator's actor * 1000 + n (1..999), so clients allocate without a round trip.
  onInstantiate(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!isPlainObject(m) || !Number.isInteger(m.v) || typeof m.t !== "string")
      return this.drop(client, "network object needs a view id and a template name");
    const sub = m.v - s.actor * Limits.viewsPerActor;
    if (sub < 1 || sub >= Limits.viewsPerActor) return this.drop(client, `view id ${m.v} is outside the sender's range`);
    if (this.objects.has(m.v)) return this.drop(client, `view id ${m.v} is taken`);
    if (m.t.length === 0 || m.t.length > Limits.templateNameLength) return this.drop(client, "bad template name");
    const obj = { v: m.v, t: m.t, o: s.actor, d: m.d === undefined ? null : m.d };
    this.objects.set(m.v, obj);
    this.broadcast("inst", obj);
  }

  // Ownership is granted only by the master client or the object's current owner.
  onOwnership(client, m) {
    const s = this.admit(client, m);
    if (!s) return;
    if (!isPlainObject(m)) return this.drop(client, "ownership request is not an object");
    const obj = this.objects.get(m.v);
    if (!obj) return this.drop(client, `no network object ${m.v}`);
    if (!this.isMaster(s) && obj.o !== s.actor) return this.drop(client, "only the master or the owner grants ownership");
    const target = [...this.players.values()].find((p) => p.a === m.a);
    if (!target) return this.drop(client, "no such player");
    obj.o = target.a;
    this.broadcast("own", { v: obj.v, a: obj.o });
  }

  onLoadLevel(client, m) {
    const s = this.admit(client, m);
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
