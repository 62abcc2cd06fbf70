#!/usr/bin/env bash
# Installs what is missing, builds a Release of the program without the tests
# and makes its Debian package: build-pkg/vatrel_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh dpkg-dev file
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DVATREL_BUILD_TESTS=OFF
cmake --build build-pkg -j"$(nproc)"
(cd build-pkg && cpack -G DEB)
ls -l build-pkg/vatrel_*.deb
