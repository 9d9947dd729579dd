#!/usr/bin/env bash
# The whole road headless: from fresh data folders, autoplay walks the ladder to every
# mini-game and map (twice with one seed, the same bytes), 100 matches for five seeds and 25
# matches on every catalogue map. Several minutes; prints one line per run, fails on the first
# run that does not finish or misses a mini-game or a map.
#   scripts/road-check.sh [path/to/skewersea]
set -euo pipefail
app="${1:-build/app/skewersea}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # name, args...
    local name="$1"
    shift
    rm -rf "$work/$name"
    if ! "$app" --headless --autoplay --data-dir "$work/$name" "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "FAIL $name: exit $? ($(grep 'skewersea:' "$work/$name.err" | tail -1))"
        exit 1
    fi
    echo "ok   $name: $(grep -c '^match' "$work/$name.out") matches, $(grep -c '^minigame' "$work/$name.out") mini-games"
}

run road1 --seed 1 --matches 120 --match-log "$work/road1.log"
run road2 --seed 1 --matches 120 --match-log "$work/road2.log"
cmp "$work/road1.out" "$work/road2.out" && cmp "$work/road1.log" "$work/road2.log" ||
    { echo "FAIL: two runs with one seed wrote different bytes"; exit 1; }
for id in Minigame1_1 Minigame2_1 Minigame3_1 Minigame4_1 Minigame5_1 Minigame8_1; do
    grep -q "^minigame .*: id $id " "$work/road1.out" || { echo "FAIL: the road never played $id"; exit 1; }
done
for map in atlantic skillreef goldlagoon endless dreamtowers ruins relic onlinearena xmas; do
    grep -q "^match .* map $map " "$work/road1.out" || { echo "FAIL: the road never played the map $map"; exit 1; }
done
echo "ok   the road plays the six mini-games and every map of the ladder; one seed, one set of bytes"

for seed in 1 2 3 4 5; do run "seed$seed" --seed "$seed" --matches 100; done
for map in atlantic endless xmas relic midautumn skillreef goldlagoon dreamtowers ruins onlinearena; do
    run "map_$map" --seed 1 --matches 25 --map "$map"
done
echo "road check passed"
