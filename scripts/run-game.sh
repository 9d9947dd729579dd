#!/usr/bin/env bash
# Starts the game: a window when there is a display, else a headless autoplay match that
# prints its summary line.
set -euo pipefail
bin="$1"; shift
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: running one headless autoplay match." >&2
exec "$bin" --headless --autoplay "$@"
