#!/usr/bin/env bash
# Builds pelx and its database tool (not the tests) and starts pelx in build/run
# on a demo register. The first run writes build/run/pelx.db and prints the demo
# accounts' generated passwords; later runs reuse that database.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build
cmake --build build -j "$(nproc)" --target rundir
if [ ! -e build/run/pelx.db ]; then
  build/tools/dbtool/pelx-dbtool --demo build/run/pelx.db
fi
cd build/run
exec ./pelx
