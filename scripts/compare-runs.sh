#!/usr/bin/env bash
# Two builds of the game play the same seeded headless runs and must leave the same bytes:
# match logs, --shots pictures and the saved records (the record's wall-clock values, the
# device id and the unseeded daily shop draw masked). Three seeds, every catalogue map, one
# long run with pictures. Prints one line per difference; fails when there is any.
#   scripts/compare-runs.sh path/to/old/skewersea path/to/new/skewersea
set -euo pipefail
old="$1"
new="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

record() {  # settings.db -> one line per record field
    [ -f "$1" ] || { echo "no saved record"; return; }
    python3 - "$1" <<'EOF'
import json, re, sqlite3, sys
clock = re.compile(r'\d{4}-\d\d-\d\d[T ]\d\d:\d\d:\d\d(\.\d+)?Z?|\d\d/\d\d/\d{4} \d\d:\d\d:\d\d')
masked = {'engine.device_id', 'USER_DATA_PREF.UID', 'USER_DATA_PREF.DailyShopPackageIdStr',
          'USER_DATA_PREF.timestampHighestEndless'}
def walk(path, v):
    if isinstance(v, dict):
        for k, x in v.items(): yield from walk(path + '.' + k, x)
    elif isinstance(v, list):
        for i, x in enumerate(v): yield from walk('%s[%d]' % (path, i), x)
    else:
        yield path, v
db = sqlite3.connect(sys.argv[1])
for kind, key, value in db.execute('select kind, key, value from settings order by key'):
    try:
        doc = json.loads(value) if isinstance(value, str) and value[:1] in '{[' else None
    except ValueError:
        doc = None
    for path, v in (walk(key, doc) if doc is not None else [(key, value)]):
        print(kind, path, '=', 'MASKED' if path in masked else clock.sub('DATE', str(v)))
EOF
}

play() {  # binary, out folder
    local bin="$1" out="$2" pids=()
    mkdir -p "$out"
    one() {
        local name="$1"
        shift
        "$bin" --headless --autoplay --data-dir "$out/$name.data" --match-log "$out/$name.log" "$@" >/dev/null 2>&1 ||
            echo "exit $?" >"$out/$name.exit"
        record "$out/$name.data/settings.db" >"$out/$name.record"
    }
    for seed in 1 7 42; do one "seed$seed" --matches 12 --seed "$seed" & pids+=($!); done
    for map in $(cd "$(dirname "$0")/../assets/maps" && ls *.json | sed 's/\.json$//' | grep -v onlinearena); do
        one "map_$map" --matches 4 --seed 5 --map "$map" & pids+=($!)
        if [ "${#pids[@]}" -ge 3 ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
    done
    wait
    one shots --matches 40 --seed 9 --shots "$out/shots"
}

play "$old" "$work/old"
play "$new" "$work/new"
status=0
for f in $(cd "$work/old" && find . -maxdepth 2 -type f \( -name '*.log' -o -name '*.record' -o -name '*.exit' -o -name '*.png' \) | sort); do
    cmp -s "$work/old/$f" "$work/new/$f" || { echo "differs: $f"; status=1; }
done
for f in $(cd "$work/new" && find . -maxdepth 2 -type f \( -name '*.exit' -o -name '*.png' \) | sort); do
    [ -e "$work/old/$f" ] || { echo "only in the new run: $f"; status=1; }
done
[ "$status" = 0 ] && echo "same bytes: $(cd "$work/old" && ls *.log | wc -l) match logs, $(ls "$work/old/shots"/*.png | wc -l) pictures, the saved records"
exit "$status"
