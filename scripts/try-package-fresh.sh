#!/usr/bin/env bash
# A proof by hand, not part of the test suite: on a fresh Debian 12 the package
# installs with apt-get together with everything it needs at run time, the
# program shows its main window on an X server and `man vatrel` shows its page.
# Run it as root in a throwaway system:
#
#   ../shared/ci/fresh-debian bash scripts/try-package-fresh.sh
#
# It builds the package with scripts/package.sh, then purges every package that
# the build installed, so that the system is the fresh one again. Then, twice:
# `apt-get install --no-install-recommends ./build-pkg/vatrel_*.deb` (the
# package's own dependencies must be enough) and plain `apt-get install` (what
# a user gets), each followed by the window and manual page checks and a purge
# back to the fresh system. Exits 0 when every step holds.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive
# The fresh system has no locale but C; this one shows accents.
export LC_ALL=C.UTF-8 MANWIDTH=80
# What the steps write, in a folder of this run's own.
tmp=$(mktemp -d)
source scripts/sessao-x.sh

instalados() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }
novos() { sed -n '/^The following NEW packages will be installed:/,/^[0-9]* upgraded/p' "$1"; }

# Purges whatever is installed beyond the fresh system's packages.
volta_ao_sistema_novo() {
  instalados | comm -13 $tmp/antes.txt - >$tmp/a-remover.txt
  echo "purging $(wc -l <$tmp/a-remover.txt) packages"
  if [ -s $tmp/a-remover.txt ]; then
    xargs -a $tmp/a-remover.txt apt-get purge -y -q >$tmp/purge.log 2>&1 || { tail -30 $tmp/purge.log; exit 1; }
  fi
  apt-get autoremove --purge -y -q >>$tmp/purge.log 2>&1
  if ! instalados | cmp -s $tmp/antes.txt -; then
    echo "FAIL: the system is not the fresh one again:"
    instalados | diff $tmp/antes.txt - || true
    exit 1
  fi
  echo "back to the fresh system's $(wc -l <$tmp/antes.txt) packages"
}

# Installs the package with the apt-get options given, then checks that the
# program's window appears on Xvfb and that the manual pages are there.
prova() {
  echo "== apt-get install $* ./build-pkg/$(basename "$pacote")"
  apt-get install -y "$@" "$pacote" >$tmp/install.log 2>&1 || { cat $tmp/install.log; exit 1; }
  novos $tmp/install.log
  for p in vatrel libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
    dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' "$p"
  done
  # The program and the X11 platform plugin that Qt loads for it, before the
  # X server's own packages are there.
  for binario in /usr/bin/vatrel /usr/lib/*/qt6/plugins/platforms/libqxcb.so; do
    if ldd "$binario" | grep 'not found'; then
      echo "FAIL: libraries missing for $binario"
      exit 1
    fi
  done

  echo "-- an X server, a window manager and the manual page reader (what they add besides)"
  apt-get install -y --no-install-recommends xvfb openbox xdotool x11-utils man-db >"$tmp/x.log" 2>&1 ||
    { tail -30 "$tmp/x.log"; exit 1; }
  novos "$tmp/x.log"

  echo "-- vatrel on Xvfb"
  sessao_x_inicia "$tmp" 1024 768 || exit 1
  vatrel >"$tmp/vatrel.log" 2>&1 &
  programa=$!
  janela=
  for _ in $(seq 100); do
    janela=$(xdotool search --onlyvisible --name VATREL 2>/dev/null | head -1) && [ -n "$janela" ] && break
    sleep 0.2
  done
  if [ -z "$janela" ]; then
    echo "FAIL: no window named VATREL appeared"
    cat "$tmp/vatrel.log"
    exit 1
  fi
  xwininfo -id "$janela" | grep -E 'xwininfo|Width|Height|Map State'
  if ! kill -0 "$programa"; then
    echo "FAIL: vatrel ended"
    cat $tmp/vatrel.log
    exit 1
  fi
  echo "vatrel is running; what it printed:"
  cat $tmp/vatrel.log
  kill "$programa"
  wait "$programa" 2>/dev/null || true
  programa=
  sessao_x_encerra

  echo "-- man vatrel"
  man -P cat vatrel >$tmp/man.txt
  head -7 $tmp/man.txt
  grep -q 'vatrel - transmitter, cable and antenna calculator' $tmp/man.txt
  echo "-- man -L pt_BR vatrel"
  man -L pt_BR -P cat vatrel >$tmp/man-pt.txt
  head -7 $tmp/man-pt.txt
  grep -q 'vatrel - calculadora transmissor, cabo e antena' $tmp/man-pt.txt
}

programa=
trap 'kill $programa 2>/dev/null || true; sessao_x_encerra; rm -rf "$tmp"' EXIT

echo "== the fresh system"
instalados >$tmp/antes.txt
echo "$(wc -l <$tmp/antes.txt) packages"

echo "== scripts/package.sh"
bash scripts/package.sh >$tmp/package.log 2>&1 || { tail -50 $tmp/package.log; exit 1; }
pacote=$(ls "$PWD"/build-pkg/vatrel_*.deb)
ls -l "$pacote"
dpkg-deb -f "$pacote" Depends

echo "== purge what the build installed"
volta_ao_sistema_novo

prova --no-install-recommends
echo "== purge"
volta_ao_sistema_novo
prova

echo "== the package installed, the program started, the pages are there"
