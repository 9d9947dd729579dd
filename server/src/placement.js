// Where a new room is created when several processes share Redis. The library picks the
// process with the fewest rooms, but a process publishes its room count at most once a
// second, so a burst of creations sent through one process all lands on whichever process
// looked emptiest at the start of the burst. Here the rooms this process placed elsewhere
// since that process last published its count are added to that count.
import { matchMaker } from "@colyseus/core";

// processId -> { seen: the count that process last published, extra: rooms placed there since }
const placedSince = new Map();

export async function selectProcessIdToCreateRoom() {
  const all = await matchMaker.stats.fetchAll();
  let best;
  for (const p of all) {
    const mark = placedSince.get(p.processId);
    if (mark && mark.seen !== p.roomCount) placedSince.delete(p.processId);  // it has published since
    const count = p.roomCount + (placedSince.get(p.processId)?.extra ?? 0);
    if (!best || count < best.count) best = { processId: p.processId, count, seen: p.roomCount };
  }
  if (!best) return matchMaker.processId;
  if (best.processId !== matchMaker.processId) {
    const mark = placedSince.get(best.processId) ?? { seen: best.seen, extra: 0 };
    mark.extra += 1;
    placedSince.set(best.processId, mark);
  }
  return best.processId;
}
