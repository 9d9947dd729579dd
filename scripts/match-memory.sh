#!/usr/bin/env bash
# Resident memory of a long headless autoplay run, read after every match.
#
#   scripts/match-memory.sh [-n MATCHES] [-s SEED] [-b BINARY] MAP...
#
# Prints one line per sample ("<map> <match> <rss KiB>") and, per map, the figures at
# match 20 and at the last match with their difference. The run's saved data goes to a
# fresh temporary folder, so it starts as a first installation.
set -euo pipefail

matches=400
seed=1
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/build/app/skewersea"
while getopts "n:s:b:" opt; do
  case "$opt" in
    n) matches="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    b) binary="$OPTARG" ;;
    *) echo "usage: $0 [-n MATCHES] [-s SEED] [-b BINARY] MAP..." >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-n MATCHES] [-s SEED] [-b BINARY] MAP..." >&2; exit 2; }
[ -x "$binary" ] || { echo "$0: no game at $binary (make build first)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
for map in "$@"; do
  fifo="$work/$map.out"
  mkfifo "$fifo"
  "$binary" --headless --autoplay --seed "$seed" --matches "$matches" --map "$map" \
    --data-dir "$work/$map.data" >"$fifo" 2>"$work/$map.err" &
  pid=$!
  first="" last="" count=0
  # The summary line of a match is printed when it ends; the process is still running then.
  while IFS= read -r line; do
    case "$line" in
      "match "*:*) ;;
      *) continue ;;
    esac
    count=$((count + 1))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] || continue
    echo "$map $count $rss"
    [ "$count" -eq 20 ] && first="$rss"
    last="$rss"
  done <"$fifo"
  rc=0
  wait "$pid" || rc=$?
  rm -f "$fifo"
  if [ "$rc" -ne 0 ]; then
    echo "$map: the run exited with $rc after $count matches (last lines of its log follow)" >&2
    tail -n 5 "$work/$map.err" >&2
    status=1
  fi
  if [ -n "$first" ] && [ -n "$last" ]; then
    echo "$map: rss at match 20 $((first / 1024)) MiB, at match $count $((last / 1024)) MiB," \
      "growth $(((last - first) / 1024)) MiB ($(((last - first) / (count > 20 ? count - 20 : 1))) KiB a match)"
  fi
done
exit "$status"
