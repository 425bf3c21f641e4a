#!/usr/bin/env bash
# Kills the game N times (default 10000) at random moments while it saves, and as many times while its saves
# go through the writer thread, and checks after each kill that the store reopens readable and holds exactly
# one whole save. Builds the debug tree first if needed.
#   scripts/crash-saves.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-10000}"
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/crash-saves.sh [N]   (N: a positive number of kills)" >&2
    exit 2
fi
if [ ! -x build/debug/tests/tests_persistence ]; then
    cmake --preset debug >/dev/null
    cmake --build build/debug -j "$(nproc)" --target tests_persistence
fi
start=$(date +%s)
DUELRUN_CRASH_ROUNDS="$rounds" build/debug/tests/tests_persistence \
    --gtest_filter='CrashTest.*' --gtest_brief=1
echo "crash-saves: $rounds kills saving at once and $rounds through the writer thread, every store readable and whole ($(( $(date +%s) - start )) s)"
