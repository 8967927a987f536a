#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder (build-fuzz, or
# $SELVANE_FUZZ_BUILD) and runs each for the given number of seconds, several at once.
#   tools/fuzz.sh [seconds] [parallel] [target...]
#     seconds   time for each target (default 600)
#     parallel  targets running at once (default 3)
#     target    names from fuzz/CMakeLists.txt (default: all)
# Each target starts from its corpus fuzz/corpus/<target> and its hostile files fuzz/hostile/<target>,
# keeps what it learns in build-fuzz/corpus/<target>, and writes any crash, time-out or out-of-memory
# input to build-fuzz/findings/<date-time>/<target>/; its log is build-fuzz/logs/<target>.log. The exit status is 1
# when any target found something. Add each finding, once mended, to fuzz/corpus/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
parallel=${2:-3}
shift $(( $# > 2 ? 2 : $# ))
build=${SELVANE_FUZZ_BUILD:-"$root/build-fuzz"}
stamp=$(date +%Y%m%d-%H%M%S)

# clang and its libFuzzer runtime come from Debian's packages.
"$root/tools/install-missing.sh" clang libclang-rt-14-dev

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(sed -n 's/^set(fuzz_targets \(.*\))$/\1/p' "$root/fuzz/CMakeLists.txt"))
fi

export CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DSELVANE_FUZZ=ON -DSELVANE_TESTS=OFF >/dev/null
cmake --build "$build" -j "$parallel" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
  local name=$1
  local corpus="$build/corpus/$name" findings="$build/findings/$stamp/$name"
  local seeds=("$root/fuzz/corpus/$name")
  [ -d "$root/fuzz/hostile/$name" ] && seeds+=("$root/fuzz/hostile/$name")
  mkdir -p "$corpus" "$findings"
  # -fork keeps fuzzing past a finding, so one run shows every fault found in the time given.
  "$build/fuzz/fuzz_$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 \
    -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$build/logs/$name.log" 2>&1 || true
  echo "$name: ${seconds}s, $(find "$findings" -type f | wc -l) finding(s)"
}

for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
    wait -n || true
  done
  run "$name" &
done
wait
found=0
for name in "${targets[@]}"; do
  found=$(( found + $(find "$build/findings/$stamp/$name" -type f | wc -l) ))
done
[ "$found" -eq 0 ]
