#!/usr/bin/env bash
# Where the four windows open, measured by their outer frames (the window
# manager's frame included): the main window centred on the screen; the
# custom-cable window with its frame's top left corner where its layout puts
# it; the help and about windows centred over the main window, each
# coordinate rounded towards zero and never below 0. The client areas keep
# the layout's sizes.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

# NAME EXPECTED SEEN
confere() {
    if [[ $2 == "$3" ]]; then
        passa "$1: $3"
    else
        falha "$1: $3, expected $2"
        return 1
    fi
}

# A window once measured is minimised, so that wherever it opened it covers
# none of the main window's buttons for the next one.
afasta() {
    xdotool windowminimize "$1"
    espera 5 janela_fechada "$1"
}

# Where the program asked the window manager to put a window's client area
# (told when a place is wrong: the program's request, or the manager's doing).
pedido() {
    xprop -id "$1" WM_NORMAL_HINTS 2>/dev/null | sed -n 's/.*user specified location: *\(.*\)/\1/p'
}

# The client area's size against the layout's; NAME ID FORM.
tamanho() {
    local _x _y w h largura altura
    read -r _x _y w h <<<"$(cliente "$2")"
    read -r largura altura <<<"$(tamanho_da_janela "$3")"
    confere "$1 client size" "$largura x $altura" "$w x $h"
}

# Centred over the outer rectangle L T W H (left and top truncated towards
# zero, then clamped at 0); prints the expected left and top.
centrado() {
    local l=$(($1 + ($3 - $5) / 2)) t=$(($2 + ($4 - $6) / 2))
    echo "$((l < 0 ? 0 : l)) $((t < 0 ? 0 : t))"
}

read -r ml mt mw mh <<<"$PRINCIPAL_ABRIU"
tamanho "main window" "$PRINCIPAL" Form1
# Centred on the screen: half the free room on each side, within a pixel
# (the room may be odd).
esperado_l=$(((TELA_L - mw) / 2))
esperado_t=$(((TELA_A - mh) / 2))
if ((ml - esperado_l >= -1 && ml - esperado_l <= 1 && mt - esperado_t >= -1 && mt - esperado_t <= 1)); then
    passa "main window frame at $ml, $mt (${mw} x ${mh}), centred on the ${TELA_L} x ${TELA_A} screen"
else
    falha "main window frame at $ml, $mt (${mw} x ${mh}); centred on the screen it is at $esperado_l, $esperado_t" \
        "(the program asked for its client area at $(pedido "$PRINCIPAL"))"
fi

if cabo=$(escolhe_outro_cabo); then
    read -r l t w h <<<"$(espera_assentada "$cabo")"
    tamanho "custom-cable window" "$cabo" Form2
    read -r cl ct _ <<<"$(retangulo Form2 Form2)"
    confere "custom-cable window frame's top left corner" "$cl, $ct" "$l, $t" ||
        echo "  (the program asked for its client area at $(pedido "$cabo"))"
    captura_tela "$PASTA/cabo.png"
    afasta "$cabo"
else
    falha "picking \"Outro ...\" opened no custom-cable window"
fi

# "Ajuda" and "Sobre..." on Panel9.
for janela in "Ajuda:^ Ajuda\$:SpeedButton1:Form4" "Sobre...:^ Sobre\\.\\.\\.\$:SpeedButton2:Form3"; do
    IFS=: read -r rotulo padrao botao forma <<<"$janela"
    clica_em "$PRINCIPAL" Form1 "$botao"
    afasta_ponteiro
    if id=$(espera_janela "$padrao" 10); then
        read -r l t w h <<<"$(espera_assentada "$id")"
        read -r ml mt mw mh <<<"$(moldura "$PRINCIPAL")"
        tamanho "\"$rotulo\" window" "$id" "$forma"
        read -r el et <<<"$(centrado "$ml" "$mt" "$mw" "$mh" "$w" "$h")"
        confere "\"$rotulo\" window frame, centred over the main window's at $ml, $mt (${mw} x ${mh})" \
            "$el, $et" "$l, $t" || echo "  (the program asked for its client area at $(pedido "$id"))"
        captura_tela "$PASTA/$rotulo.png"
        afasta "$id"
    else
        falha "\"$rotulo\" opened no window"
    fi
done

fim
