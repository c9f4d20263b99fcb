#!/usr/bin/env bash
# Sets up the machine, builds the game and runs it: in a window where there is a display,
# otherwise headless with the bot playing. Extra arguments go to kerbwatch.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release >/dev/null
# KW_JOBS sets the build parallelism (default: every core), as for tools/test.sh.
cmake --build --preset release -j "${KW_JOBS:-$(nproc)}" --target kerbwatch
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/kerbwatch "$@"
else
  exec build/release/kerbwatch --headless --bot "$@"
fi
