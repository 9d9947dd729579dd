// Who may send what. The room calls these before it forwards anything; a message that
// fails a rule is dropped and logged, never forwarded.
import { readFileSync } from "node:fs";

// Receiver groups of an event.
export const Group = Object.freeze({ Others: 0, All: 1, MasterClient: 2 });

// The room's event table, shared with the game (events.json): code, name, who may send it
// and the payload's element types.
export const Sender = Object.freeze({ Master: "master", Owner: "owner", Anyone: "anyone" });
export const ELEMENT_TYPES = Object.freeze(["string", "json", "int", "number", "bool", "vec2", "vec3"]);

// Reads and checks the table; a malformed table stops the service with the reason.
export function readEventTable(url = new URL("../events.json", import.meta.url)) {
  const parsed = JSON.parse(readFileSync(url, "utf8"));
  if (!parsed || !Array.isArray(parsed.events)) throw new Error(`${url}: no "events" list`);
  const seen = new Set();
  return Object.freeze(parsed.events.map((e, i) => {
    const where = `${url}: event #${i}`;
    if (!Number.isInteger(e?.code) || e.code < 0 || e.code > 255 || seen.has(e.code))
      throw new Error(`${where}: the code must be a byte used once`);
    if (typeof e.name !== "string" || !/^[A-Za-z_][A-Za-z0-9_]*$/.test(e.name))
      throw new Error(`${where}: the name must be an identifier`);
    if (!Object.values(Sender).includes(e.sender)) throw new Error(`${where}: unknown sender "${e.sender}"`);
    if (!Array.isArray(e.payload) || !e.payload.every((t) => ELEMENT_TYPES.includes(t)))
      throw new Error(`${where}: the payload must list element types (${ELEMENT_TYPES.join(", ")})`);
    seen.add(e.code);
    return Object.freeze({ code: e.code, name: e.name, sender: e.sender, payload: Object.freeze([...e.payload]) });
  }));
}

export const EVENT_TABLE = readEventTable();

// Rules by code; codes outside the table are forwarded unchecked (the game ignores them).
const RULES = new Array(256).fill(null);
for (const e of EVENT_TABLE) RULES[e.code] = e;

// Events only the current master client may raise (the match launch and start, the kick,
// the abandon of a loading match, every in-match event the master decides).
export const MASTER_ONLY_EVENTS = new Set(EVENT_TABLE.filter((e) => e.sender === Sender.Master).map((e) => e.code));

// Events whose first content element names a fish (or player) by its owner's user id:
// only that owner may send them (a fish's moves and rushes, a player's own bot count
// acknowledgement and ping answer).
export const OWNER_NAMED_EVENTS = new Set(EVENT_TABLE.filter((e) => e.sender === Sender.Owner).map((e) => e.code));

const isVector = (v, n) => Array.isArray(v) && v.length === n && v.every(Number.isFinite);
const ELEMENT_CHECKS = Object.freeze({
  string: (v) => typeof v === "string",
  json: (v) => typeof v === "string",
  int: (v) => Number.isInteger(v),
  number: Number.isFinite,
  bool: (v) => typeof v === "boolean",
  vec2: (v) => isVector(v, 2),
  vec3: (v) => isVector(v, 3),
});

// Answers why `content` does not have the event's payload shape, or "" when it does.
export function payloadMismatch(rule, content) {
  const shape = rule.payload;
  if (shape.length === 0) return "";
  if (!Array.isArray(content) || content.length < shape.length) return `content needs ${shape.length} elements`;
  for (let i = 0; i < shape.length; i++)
    if (!ELEMENT_CHECKS[shape[i]](content[i])) return `element ${i} is not a ${shape[i]}`;
  return "";
}

