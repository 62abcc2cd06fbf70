#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, as root.
# Skips apt-get entirely when everything is already there. Extra package names
# given as arguments are installed too (scripts/sanitize.sh adds clang's).
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev qt6-qpa-plugins libqt6test6
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
