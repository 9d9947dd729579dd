// Who may send what. The room calls these before it forwards anything; a message that
// fails a rule is dropped and logged, never forwarded.

// Receiver groups of an event.
export const Group = Object.freeze({ Others: 0, All: 1, MasterClient: 2 });

// Events only the current master client may raise: the match launch (11, raised by the
// room's host, which is its master), the end of the start handshake (12), the kick (13),
// and every in-match event the master decides (spawns, kills, points, skills, bots).
export const MASTER_ONLY_EVENTS = new Set([
  11, 12, 13,
  23, 24, 26, 27,
  31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
  61, 62,
]);

// Events whose first content element names a fish (or player) by its owner's user id:
// only that owner may send them (a fish's moves and rushes, a player's own bot count
// acknowledgement and ping answer).
export const OWNER_NAMED_EVENTS = new Set([25, 28, 44, 45]);

export const Limits = Object.freeze({
  maxPlayers: 8,
  codePattern: /^[A-Za-z0-9_-]{1,32}$/,
  nickNameLength: 32,
  templateNameLength: 64,
  sceneNameLength: 64,
  // JSON text length of one message's content or of a property change.
  messageBytes: 16 * 1024,
  // JSON text length of a whole property table (the room's, or one player's).
  tableBytes: 32 * 1024,
  // Messages a client may send per second (sustained), and the burst above it. The master
  // relays every bot's moves, so the budget is well above one fish's 60 moves a second.
  messagesPerSecond: 600,
  messageBurst: 1200,
  // Sub-ids of a player's network objects: view id = actor * 1000 + n, n in 1..999.
  viewsPerActor: 1000,
  reconnectSeconds: 10,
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

// Merges `changed` into `table`; a null value deletes the key. Keys that would reach an
// object's prototype are refused. Answers the accepted change, or null when refused.
export function mergeTable(table, changed) {
  if (!isPlainObject(changed)) return null;
  const accepted = {};
  for (const [key, value] of Object.entries(changed)) {
    if (key === "__proto__" || key === "constructor" || key === "prototype") return null;
    accepted[key] = value === undefined ? null : value;
  }
  const next = { ...table };
  for (const [key, value] of Object.entries(accepted)) {
    if (value === null) delete next[key];
    else next[key] = value;
  }
  if (jsonSize(next) > Limits.tableBytes) return null;
  for (const k of Object.keys(table)) delete table[k];
  Object.assign(table, next);
  return accepted;
}

// Answers why an event may not be forwarded, or "" when it may.
//   sender: { actor, userId }, masterActor: the room's current master.
//   The message's size is checked by the room before (see SkewerRoom.admit).
export function checkEvent(sender, masterActor, code, content, group) {
  if (!Number.isInteger(code) || code < 0 || code > 255) return "event code is not a byte";
  if (group !== Group.Others && group !== Group.All && group !== Group.MasterClient)
    return "unknown receiver group";
  if (MASTER_ONLY_EVENTS.has(code) && sender.actor !== masterActor)
    return "only the master client may send it";
  if (OWNER_NAMED_EVENTS.has(code)) {
    const named = Array.isArray(content) ? content[0] : undefined;
    if (named !== sender.userId) return "it names a fish the sender does not own";
  }
  return "";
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
