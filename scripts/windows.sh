#!/usr/bin/env bash
# The Windows program: cross-builds it, its scenario runner and the unit
# tests with MinGW-w64 GCC as static .exe files into build-windows/ and runs
# the tests under Wine through ctest, the windows on an X server of their own.
# Installs what is missing first (Debian 12, as root, through deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Only the 64-bit half of Wine: Debian's wine32 needs the i386 architecture,
# and the programs here are 64-bit. Wine's own fonts give the windows the
# face they were drawn with, "MS Sans Serif".
bash scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine

build=build-windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVATREL_CORE_ONLY=OFF
cmake --build "$build" -j2

# The build's own Wine prefix (the toolchain file points ctest's emulator at
# it), on an X server of the run's own from :150 for the windows (the desktop
# tests start their own).
source scripts/wine-sessao.sh "$build" 150

# No test is run again when it fails: the one start failure of Wine's own
# that is retried is recognised, and reported, by cmake/wine-ctest.sh.
ctest --test-dir "$build" -j2 --output-on-failure --no-tests=error --timeout 300
