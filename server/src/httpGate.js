// The door in front of the library's matchmaking routes. Every POST /matchmake/... passes
// here first: a body over the limit is refused with 413 before it is read whole (at once by
// its Content-Length, else as soon as the bytes pass the limit), a body that is not a JSON
// object gets 400, and room creations (create, joinOrCreate) over the per-address rate get
// 429. A body that passes is parsed once and handed on as `req.body`, which the library reads
// instead of the stream.
import { Limits, isPlainObject } from "./rules.js";

export const HttpError = Object.freeze({
  BadBody: 400,
  TooLarge: 413,
  TooManyCreates: 429,
});

const CREATE_METHODS = new Set(["create", "joinOrCreate"]);

function answer(req, res, status, error) {
  const body = JSON.stringify({ code: status, error });
  res.writeHead(status, {
    "content-type": "application/json",
    "content-length": Buffer.byteLength(body),
    connection: "close",
  });
  res.end(body);
  // Whatever else the client sends is not kept: it is drained for a moment after the answer
  // (a closed read side would reset the connection before a client still sending had read
  // the answer), then the socket goes.
  req.unpipe?.();
  req.resume();
  res.once("finish", () => {
    const socket = req.socket;
    if (!socket || socket.destroyed) return;
    socket.end();
    setTimeout(() => socket.destroy(), Limits.refusedDrainMs).unref();
  });
}

// Creations per client address: a token bucket each, dropped once full again and idle.
class CreateBudget {
  constructor(perSecond, burst) {
    this.perSecond = perSecond;
    this.burst = burst;
    this.buckets = new Map();  // address -> { tokens, last }
    this.sweep = setInterval(() => this.forgetIdle(), 10_000);
    this.sweep.unref();
  }
  take(address, now = Date.now()) {
    let b = this.buckets.get(address);
    if (!b) this.buckets.set(address, (b = { tokens: this.burst, last: now }));
    b.tokens = Math.min(this.burst, b.tokens + ((now - b.last) / 1000) * this.perSecond);
    b.last = now;
    if (b.tokens < 1) return false;
    b.tokens -= 1;
    return true;
  }
  forgetIdle(now = Date.now()) {
    const full = (this.burst / this.perSecond) * 1000;
    for (const [address, b] of this.buckets) if (now - b.last > full) this.buckets.delete(address);
  }
  stop() {
    clearInterval(this.sweep);
  }
}

// Puts the gate in front of every "request" listener `httpServer` has now.
//   limits: { bodyBytes, createsPerSecond, createBurst }
export function guardMatchmaking(httpServer, limits = {}) {
  const bodyBytes = limits.bodyBytes ?? Limits.requestBodyBytes;
  const budget = new CreateBudget(limits.createsPerSecond ?? Limits.createsPerSecond,
                                  limits.createBurst ?? Limits.createBurst);
  const listeners = httpServer.listeners("request");
  httpServer.removeAllListeners("request");
  const pass = (req, res) => {
    for (const listener of listeners) listener.call(httpServer, req, res);
  };
  httpServer.on("close", () => budget.stop());

  httpServer.on("request", (req, res) => {
    const path = (req.url || "/").split("?")[0];
    const match = req.method === "POST" ? /^\/matchmake\/(\w+)\/./.exec(path) : null;
    if (!match) return pass(req, res);

    const declared = Number(req.headers["content-length"]);
    if (declared > bodyBytes)
      return answer(req, res, HttpError.TooLarge, `the request body is over ${bodyBytes} bytes`);

    const chunks = [];
    let size = 0;
    let refused = false;
    req.on("data", (chunk) => {
      if (refused) return;
      size += chunk.length;
      if (size > bodyBytes) {
        refused = true;
        answer(req, res, HttpError.TooLarge, `the request body is over ${bodyBytes} bytes`);
        return;
      }
      chunks.push(chunk);
    });
    req.on("error", () => {
      refused = true;
    });
    req.on("end", () => {
      if (refused) return;
      const text = Buffer.concat(chunks).toString("utf8");
      let options = {};
      if (text.trim() !== "") {
        try {
          options = JSON.parse(text);
        } catch {
          return answer(req, res, HttpError.BadBody, "the request body is not JSON");
        }
      }
      if (!isPlainObject(options))
        return answer(req, res, HttpError.BadBody, "the request body must be a JSON object of options");
      if (CREATE_METHODS.has(match[1]) && !budget.take(req.socket.remoteAddress ?? ""))
        return answer(req, res, HttpError.TooManyCreates,
                      "too many rooms created from this address; try again in a moment");
      req.body = options;
      pass(req, res);
    });
  });
}
