#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, in build-bench) and
# runs them: calcula alone, one keystroke in the real main window, and start-up
# time and peak memory against a minimal Qt Widgets program.
# Extra arguments go to bench_partida: [runs [program minimal]].
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVATREL_BENCH=ON -DVATREL_BUILD_TESTS=OFF
cmake --build build-bench -j"$(nproc)" --target bench_calcula bench_tecla bench_partida
export QT_QPA_PLATFORM=offscreen

status=0
echo
echo "== calcula alone, per option and alternative =="
./build-bench/bench/bench_calcula || status=1
echo
echo "== one keystroke in the frequency field of the real main window =="
./build-bench/bench/bench_tecla || status=1
echo
echo "== start-up and peak memory: vatrel against a minimal Qt Widgets program =="
./build-bench/bench/bench_partida "$@" || status=1
exit "$status"
