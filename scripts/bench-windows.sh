#!/usr/bin/env bash
# The Windows program's benchmarks under Wine: installs what is missing,
# cross-builds vatrel.exe, the minimal Win32 program and the keystroke
# benchmark (Release, in build-windows-bench), builds the Linux program that
# times start-ups under Wine, and runs both measurements on an X server of
# their own with a window manager, as a desktop has.
# Extra arguments go to partida_wine: [runs [program.exe minimal.exe]].
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine

build=build-windows-bench
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVATREL_CORE_ONLY=OFF -DVATREL_BUILD_TESTS=OFF -DVATREL_BENCH=ON
cmake --build "$build" -j2 --target vatrel minimo_win32 bench_tecla_win32
# A Linux program: it starts the Windows ones through wine and waits on them.
g++ -std=c++20 -O2 -Wall -Wextra -o "$build/partida_wine" bench/windows/partida_wine.cpp

# The build's own Wine prefix, on an X server of the run's own from :400.
source scripts/wine-sessao.sh "$build" 400

status=0
echo
echo "== Windows (under Wine): start-up and peak memory, vatrel.exe against a minimal Win32 program =="
echo "   ($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before the run)"
# partida_wine finds the two programs in its own build folder.
"./$build/partida_wine" "$@" || status=1
echo
echo "== Windows (under Wine): one keystroke in the frequency field of the real main window =="
wine "$build/bench/bench_tecla_win32.exe" || status=1
exit "$status"
