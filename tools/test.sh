#!/usr/bin/env bash
# Sets up the machine, builds the debug preset and runs the whole test suite.
# Usage: tools/test.sh [preset [ctest arguments...]]   (debug by default; "sanitize" for
# ASan/UBSan; e.g. tools/test.sh debug -R Frame runs the tests whose names match)
# KW_JOBS sets the build and test parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash tools/setup.sh
jobs="${KW_JOBS:-$(nproc)}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs" "${@:2}"
