import { spawn } from "node:child_process";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { Client } from "@colyseus/sdk";

export const serverDir = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");

export function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.unref();
    s.on("error", reject);
    s.listen(0, "127.0.0.1", () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Resolves with the next message of `type` on `room` that passes `pred`, or rejects after `ms`.
export function next(room, type, pred = () => true, ms = 3000) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      off();
      reject(new Error(`no "${type}" message within ${ms} ms`));
    }, ms);
    const off = room.onMessage(type, (m) => {
      if (!pred(m)) return;
      clearTimeout(timer);
      off();
      resolve(m);
    });
  });
}

// Collects every message of `type` on `room` into an array.
export function collect(room, type) {
  const got = [];
  room.onMessage(type, (m) => got.push(m));
  return got;
}

// A player: a room joined through the SDK, with its welcome and every event it received.
export async function enter(endpoint, method, roomOrCode, options = {}) {
  const client = new Client(endpoint);
  const room = await client[method](roomOrCode, options);
  const welcome = await next(room, "welcome");
  const events = collect(room, "ev");
  for (const t of ["join", "leave", "master", "rp", "pp", "inst", "own", "load", "state", "nick", "away", "back", "t"])
    room.onMessage(t, () => {});
  return { client, room, welcome, events };
}

// Starts `node src/index.js` with the given environment; resolves once it listens.
export function startProcess(env) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ["src/index.js"], {
      cwd: serverDir,
      env: { ...process.env, ...env },
      stdio: ["ignore", "pipe", "pipe"],
    });
    let out = "";
    const timer = setTimeout(() => reject(new Error(`service did not start: ${out}`)), 10000);
    const onData = (d) => {
      out += d;
      if (out.includes("listening on")) {
        clearTimeout(timer);
        resolve(child);
      }
    };
    child.stdout.on("data", onData);
    child.stderr.on("data", (d) => (out += d));
    child.on("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`service exited with ${code}: ${out}`));
    });
  });
}

export function stopProcess(child) {
  return new Promise((resolve) => {
    if (!child || child.exitCode !== null || child.signalCode !== null) return resolve();
    child.once("exit", () => resolve());
    child.kill("SIGTERM");
    setTimeout(() => child.kill("SIGKILL"), 3000).unref();
  });
}
