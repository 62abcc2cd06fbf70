#!/usr/bin/env bash
# A huge paste into the real program file, as a user makes it: on an X server
# of its own with openbox (Linux program, or vatrel.exe under Wine through a
# launcher), a text of digits put on the clipboard and pasted with
# Shift+Insert over the text of "Freqüência" (Edit1). The text is out of
# range, so each paste and each keystroke ends in the error box. Each step
# starts with the program idle (no processor time for 200 ms), so that it
# measures only itself; what a step leaves the program doing once its box is
# up, or once the box is gone, has a column of its own. Times, in seconds,
# for each size:
#   - paste: from the key to the error box on the screen (mapped);
#   - drawn: from the key to the box drawn there, its stop icon showing
#     (a box mapped but not yet drawn shows what was under it); the box's
#     pixels read from the X server every 2 ms (caixa_desenhada.c, built
#     here);
#   - after: from the box on the screen until the program is idle again (the
#     field drawn behind the box, with the pasted text and without the focus
#     the box took);
#   - close: from Enter to the box gone;
#   - back: from the box gone until the program is idle, the field clicked
#     (which focuses it and moves its caret) and End pressed meanwhile, as a
#     user goes back to typing (each is a repaint of the whole field);
#   - keystroke: then a digit typed at the end of the field that now holds
#     the whole text, to the error box on the screen (the field laid out
#     again, the text read, the box shown), and beside it the time until
#     that box is drawn, as for the paste;
#   - idle: the processor time the program takes, in % of one core, over
#     IDLE seconds after that box is closed, the long text in the focused
#     field and nothing else happening (from the first 200 ms it goes idle
#     after the click that focuses the field).
# (This script once typed the keystroke right after End, with no wait: that
# keystroke's time held what "back" shows, and is about their sum.)
# Beside paste, after, back and keystroke, in brackets, the program's own
# processor time for them, which the rest of a busy machine weighs on much
# less. "after" and "back" end at the last processor tick the program used
# (10 ms ticks, polled every 20 ms). Not a test: the figures depend on the
# machine and its load, printed below as the load average. The times include
# xdotool's and the polling's own latency (about 20 ms).
#
#   colagem.sh PROGRAM DIR SCENARIO_RUNNER [BYTES ...]   (default 1048576)
#
# IDLE (default 5) sets the idle span; ESPERA_TECLA (default 600) how many
# seconds to wait for the keystroke's box before printing "none";
# PRIMEIRO_DISPLAY the first X display number to try. For the Windows
# program, PROGRAM is a file named vatrel that runs vatrel.exe under Wine, as
# the Wine checks' build writes one (build-windows/tests/windows/wine/vatrel),
# with scripts/wine-sessao.sh sourced first, and AREA_WINDOWS set to the
# program that puts its standard input on the Windows clipboard (the Wine
# checks' build writes build-windows/tests/windows/wine/area_windows): Wine's
# clipboard follows the X display its session started on, not this one's.
set -uo pipefail
tamanhos=("${@:4}")
((${#tamanhos[@]})) || tamanhos=(1048576)
set -- "$1" "$2" "$3"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/desktop/sessao.sh"
OCIOSO=${IDLE:-5}

agora() { echo "$EPOCHREALTIME"; }
decorrido() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

# Waits, polling every 20 ms for at most SECONDS, until COMMAND succeeds.
espera_rapido() {
    local fim_em=$((SECONDS + $1 + 1))
    shift
    until "$@"; do
        ((SECONDS >= fim_em)) && return 1
        sleep 0.02
    done
}
caixa_aberta() { caixa=$(janela_visivel "^$TITULO\$") && [[ -n $caixa ]]; }
# Seconds from START until the box is drawn, its stop icon (red) showing,
# or "none" after a minute.
ate_desenhada() { "$PASTA/caixa_desenhada" "$caixa" "$1" 60 || echo none; }
# Whether the program has gone a whole 200 ms without using the processor.
repintura_acabou() {
    local t=$(tiques "$PID_JANELA")
    sleep 0.2
    (($(tiques "$PID_JANELA") == t))
}

# Waits, for at most SECONDS, until the program has used no processor time
# for 200 ms; prints the seconds from START to the last tick it used before
# that (0.00 when it used none).
ocioso_desde() {
    local inicio=$1 fim_em=$((SECONDS + $2 + 1)) t ultimo ultima_mudanca=$1 instante
    ultimo=$(tiques "$PID_JANELA")
    while ((SECONDS < fim_em)); do
        sleep 0.02
        t=$(tiques "$PID_JANELA")
        instante=$(agora)
        if ((t != ultimo)); then
            ultimo=$t
            ultima_mudanca=$instante
        elif awk -v a="$ultima_mudanca" -v b="$instante" 'BEGIN { exit !(b - a >= 0.2) }'; then
            decorrido "$inicio" "$ultima_mudanca"
            return 0
        fi
    done
    return 1
}
# Waits until the program is idle, as ocioso_desde, printing nothing.
espera_ocioso() { ocioso_desde "$(agora)" 600 >/dev/null || aborta "the program did not go idle"; }

# Processor time of a process so far, in clock ticks.
tiques() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The program's processor time since it had TICKS, in seconds.
segundos_de_cpu() { awk -v t=$(($(tiques "$PID_JANELA") - $1)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }'; }

mkdir -p "$PASTA"
cc -O2 -Wall -o "$PASTA/caixa_desenhada" "$(dirname "${BASH_SOURCE[0]}")/caixa_desenhada.c" -lX11 ||
    aborta "could not build caixa_desenhada (libx11-dev)"
inicia_sessao
inicia_programa
# The process that owns the main window: the program itself, or under Wine
# the process that runs vatrel.exe.
PID_JANELA=$(xdotool getwindowpid "$PRINCIPAL" 2>/dev/null) || PID_JANELA=$PID_PROGRAMA
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
printf '%10s %14s %6s %14s %6s %14s %16s %6s %6s\n' bytes 'paste [cpu]' drawn 'after [cpu]' close 'back [cpu]' \
    'keystroke [cpu]' drawn idle%

for tamanho in "${tamanhos[@]}"; do
    yes 1234567890 | tr -d '\n' | head -c "$tamanho" >"$PASTA/colado.txt"
    if [[ -n ${AREA_WINDOWS:-} ]]; then
        "$AREA_WINDOWS" - <"$PASTA/colado.txt" 2>>"$PASTA/area_windows.log" ||
            aborta "could not put the text on the clipboard"
    else
        xclip -i -selection clipboard "$PASTA/colado.txt" || aborta "could not put the text on the clipboard"
    fi
    xdotool windowactivate --sync "$PRINCIPAL" 2>/dev/null
    clica_em "$PRINCIPAL" Form1 Edit1
    afasta_ponteiro
    tecla Home shift+End
    espera_ocioso

    antes=$(tiques "$PID_JANELA")
    inicio=$(agora)
    xdotool key shift+Insert
    espera_rapido 600 caixa_aberta || aborta "$tamanho bytes: no error box after the paste"
    mapeada=$(agora)
    colar="$(decorrido "$inicio" "$mapeada") [$(segundos_de_cpu "$antes")]"
    antes=$(tiques "$PID_JANELA")
    colar_desenhada=$(ate_desenhada "$inicio")
    apos=$(ocioso_desde "$mapeada" 600) || aborta "$tamanho bytes: the program did not go idle after the paste"
    apos="$apos [$(segundos_de_cpu "$antes")]"

    inicio=$(agora)
    xdotool key Return
    espera_rapido 600 janela_fechada "$caixa" || aborta "$tamanho bytes: Enter did not close the box"
    fechar=$(decorrido "$inicio" "$(agora)")

    # The caret at the end of the field, clicked first: under Wine the focus
    # may not be back in the field when the box closes.
    antes=$(tiques "$PID_JANELA")
    inicio=$(agora)
    clica_em "$PRINCIPAL" Form1 Edit1
    afasta_ponteiro
    xdotool key End
    volta=$(ocioso_desde "$inicio" 600) || aborta "$tamanho bytes: the program did not go idle after the click"
    volta="$volta [$(segundos_de_cpu "$antes")]"

    antes=$(tiques "$PID_JANELA")
    inicio=$(agora)
    xdotool key 5
    if espera_rapido "${ESPERA_TECLA:-600}" caixa_aberta; then
        teclar="$(decorrido "$inicio" "$(agora)") [$(segundos_de_cpu "$antes")]"
        teclar_desenhada=$(ate_desenhada "$inicio")
        espera_ocioso
        xdotool key Return
        espera_rapido 600 janela_fechada "$caixa" || aborta "$tamanho bytes: Enter did not close the box"
    else
        teclar="none [$(segundos_de_cpu "$antes")]"
        teclar_desenhada=none
    fi

    # The field keeps the focus with the long text in it while the program
    # idles.
    clica_em "$PRINCIPAL" Form1 Edit1
    afasta_ponteiro
    # The click's own repaint of the field (over a second for 10 MB) is not
    # idling: the span starts once it is over.
    espera_rapido 60 repintura_acabou
    antes=$(tiques "$PID_JANELA")
    inicio=$(agora)
    sleep "$OCIOSO"
    depois=$(tiques "$PID_JANELA")
    ocioso=$(awk -v t=$((depois - antes)) -v hz="$(getconf CLK_TCK)" -v s="$(decorrido "$inicio" "$(agora)")" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }')
    printf '%10s %14s %6s %14s %6s %14s %16s %6s %6s\n' "$tamanho" "$colar" "$colar_desenhada" "$apos" "$fechar" \
        "$volta" "$teclar" "$teclar_desenhada" "$ocioso"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
fim
