#!/usr/bin/env bash
# Times the rebuild of the game after one of its source files has changed, with the compiler really run rather than
# its cache asked. Run it on a build that is up to date.
# usage: tools/bench/time_rebuild.sh [JOBS] [FILE]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

jobs=${1:-8}
file=${2:-src/game/player/vorrel_manager.cpp}
budget=15
[[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
cmake --build --preset release --target vorrel >/dev/null

touch "$file"
start=$(date +%s.%N)
CCACHE_DISABLE=1 cmake --build --preset release --target vorrel -j "$jobs" >/dev/null
awk -v start="$start" -v end="$(date +%s.%N)" -v budget="$budget" -v jobs="$jobs" 'BEGIN {
    seconds = end - start
    printf "%-48s %9.2f s    budget %8.1f  %s\n", "rebuild after touching one game source, " jobs " jobs", seconds, budget,
        seconds <= budget ? "ok" : "OVER"
}'
