#!/usr/bin/env bash
# What a screen reader (Orca, say) is told of the program on a real X server:
# a private session bus with the desktop's accessibility bus on it
# (at-spi2-core), accessibility switched on as a screen reader switches it
# on, and the program's tree read through AT-SPI by acessibilidade.py, which
# types with xdotool as the user would. The program runs in Brazilian
# Portuguese, so numbers read with a decimal comma.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

PYTHON=/usr/bin/python3
LANCADOR=/usr/libexec/at-spi-bus-launcher
for ferramenta in dbus-daemon dbus-send; do
    command -v "$ferramenta" >/dev/null || aborta "$ferramenta is missing: run scripts/deps.sh"
done
[[ -x $LANCADOR ]] || aborta "at-spi2-core is missing: run scripts/deps.sh"
"$PYTHON" -c 'import pyatspi' 2>/dev/null || aborta "python3-pyatspi is missing: run scripts/deps.sh"

PID_BARRAMENTO=
PID_LANCADOR=
encerra_tudo() {
    encerra
    local pid
    for pid in "$PID_LANCADOR" "$PID_BARRAMENTO"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null
    done
    for pid in "$PID_LANCADOR" "$PID_BARRAMENTO"; do
        [[ -n $pid ]] && wait "$pid" 2>/dev/null
    done
    return 0
}
trap encerra_tudo EXIT

inicia_sessao

# A session bus of our own, and the accessibility bus that the desktop's
# launcher starts for it, with the registry that screen readers talk to.
: >"$PASTA/barramento"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$PASTA/barramento" >"$PASTA/dbus.log" 2>&1 &
PID_BARRAMENTO=$!
espera 10 grep -q . "$PASTA/barramento" || aborta "the session bus did not start (see dbus.log)"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$PASTA/barramento")
export DBUS_SESSION_BUS_ADDRESS

barramento_tem() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
"$LANCADOR" --launch-immediately >"$PASTA/at-spi.log" 2>&1 &
PID_LANCADOR=$!
espera 20 barramento_tem org.a11y.Bus || aborta "the accessibility bus did not start (see at-spi.log)"

# What a screen reader does as it starts: tells the session it is there.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    aborta "could not switch accessibility on"

# The about window's link hands its address to xdg-open: ours only writes it down.
mkdir -p "$PASTA/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$PASTA/enderecos" >"$PASTA/bin/xdg-open"
chmod +x "$PASTA/bin/xdg-open"

inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 PATH="$PASTA/bin:$PATH"

"$PYTHON" "$PASTA_DE_TESTES/acessibilidade.py" "$PID_PROGRAMA" "$PRINCIPAL" "$TITULO" "$PASTA" \
    "$PASTA_DE_TESTES/../dados/nomes_acessiveis.tsv" || falhas=$((falhas + 1))
captura_tela "$PASTA/tela.png"
fim
