#!/usr/bin/env bash
# Installs what is missing, builds a Release of the program without the tests
# and makes its Debian package: build-pkg/vatrel_<version>_<arch>.deb.
# The compiler and linker get Debian's own hardening flags from
# dpkg-buildflags (stack protector, _FORTIFY_SOURCE, full RELRO with
# immediate binding), as a package built by Debian's tools would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh dpkg-dev file
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DVATREL_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build build-pkg -j"$(nproc)"
(cd build-pkg && cpack -G DEB)
ls -l build-pkg/vatrel_*.deb
