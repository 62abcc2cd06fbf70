#!/usr/bin/env bash
# How many requests each Windows program makes to the wineserver from its
# start until its first frame is painted and it quits (VATREL_SAIR_AO_MOSTRAR
# =1): a count that the machine's load does not change, beside the times of
# scripts/bench-windows.sh. Under Wine almost every call that creates,
# moves, restacks or paints a window is a request, so the count tells how
# much a start-up asks of the system.
#
#   pedidos_wine.sh BUILD NAME=PROGRAM.exe ...
#
# BUILD is a build folder whose Wine prefix (BUILD/wine) is used. Every
# program is run once to warm the prefix's services, then once counted, in
# the order given. The wineserver runs in the foreground with -d1, writing
# every request to a log; a request is a line "TID: name( ... )", its reply
# "TID: name() = ...". Counted are the requests of every process (the
# program's own and the services' answers to it; at rest the services make
# none) from a run's start until the first frame, which the measuring aid
# marks by removing its hook (remove_hook), and until the run's end.
#
# VATREL_DISPLAY: the first X display number to try (default 400).
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$1
shift

source scripts/wine-sessao.sh "$build" "${VATREL_DISPLAY:-400}"
# The session's own server does not log: one that does takes its place,
# and the prefix's services start again under it.
wineserver -k 2>/dev/null || true
registro=$(mktemp)
wineserver -f -p -d1 2>"$registro" &
servidor=$!
# wineserver -k ends the prefix's processes with their server; killing the
# server alone would leave them running.
trap 'wineserver -k 2>/dev/null; wait $servidor 2>/dev/null; rm -f "$registro"; sessao_x_encerra' EXIT
wineboot -i >/dev/null 2>&1

roda() { VATREL_SAIR_AO_MOSTRAR=1 timeout 120 wine "$1" >/dev/null 2>&1; }

for par in "$@"; do roda "${par#*=}" || true; done
printf '%-18s %14s %14s\n' program "to the frame" "whole run"
for par in "$@"; do
  nome=${par%%=*}
  inicio=$(stat -c %s "$registro")
  roda "${par#*=}" || { echo "$nome: the run failed" >&2; exit 1; }
  # The server writes each request as it takes it: once the program has
  # ended, all of its are in the log.
  tail -c +"$((inicio + 1))" "$registro" | awk -v nome="$nome" '
    /^[0-9a-f]+: [a-z_0-9]+\(\) = / { next }
    /^[0-9a-f]+: remove_hook\(/      { if (quadro == "") quadro = pedidos }
    /^[0-9a-f]+: [a-z_0-9]+\(/       { pedidos++ }
    END { printf "%-18s %14s %14d\n", nome, quadro == "" ? "-" : quadro, pedidos }'
done
