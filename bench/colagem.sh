#!/usr/bin/env bash
# A huge paste into the real program file, as a user makes it: on an X server
# of its own with openbox (Linux program, or vatrel.exe under Wine through a
# launcher), a text of digits put on the clipboard and pasted with
# Shift+Insert over the text of "Freqüência" (Edit1). The text is out of
# range, so each paste and each keystroke ends in the error box. Times, in
# seconds, for each size:
#   - paste: from the key to the error box on the screen;
#   - close: from Enter to the box gone;
#   - keystroke: a digit typed at the end of the field that now holds the
#     whole text, to the error box on the screen (the field laid out again,
#     the text read, the box shown);
#   - idle: the processor time the program takes, in % of one core, over
#     IDLE seconds after that box is closed, the long text in the focused
#     field and nothing else happening (from the first 200 ms it goes idle
#     after the click that focuses the field).
# Beside the paste and the keystroke, in brackets, the program's own
# processor time for them, which the rest of a busy machine weighs on much
# less. Not a test: the figures depend on the machine and its load, printed
# below as the load average. The times include xdotool's and the polling's own
# latency (about 20 ms).
#
#   colagem.sh PROGRAM DIR SCENARIO_RUNNER [BYTES ...]   (default 1048576)
#
# IDLE (default 5) sets the idle span; ESPERA_TECLA (default 600) how many
# seconds to wait for the keystroke's box before printing "none". For the Windows program, PROGRAM is a
# file named vatrel that runs vatrel.exe under Wine, as the Wine checks'
# build writes one (build-windows/tests/windows/wine/vatrel), with
# scripts/wine-sessao.sh sourced first.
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
# Whether the program has gone a whole 200 ms without using the processor.
repintura_acabou() {
    local t=$(tiques "$PID_JANELA")
    sleep 0.2
    (($(tiques "$PID_JANELA") == t))
}

# Processor time of a process so far, in clock ticks.
tiques() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The program's processor time since it had TICKS, in seconds.
segundos_de_cpu() { awk -v t=$(($(tiques "$PID_JANELA") - $1)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", t / hz }'; }

inicia_sessao
inicia_programa
# The process that owns the main window: the program itself, or under Wine
# the process that runs vatrel.exe.
PID_JANELA=$(xdotool getwindowpid "$PRINCIPAL" 2>/dev/null) || PID_JANELA=$PID_PROGRAMA
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) processors)"
printf '%10s %16s %8s %16s %8s\n' bytes 'paste [cpu]' close 'keystroke [cpu]' idle%

for tamanho in "${tamanhos[@]}"; do
    yes 1234567890 | tr -d '\n' | head -c "$tamanho" >"$PASTA/colado.txt"
    xclip -i -selection clipboard "$PASTA/colado.txt" || aborta "could not put the text on the clipboard"
    xdotool windowactivate --sync "$PRINCIPAL" 2>/dev/null
    clica_em "$PRINCIPAL" Form1 Edit1
    afasta_ponteiro
    tecla Home shift+End

    antes=$(tiques "$PID_JANELA")
    inicio=$(agora)
    xdotool key shift+Insert
    espera_rapido 600 caixa_aberta || aborta "$tamanho bytes: no error box after the paste"
    colar="$(decorrido "$inicio" "$(agora)") [$(segundos_de_cpu "$antes")]"

    inicio=$(agora)
    xdotool key Return
    espera_rapido 600 janela_fechada "$caixa" || aborta "$tamanho bytes: Enter did not close the box"
    fechar=$(decorrido "$inicio" "$(agora)")

    # The caret at the end of the field, clicked first: under Wine the focus
    # may not be back in the field when the box closes.
    clica_em "$PRINCIPAL" Form1 Edit1
    afasta_ponteiro
    xdotool key End
    antes=$(tiques "$PID_JANELA")
    inicio=$(agora)
    xdotool key 5
    if espera_rapido "${ESPERA_TECLA:-600}" caixa_aberta; then
        teclar="$(decorrido "$inicio" "$(agora)") [$(segundos_de_cpu "$antes")]"
        xdotool key Return
        espera_rapido 600 janela_fechada "$caixa" || aborta "$tamanho bytes: Enter did not close the box"
    else
        teclar="none [$(segundos_de_cpu "$antes")]"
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
    printf '%10s %16s %8s %16s %8s\n' "$tamanho" "$colar" "$fechar" "$teclar" "$ocioso"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
fim
