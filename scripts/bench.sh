#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (Release, in build-bench) and
# runs them: calcula alone; one keystroke in the real main window side by side
# with a plain Qt Widgets version of it (bench/par_qt); and start-up time and
# peak memory against that plain version, with an empty Qt window as the floor;
# and the reading of a huge typed number. (A paste into the real program file,
# on an X server, is bench/colagem.sh.)
# The load average is printed before each, since a busy machine skews them all.
# Extra arguments go to bench_partida: [runs [program peer minimal]].
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVATREL_BENCH=ON -DVATREL_BUILD_TESTS=OFF
cmake --build build-bench -j"$(nproc)" --target bench_calcula bench_tecla bench_partida bench_leitura
export QT_QPA_PLATFORM=offscreen

carga() { echo "(load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors)"; }

status=0
echo
echo "== calcula alone, per option and alternative =="
carga
./build-bench/bench/bench_calcula || status=1
echo
echo "== one keystroke in the frequency field: vatrel and the plain Qt version, in turn =="
carga
./build-bench/bench/bench_tecla || status=1
echo
echo "== reading a huge typed number (parseReal, parseInteger) =="
carga
./build-bench/bench/bench_leitura || status=1
echo
echo "== start-up and peak memory: vatrel, the plain Qt version, an empty Qt window =="
carga
./build-bench/bench/bench_partida "$@" || status=1
carga
exit "$status"
