#!/usr/bin/env bash
# Builds the release preset and runs every benchmark, each printing its figures beside the goal.
# The window benchmarks (render, launch) run under Xvfb; the render one twice, with one
# software-render thread (LP_NUM_THREADS=1) and with all. Timings on a shared machine are noisy:
# run it on a quiet one for the figures that go in the README.
# Usage: tools/bench.sh [name...]   (e.g. tools/bench.sh patrol_frame bot_playthrough)
# KW_JOBS sets the build parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs="${KW_JOBS:-$(nproc)}"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(engine_frame physics patrol_frame mode_frames bot_playthrough render launch)
window() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
for name in "${names[@]}"; do
  bin="build/release/bench_$name"
  [ -x "$bin" ] || { echo "no benchmark $bin (is google-benchmark installed?)" >&2; exit 1; }
  case "$name" in
    render)
      LP_NUM_THREADS=1 window "$bin"
      window "$bin" ;;
    launch) window "$bin" ;;
    *) "$bin" ;;
  esac
done
