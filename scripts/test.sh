#!/usr/bin/env bash
# Builds pelx with its tests and runs them headless.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
# A test that fails runs once more, and its first output stays in the log: a
# program that crashed once at exit on a loaded machine, after every case had
# passed, and could not be made to crash again, is not to hide a fault that
# repeats.
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)" \
    --repeat until-pass:2
