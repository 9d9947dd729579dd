#!/usr/bin/env bash
# Seeded headless autoplay matches on every map, then a check that every bot moves and none
# keeps failing to find paths.
#
#   scripts/bot-check.sh [-n MATCHES] [-p PARALLEL] [-b BINARY] [-k DIR] [MAP...]
#
# For each map (default: every map file) it plays runs of 10 matches with seeds 1, 2, ...
# until MATCHES (default 50) matches have ended. From the match logs' "spawn" and
# "bot_moves" lines it counts, per map, the bots, the bots that lived a second or more and
# swam less than half a unit while the match played ("still"), the most path failures of one bot, and the bots with
# more than 3; from the runs' logs the "WRONG POSITION" lines by fish name. Exits non-zero
# when a map has a still bot or a bot with more than 3 path failures. -k keeps the runs'
# match logs and logs in DIR.
set -euo pipefail

target=50
parallel=3
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/build/app/skewersea"
keep=""
while getopts "n:p:b:k:" opt; do
  case "$opt" in
    n) target="$OPTARG" ;;
    p) parallel="$OPTARG" ;;
    b) binary="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    *) echo "usage: $0 [-n MATCHES] [-p PARALLEL] [-b BINARY] [-k DIR] [MAP...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ -x "$binary" ] || { echo "$0: no game at $binary (make build first)" >&2; exit 2; }
command -v node >/dev/null || { echo "$0: needs node" >&2; exit 2; }
maps=("$@")
if [ ${#maps[@]} -eq 0 ]; then
  for f in "$root"/assets/maps/*.json; do maps+=("$(basename "$f" .json)"); done
fi

if [ -n "$keep" ]; then
  work="$keep"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

# Runs of 10 matches, seed after seed, until the map has `target` ended matches (at most
# `target` runs: a run that stalls ends early).
play_map() {
  local map="$1" ended=0 seed=1 runs="$target"
  while [ "$ended" -lt "$target" ] && [ "$seed" -le "$runs" ]; do
    local left=$((target - ended))
    local n=$((left < 10 ? left : 10))
    "$binary" --headless --autoplay --seed "$seed" --matches "$n" --map "$map" \
      --data-dir "$work/$map.$seed.data" --match-log "$work/$map.$seed.jsonl" \
      >"$work/$map.$seed.out" 2>"$work/$map.$seed.err" || true
    ended=$((ended + $(grep -c '"ev":"end"' "$work/$map.$seed.jsonl" 2>/dev/null || true)))
    rm -rf "$work/$map.$seed.data"
    seed=$((seed + 1))
  done
}
export -f play_map
export binary work target
printf '%s\n' "${maps[@]}" | xargs -P "$parallel" -I{} bash -c 'play_map "$@"' _ {}

node - "$work" "$target" "${maps[@]}" <<'EOF'
const fs = require("fs");
const path = require("path");
const [work, target, ...maps] = process.argv.slice(2);
let failed = false;
console.log("map          matches  bots  still  most-failures  bots>3  WRONG-POSITION lines (top names)");
for (const map of maps) {
  const files = fs.readdirSync(work).filter((f) => f.startsWith(map + ".") && f.endsWith(".jsonl")).sort();
  let matches = 0, bots = 0, still = 0, most = 0, over = 0;
  const stillList = [];
  for (const f of files) {
    const lines = fs.readFileSync(path.join(work, f), "utf8").split("\n").filter(Boolean).map((l) => JSON.parse(l));
    // A match's clock restarts at its start: the lines of one match run until t falls.
    let match = [], last = -1;
    const segments = [];
    for (const l of lines) {
      if (l.t < last && match.length) {
        segments.push(match);
        match = [];
      }
      match.push(l);
      last = l.t;
    }
    if (match.length) segments.push(match);
    for (const seg of segments) {
      if (!seg.some((l) => l.ev === "end")) continue;
      if (matches >= Number(target)) break;
      matches++;
      // Fish move only while the match plays: a bot's time counts from its spawn to its
      // bot_moves line, within the Playing stretches of the match.
      const spawned = new Map();
      const playing = [];
      let since = null;
      for (const l of seg) {
        if (l.ev === "spawn" && l.id !== "0") spawned.set(l.id, l.t);
        if (l.ev === "state") {
          if (l.state === "Playing" && since === null) since = l.t;
          else if (l.state !== "Playing" && since !== null) {
            playing.push([since, l.t]);
            since = null;
          }
        }
      }
      if (since !== null) playing.push([since, Infinity]);
      const playedBetween = (a, b) =>
        playing.reduce((sum, [s, e]) => sum + Math.max(0, Math.min(b, e) - Math.max(a, s)), 0);
      for (const l of seg) {
        if (l.ev !== "bot_moves") continue;
        bots++;
        const lived = playedBetween(spawned.has(l.id) ? spawned.get(l.id) : l.t, l.t);
        if (lived >= 1 && l.moved < 0.5) {
          still++;
          stillList.push(`${f} bot ${l.id} played ${lived.toFixed(1)} s, swam ${l.moved}`);
        }
        most = Math.max(most, l.path_failures);
        if (l.path_failures > 3) over++;
      }
    }
  }
  const names = new Map();
  for (const f of fs.readdirSync(work).filter((f) => f.startsWith(map + ".") && f.endsWith(".err"))) {
    for (const line of fs.readFileSync(path.join(work, f), "utf8").split("\n")) {
      const m = line.match(/----> WRONG POSITION(?: 2)?: (.*)$/);
      if (m) names.set(m[1], (names.get(m[1]) || 0) + 1);
    }
  }
  const wrong = [...names.values()].reduce((a, b) => a + b, 0);
  const top = [...names.entries()].sort((a, b) => b[1] - a[1]).slice(0, 3).map(([n, c]) => `${n} ${c}`).join(", ");
  console.log(`${map.padEnd(12)} ${String(matches).padStart(7)} ${String(bots).padStart(5)} ${String(still).padStart(6)} ` +
              `${String(most).padStart(14)} ${String(over).padStart(7)}  ${wrong}${top ? " (" + top + ")" : ""}`);
  for (const s of stillList.slice(0, 5)) console.log("    still: " + s);
  if (still > 0 || over > 0) failed = true;
  if (matches < Number(target)) console.log(`    only ${matches} of ${target} matches ended (runs stalled)`);
}
process.exit(failed ? 1 : 0);
EOF
