#!/usr/bin/env bash
# Two builds of the game against each other: the same seeded headless autoplay road from fresh
# data folders, with pictures. The match logs, the summary lines and every picture must be the
# same bytes; prints what differs and fails on any difference.
#   scripts/compare-runs.sh OLD_BINARY NEW_BINARY [seed] [matches]
set -euo pipefail
old="$1"
new="$2"
seed="${3:-1}"
matches="${4:-120}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for side in old new; do
  app="${!side}"
  "$app" --headless --autoplay --seed "$seed" --matches "$matches" --data-dir "$work/$side/data" \
    --match-log "$work/$side.log" --shots "$work/$side/shots" >"$work/$side.out" 2>"$work/$side.err" &
done
status=0
wait -n || status=1
wait -n || status=1
[ $status = 0 ] || { echo "a run failed: $(grep -h 'skewersea:' "$work"/*.err | tail -2)"; exit 1; }

differ=0
cmp -s "$work/old.log" "$work/new.log" || { echo "match logs differ"; differ=1; }
# The picture lines name the run's own folder.
if ! diff <(grep -v '^picture ' "$work/old.out") <(grep -v '^picture ' "$work/new.out") >/dev/null; then
  echo "summary lines differ"
  differ=1
fi
pictures=0
for f in "$work"/old/shots/*.png; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  pictures=$((pictures + 1))
  cmp -s "$f" "$work/new/shots/$name" || { echo "picture $name differs"; differ=1; }
done
for f in "$work"/new/shots/*.png; do
  [ -e "$f" ] || continue
  [ -e "$work/old/shots/$(basename "$f")" ] || { echo "picture $(basename "$f") only in the new run"; differ=1; }
done
echo "$(grep -c '^match' "$work/old.out") matches, $(wc -l <"$work/old.log") log lines, $pictures pictures compared (seed $seed)"
[ $differ = 0 ] && echo "the same bytes"
exit $differ
