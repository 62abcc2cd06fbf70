#!/usr/bin/env bash
# Installs what is missing, cross-builds a Release of the Windows program
# without the tests (MinGW-w64, static, stripped) and makes, in
# build-windows-pkg/:
#   vatrel-<version>-setup.exe  the installer (NSIS), for all users or one;
#   vatrel-<version>-win64.zip  the program file and its licence, to unpack
#                               and run without installing.
# Then installs and uninstalls the installer under Wine, in a prefix of its
# own, also with the program running on an X server of its own (Xvfb, from
# display $PRIMEIRO_DISPLAY on when set), and checks what each step left
# (tests/windows/verifica_instalador.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

# Only the 64-bit half of Wine (see scripts/windows.sh); iconv, for the
# installer check, comes with the C library.
bash scripts/deps.sh nsis zip g++-mingw-w64-x86-64-posix wine wine64

build="build-windows-pkg"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DVATREL_BUILD_TESTS=OFF
cmake --build "$build" -j2 --target vatrel
versao=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

# What both packages hold: the program without its symbols, and the licence
# with Windows line ends, for any editor there.
origem=$build/pacote
rm -rf "$origem"
mkdir -p "$origem"
x86_64-w64-mingw32-strip -o "$origem/vatrel.exe" "$build/app/vatrel.exe"
sed 's/\r*$/\r/' LICENSE >"$origem/licenca.txt"

setup=$build/vatrel-$versao-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DVERSAO="$versao" -DORIGEM="$PWD/$origem" -DSAIDA="$PWD/$setup" \
  packaging/windows/vatrel.nsi

zip=$build/vatrel-$versao-win64.zip
rm -f "$zip"
(cd "$origem" && zip -q -X "../${zip##*/}" vatrel.exe licenca.txt)

bash tests/windows/verifica_instalador.sh "$setup" "$origem" "$versao"
ls -l "$setup" "$zip"
