// Processes that died without a word (SIGKILL, a lost machine). A process's IPC channel
// closes with its Redis connection, so every half second each process looks for processes
// listed in the room counts whose channel has no subscriber; one missing twice in a row is
// gone: its count and its room listings are removed, the lobby hears its rooms are gone, and
// joins of its rooms' codes fail at once instead of waiting on its silence. The receipt it
// leaves tells a process that was only cut off from Redis to list its rooms again.
import { matchMaker } from "@colyseus/core";

const LOBBY_CHANNEL = "$lobby";
const SWEPT_RECEIPT_SECONDS = 600;

export function watchPeers(intervalMs = 500) {
  const missing = new Map();  // processId -> consecutive checks without its channel
  let busy = false;
  const timer = setInterval(async () => {
    if (busy || matchMaker.state !== matchMaker.MatchMakerState.READY) return;
    busy = true;
    try {
      const stats = await matchMaker.stats.fetchAll();
      const live = new Set((await matchMaker.presence.channels("p:*")).map((c) => c.slice(2)));
      for (const { processId } of stats) {
        if (processId === matchMaker.processId || live.has(processId)) {
          missing.delete(processId);
          continue;
        }
        const times = (missing.get(processId) ?? 0) + 1;
        missing.set(processId, times);
        if (times < 2) continue;
        missing.delete(processId);
        await removeProcess(processId);
      }
      for (const id of missing.keys()) if (!stats.some((s) => s.processId === id)) missing.delete(id);
    } catch (e) {
      console.error(`watching the other processes: ${e.message}`);
    } finally {
      busy = false;
    }
  }, intervalMs);
  timer.unref();
  return () => clearInterval(timer);
}

async function removeProcess(processId) {
  const rooms = await matchMaker.query({ processId });
  console.warn(`process ${processId} stopped answering: removing it and its ${rooms.length} rooms`);
  await matchMaker.stats.excludeProcess(processId);
  await matchMaker.driver.cleanup(processId);
  await matchMaker.presence.setex(`swept:${processId}`, "1", SWEPT_RECEIPT_SECONDS);
  for (const room of rooms) if (room.roomId) matchMaker.presence.publish(LOBBY_CHANNEL, `${room.roomId},1`);
}