export const Limits = Object.freeze({
  maxPlayers: 8,
  codePattern: /^[A-Za-z0-9_-]{1,32}$/,
  nickNameLength: 32,
  templateNameLength: 64,
  sceneNameLength: 64,
  // Bytes of one room message as it arrived (its WebSocket frame).
  messageBytes: 16 * 1024,
  // JSON text length of a whole property table (the room's, or one player's).
  tableBytes: 32 * 1024,
  // Messages a client may send per second (sustained), and the burst above it. The master
  // relays every bot's moves, so the budget is well above one fish's 60 moves a second.
  messagesPerSecond: 600,
  messageBurst: 1200,
  // Sub-ids of a player's network objects: view id = actor * 1000 + n, n in 1..999.
  viewsPerActor: 1000,
  // Network objects (the size of one is its template name and data as JSON text): a player
  // holds at most this many and this much, a room in all at most this many and this much.
  objectsPerPlayer: 64,
  objectBytesPerPlayer: 64 * 1024,
  objectsPerRoom: 128,
  objectBytesPerRoom: 128 * 1024,
  // So a welcome (the room's properties, 8 players' properties, the objects) stays under
  // about half a megabyte.
  welcomeBytes: 512 * 1024,
  // The lobby shows these room properties of a listing, and a room's listing changes at most
  // once per this many milliseconds.
  listedProperties: Object.freeze(["RoomStatus"]),
  listedTextLength: 32,
  listingIntervalMs: 250,
  reconnectSeconds: 10,
  // Matchmaking requests: body size, room creations per client address (sustained per
  // second, and the burst above it), rooms held by one process.
  requestBodyBytes: 8 * 1024,
  // A refused request's connection stays open this long, its further bytes discarded, so a
  // client still sending reads the answer instead of a reset.
  refusedDrainMs: 1000,
  createsPerSecond: 5,
  createBurst: 10,
  roomsPerProcess: 500,
});

export function jsonSize(value) {
  try {
    const text = JSON.stringify(value);
    return text === undefined ? 0 : text.length;
  } catch {
    return Infinity;  // cycles cannot arrive from msgpack, but be safe
  }
}

export function isPlainObject(value) {
  return value !== null && typeof value === "object" && !Array.isArray(value) &&
    !(value instanceof Uint8Array);
}

// The JSON text length of each table, kept up to date by mergeTable so a change costs the
// size of what changed, not of the whole table.
const tableSizes = new WeakMap();
const entrySize = (key, value) => JSON.stringify(key).length + 2 + jsonSize(value);  // "key":value,

function tableSize(table) {
  let size = tableSizes.get(table);
  if (size === undefined) tableSizes.set(table, (size = jsonSize(table)));
  return size;
}

// Merges `changed` into `table`; a null value deletes the key. Keys that would reach an
// object's prototype are refused, and so is a change that would take the table's JSON text
// over the limit. Answers the accepted change, or null when refused.
export function mergeTable(table, changed) {
  if (!isPlainObject(changed)) return null;
  const accepted = {};
  for (const [key, value] of Object.entries(changed)) {
    if (key === "__proto__" || key === "constructor" || key === "prototype") return null;
    accepted[key] = value === undefined ? null : value;
  }
  let size = tableSize(table);
  for (const [key, value] of Object.entries(accepted)) {
    if (Object.hasOwn(table, key)) size -= entrySize(key, table[key]);
    if (value !== null) size += entrySize(key, value);
  }
  if (size > Limits.tableBytes) return null;
  for (const [key, value] of Object.entries(accepted)) {
    if (value === null) delete table[key];
    else table[key] = value;
  }
  tableSizes.set(table, size);
  return accepted;
}

// Answers why an event may not be forwarded, or "" when it may.
//   actor, userId: the sender's; masterActor: the room's current master.
//   The message's size is checked by the room before (see SkewerRoom.admit).
export function checkEvent(actor, userId, masterActor, code, content, group) {
  if (!Number.isInteger(code) || code < 0 || code > 255) return "event code is not a byte";
  if (group !== Group.Others && group !== Group.All && group !== Group.MasterClient)
    return "unknown receiver group";
  const rule = RULES[code];
  if (rule === null) return "";
  if (rule.sender === Sender.Master && actor !== masterActor) return "only the master client may send it";
  if (rule.sender === Sender.Owner && !(Array.isArray(content) && content[0] === userId))
    return "it names a fish the sender does not own";
  return payloadMismatch(rule, content);
}

// A token bucket per client; `take` answers false when the client is over its budget.
export class RateLimiter {
  constructor(perSecond = Limits.messagesPerSecond, burst = Limits.messageBurst, now = () => Date.now()) {
    this.perSecond = perSecond;
    this.burst = burst;
    this.now = now;
    this.tokens = burst;
    this.last = now();
  }
  take() {
    const t = this.now();
    this.tokens = Math.min(this.burst, this.tokens + ((t - this.last) / 1000) * this.perSecond);
    this.last = t;
    if (this.tokens < 1) return false;
    this.tokens -= 1;
    return true;
  }
}
