#!/usr/bin/env bash
# A proof by hand, not part of the test suite: on a fresh Debian 12 the package
# installs with apt-get together with everything it needs at run time, the
# program shows its main window on an X server and `man vatrel` shows its page.
# Run it as root in a throwaway system:
#
#   ../shared/ci/fresh-debian bash scripts/try-package-fresh.sh
#
# It builds the package with scripts/package.sh, then purges every package that
# the build installed, so that the system is the fresh one again before
# `apt-get install ./build-pkg/vatrel_*.deb`. Exits 0 when every step holds.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive

instalados() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" {print $2}' | sort; }

echo "== the fresh system"
instalados >/tmp/antes.txt
wc -l </tmp/antes.txt

echo "== scripts/package.sh"
bash scripts/package.sh >/tmp/package.log 2>&1 || { tail -50 /tmp/package.log; exit 1; }
pacote=$(ls "$PWD"/build-pkg/vatrel_*.deb)
ls -l "$pacote"

echo "== purge what the build installed"
instalados >/tmp/depois.txt
comm -13 /tmp/antes.txt /tmp/depois.txt >/tmp/da-construcao.txt
wc -l </tmp/da-construcao.txt
xargs -a /tmp/da-construcao.txt apt-get purge -y -q >/tmp/purge.log 2>&1 || { tail -30 /tmp/purge.log; exit 1; }
apt-get autoremove --purge -y -q >>/tmp/purge.log 2>&1
instalados >/tmp/limpo.txt
if ! cmp -s /tmp/antes.txt /tmp/limpo.txt; then
  echo "FAIL: the system is not the fresh one again:"
  diff /tmp/antes.txt /tmp/limpo.txt || true
  exit 1
fi
echo "back to the fresh system's $(wc -l </tmp/limpo.txt) packages"

echo "== apt-get install ./build-pkg/vatrel_*.deb"
apt-get install -y "$pacote" >/tmp/install.log 2>&1 || { cat /tmp/install.log; exit 1; }
sed -n '/^The following NEW packages will be installed:/,/^[0-9]* upgraded/p' /tmp/install.log
for p in vatrel libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  dpkg-query -W -f='${db:Status-Abbrev} ${Package} ${Version}\n' "$p"
done
if ldd /usr/bin/vatrel | grep 'not found'; then
  echo "FAIL: libraries missing"
  exit 1
fi

echo "== an X server and the manual page reader (what they add besides)"
apt-get install -y --no-install-recommends xvfb xdotool x11-utils man-db >/tmp/x.log 2>&1 ||
  { tail -30 /tmp/x.log; exit 1; }
sed -n '/^The following NEW packages will be installed:/,/^[0-9]* upgraded/p' /tmp/x.log

echo "== vatrel on Xvfb"
Xvfb :42 -screen 0 1024x768x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
xvfb=$!
trap 'kill "${programa:-}" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do DISPLAY=:42 xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
DISPLAY=:42 vatrel >/tmp/vatrel.log 2>&1 &
programa=$!
janela=
for _ in $(seq 100); do
  janela=$(DISPLAY=:42 xdotool search --onlyvisible --name VATREL 2>/dev/null | head -1) && [ -n "$janela" ] && break
  sleep 0.2
done
if [ -z "$janela" ]; then
  echo "FAIL: no window named VATREL appeared"
  cat /tmp/vatrel.log
  exit 1
fi
DISPLAY=:42 xwininfo -id "$janela" | grep -E 'xwininfo|Width|Height|Map State'
if ! kill -0 "$programa"; then
  echo "FAIL: vatrel ended"
  cat /tmp/vatrel.log
  exit 1
fi
echo "vatrel is running (pid $programa); what it printed:"
cat /tmp/vatrel.log

export MANWIDTH=80
echo "== man vatrel"
man -P cat vatrel >/tmp/man.txt
head -12 /tmp/man.txt
grep -q 'vatrel - transmitter, cable and antenna calculator' /tmp/man.txt
echo "== man -L pt_BR vatrel"
man -L pt_BR -P cat vatrel >/tmp/man-pt.txt
head -8 /tmp/man-pt.txt
grep -q 'vatrel - calculadora transmissor, cabo e antena' /tmp/man-pt.txt

echo "== the package installed, the program started, the pages are there"
