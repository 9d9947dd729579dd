#!/usr/bin/env bash
# Builds the fuzz programs (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# in their own build folder and runs each for FUZZ_SECONDS. Fails when any program finds a
# crash, a hang (an input that runs longer than FUZZ_TIMEOUT seconds) or runs out of memory;
# the input that did it is kept under <build>/artifacts/<program>/.
#
#   FUZZ_SECONDS  seconds per program (60)
#   FUZZ_JOBS     programs run at once (all)
#   FUZZ_TARGETS  programs to run, e.g. "fuzz_map fuzz_template" (all)
#   FUZZ_BUILD    build folder (build-fuzz)
#
# Replay one input: <build>/fuzz/fuzz_map <file>; SKEWERSEA_FUZZ_LOG=1 shows the game's log.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${FUZZ_BUILD:-build-fuzz}
SECS=${FUZZ_SECONDS:-60}
TIMEOUT=${FUZZ_TIMEOUT:-10}
RSS_MB=${FUZZ_RSS_MB:-2048}

if [ ! -f "$BUILD/build.ninja" ]; then
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DSKEWERSEA_FUZZ=ON -DSKEWERSEA_TESTS=OFF \
    -DSKEWERSEA_BENCH=OFF "${launcher[@]}"
fi
cmake --build "$BUILD" --target fuzz_all -j "${JOBS:-$(nproc)}"

all=()
for bin in "$BUILD"/fuzz/fuzz_*; do
  [ -x "$bin" ] && all+=("$(basename "$bin")")
done
read -r -a targets <<<"${FUZZ_TARGETS:-${all[*]}}"
jobs=${FUZZ_JOBS:-${#targets[@]}}

# Longest input per program: enough for the largest shipped file of its kind.
max_len() {
  case "$1" in
    fuzz_sdk_answer | fuzz_sheet) echo 8192 ;;
    fuzz_catalogue | fuzz_stored_overrides | fuzz_template) echo 131072 ;;
    *) echo 65536 ;;
  esac
}

# JSON tokens for the programs whose input is JSON.
dict_for() {
  case "$1" in
    fuzz_sheet) ;;
    *) echo "-dict=fuzz/json.dict" ;;
  esac
}

run_one() {
  local t=$1 bin="$BUILD/fuzz/$1"
  local seeds="$BUILD/seeds/$t" corpus="$BUILD/corpus/$t" art="$BUILD/artifacts/$t/" log="$BUILD/logs/$t.log"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$art" "$(dirname "$log")"
  SKEWERSEA_FUZZ_WRITE_SEEDS="$seeds" "$bin"
  if "$bin" -max_total_time="$SECS" -timeout="$TIMEOUT" \
    -rss_limit_mb="$RSS_MB" -max_len="$(max_len "$t")" -artifact_prefix="$art" -print_final_stats=1 $(dict_for "$t") \
    "$corpus" "$seeds" >"$log" 2>&1; then
    echo "$t: ok, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${SECS} s"
  else
    echo "$t: FAILED (log $log)"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|ALARM|artifact_prefix|Test unit written)' "$log" | head -8 | sed 's/^/  /'
    return 1
  fi
}
export -f run_one max_len dict_for
export BUILD SECS TIMEOUT RSS_MB

echo "fuzzing ${#targets[@]} programs for ${SECS} s each, ${jobs} at once"
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} || status=1
exit $status
