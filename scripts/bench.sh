#!/usr/bin/env bash
# Builds the benchmark and runs it; the arguments are register sizes (assets).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target pelx-bench
exec build/bench/pelx-bench "$@"
