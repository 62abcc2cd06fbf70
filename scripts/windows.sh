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
# it). One persistent wineserver for the whole run, with the prefix's
# services started now with their output away from ctest's pipes: started by
# the first test, they would hold its output open and ctest would wait on it
# until they ended. The server and everything in the prefix end with the run.
export WINEPREFIX="$PWD/$build/wine" WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true  # one left by an interrupted run of this script
wineserver -p

# The scenario runner's windows need an X server: one of the run's own, on
# the first free display from :150 (the desktop tests start their own).
n=150
while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, as on any desktop: without one Wine waits on every
# window it shows or hides for a state change that never comes.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'wineserver -k 2>/dev/null || true; kill $wm $xvfb 2>/dev/null || true' EXIT
wineboot -i >/dev/null 2>&1  # makes the prefix, or brings it up to date
# Without the 32-bit half wineboot leaves the Fonts folder empty: Wine's own
# fonts go there.
shopt -s nullglob
fontes=(/usr/share/wine/fonts/*)
if ((${#fontes[@]})); then
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp -u "${fontes[@]}" "$WINEPREFIX/drive_c/windows/Fonts/"
fi

# A test that fails is run once more: now and then, on a loaded machine, Wine
# fails to start a program at all (no output, exit at once). A real failure
# fails both times.
ctest --test-dir "$build" -j2 --output-on-failure --no-tests=error --timeout 300 --repeat until-pass:2
