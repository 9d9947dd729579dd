#!/usr/bin/env bash
# Starts the game: a window when there is a display, else a headless autoplay match that
# prints its summary line. When nothing answers on the room service's port, a service is
# started on loopback for the run and stopped when the game exits.
set -euo pipefail
bin="$1"; shift
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${ROOM_SERVICE_PORT:-2567}"

answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

service_pid=""
stop_service() {
  if [ -n "$service_pid" ] && kill -0 "$service_pid" 2>/dev/null; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
}
if ! answers && command -v node >/dev/null && [ -d "$root/server/node_modules" ]; then
  log="${TMPDIR:-/tmp}/skewersea-room-service.log"
  PORT="$port" HOST=127.0.0.1 node "$root/server/src/index.js" >"$log" 2>&1 &
  service_pid=$!
  trap stop_service EXIT
  for _ in $(seq 50); do answers && break; sleep 0.1; done
  answers && echo "Room service started on 127.0.0.1:$port (log: $log)" >&2 \
          || echo "Room service did not start (log: $log); online play is unavailable." >&2
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$bin" "$@"
else
  echo "No display found: running one headless autoplay match." >&2
  "$bin" --headless --autoplay "$@"
fi
