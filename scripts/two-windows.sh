#!/usr/bin/env bash
# Two game windows on one display play a room match against each other and the bots, on a
# room service started on loopback for the run. Each window's player is the autoplay brain
# (pass --by-hand to click through the menus and steer yourself: the two windows then open
# on the home screen and you meet by typing the same room code in both). Without a display
# the windows open on a virtual X server. Each window saves a screenshot 10 s into the match,
# OUT/one.png and OUT/two.png.
#
#   scripts/two-windows.sh [--by-hand] [BINARY] [OUT]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
by_hand=""
if [ "${1:-}" = "--by-hand" ]; then by_hand=1; shift; fi
bin="${1:-$root/build/app/skewersea}"
out="${2:-$root/build/two-windows}"
code="${ROOM_CODE:-535353}"
mkdir -p "$out"

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  display=":$(( 90 + RANDOM % 400 ))"
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  pids+=("$!")
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export DISPLAY="$display"
fi

port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
PORT="$port" HOST=127.0.0.1 node "$root/server/src/index.js" >"$out/service.log" 2>&1 &
pids+=("$!")
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
service="ws://127.0.0.1:$port"

if [ -n "$by_hand" ]; then
  for who in one two; do
    "$bin" --room-service "$service" --data-dir "$out/$who" >"$out/$who.out" 2>&1 &
    pids+=("$!")
  done
  echo "Two windows are open on $DISPLAY, service $service; close both to end." >&2
  wait "${pids[@]:${#pids[@]}-2}" || true
  exit 0
fi

run() {
  local who="$1"
  "$bin" --autoplay --room "$code" --players 2 --room-play --room-service "$service" --seed 7 \
    --data-dir "$out/$who" --screenshot "$out/$who.png" >"$out/$who.out" 2>&1
}
run one & one=$!
# The first window creates the room and hosts it; the second joins it.
for _ in $(seq 600); do grep -q "joining or creating room" "$out/one.out" 2>/dev/null && break; sleep 0.1; done
sleep 1
run two & two=$!
rc=0
wait "$one" || rc=1
wait "$two" || rc=1
for who in one two; do
  echo "== $who: $(grep -E 'room match launched|room match ended|room road' "$out/$who.out" | tr '\n' ' ')"
done
for who in one two; do
  if [ -f "$out/$who.png" ]; then echo "screenshot: $out/$who.png"; else rc=1; fi
done
exit "$rc"
