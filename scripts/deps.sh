#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, as root.
# Skips apt-get entirely when everything is already there. Extra package names
# given as arguments are installed too (scripts/sanitize.sh adds clang's).
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev qt6-qpa-plugins libqt6test6 libxcb1-dev
  # Qt's own texts (a field's context menu) in the user's language; msgfmt
  # and msgcmp for the program's own catalogues.
  qt6-translations-l10n gettext
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-liberation
  # The desktop tests: a real X server, a window manager, X input and grabs,
  # Python to measure the grabs (ImageMagick reads them), a desktop theme
  # that sets its own font, and the users' own locales.
  xvfb openbox xdotool x11-utils xclip imagemagick python3 qt6ct locales
  # What a screen reader reads, on the desktop's accessibility bus: a
  # session bus, the bus and its registry, and AT-SPI for Python.
  dbus at-spi2-core python3-pyatspi
  # The package checks.
  dpkg-dev file lintian desktop-file-utils appstream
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

# The locales the suite runs in besides C: Brazilian Portuguese (the program's
# own language), German (comma separator too), Egyptian Arabic (a decimal
# separator that is neither "," nor "."), and English and Spanish (the
# languages the program has catalogues for).
for loc in pt_BR de_DE ar_EG en_US es_ES; do
  if ! locale -a 2>/dev/null | grep -qx "$loc.utf8"; then
    localedef -i "$loc" -c -f UTF-8 "$loc.UTF-8"
  fi
done
