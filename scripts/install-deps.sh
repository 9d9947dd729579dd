#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need.
# Then the room service's npm packages (server/). Does nothing when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev librecast-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3
  libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
  libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libwebsocketpp-dev libasio-dev
  nodejs redis-server
  fonts-dejavu-core fonts-noto-cjk
  xvfb xauth
  clang libclang-rt-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# npm ships inside some Node.js builds; Debian's own package is wanted only when it is absent.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The room service's npm packages, from its lock file, when missing or older than the lock.
server="$(cd "$(dirname "$0")/.." && pwd)/server"
if [ -f "$server/package-lock.json" ]; then
  stamp="$server/node_modules/.package-lock.json"
  if [ ! -f "$stamp" ] || [ "$server/package-lock.json" -nt "$stamp" ]; then
    echo "Installing the room service's packages (npm ci)"
    (cd "$server" && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi
