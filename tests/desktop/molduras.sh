#!/usr/bin/env bash
# Where the four windows open, measured by their outer frames (the window
# manager's frame included): the main window centred on the screen; the
# custom-cable window with its frame's top left corner where its layout puts
# it; the help and about windows centred over the main window, each
# coordinate rounded towards zero and never below 0. The client areas keep
# the layout's sizes. Each of the other windows belongs to the main window
# (WM_TRANSIENT_FOR), which is how the desktop knows to keep it over it.
#
# With ESCALA=2 in the environment the program runs with Qt's scale factor 2:
# the window manager's pixels are then twice the layout's, and each place is
# right within the rounding of a layout pixel (ESCALA device pixels).
ESCALA=${ESCALA:-1}
if ((ESCALA > 1)); then
    # Room for the main window at that scale.
    TELA_L=1920
    TELA_A=1200
fi
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"
TOLERANCIA=$((ESCALA > 1 ? ESCALA : 0))

inicia_sessao
inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 QT_SCALE_FACTOR="$ESCALA"

# NAME EXPECTED SEEN
confere() {
    if [[ $2 == "$3" ]]; then
        passa "$1: $3"
    else
        falha "$1: $3, expected $2"
        return 1
    fi
}

# NAME "EXPECTED_X, EXPECTED_Y" "X, Y": the corner, within TOLERANCIA pixels.
confere_canto() {
    local ex ey x y
    IFS=', ' read -r ex ey <<<"$2"
    IFS=', ' read -r x y <<<"$3"
    if (((x - ex) * (x - ex) <= TOLERANCIA * TOLERANCIA && (y - ey) * (y - ey) <= TOLERANCIA * TOLERANCIA)); then
        passa "$1: $3"
    else
        falha "$1: $3, expected $2$( ((TOLERANCIA)) && echo " within $TOLERANCIA pixels")"
        return 1
    fi
}

# NAME ID: the window belongs to the main window.
pertence_a_principal() {
    local visto
    visto=$(dono "$2")
    if [[ $visto == "$PRINCIPAL" ]]; then
        passa "$1 belongs to the main window (WM_TRANSIENT_FOR)"
    else
        falha "$1 belongs to ${visto:-no window}, not to the main window $PRINCIPAL (WM_TRANSIENT_FOR)"
    fi
}

# A window once measured is closed, so that wherever it opened it covers
# none of the main window's buttons for the next one.
afasta() { fecha_janela "$1" || falha "Alt+F4 did not close window $1"; }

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
    confere "$1 client size" "$((largura * ESCALA)) x $((altura * ESCALA))" "$w x $h"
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
# (the room may be odd) or a layout pixel.
esperado_l=$(((TELA_L - mw) / 2))
esperado_t=$(((TELA_A - mh) / 2))
folga=$((ESCALA > 1 ? ESCALA : 1))
if (((ml - esperado_l) * (ml - esperado_l) <= folga * folga && (mt - esperado_t) * (mt - esperado_t) <= folga * folga)); then
    passa "main window frame at $ml, $mt (${mw} x ${mh}), centred on the ${TELA_L} x ${TELA_A} screen"
else
    falha "main window frame at $ml, $mt (${mw} x ${mh}); centred on the screen it is at $esperado_l, $esperado_t" \
        "(the program asked for its client area at $(pedido "$PRINCIPAL"))"
fi

if cabo=$(escolhe_outro_cabo); then
    read -r l t w h <<<"$(espera_assentada "$cabo")"
    tamanho "custom-cable window" "$cabo" Form2
    read -r cl ct _ <<<"$(retangulo Form2 Form2)"
    pertence_a_principal "the custom-cable window" "$cabo"
    confere_canto "custom-cable window frame's top left corner" "$((cl * ESCALA)), $((ct * ESCALA))" "$l, $t" ||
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
        pertence_a_principal "the \"$rotulo\" window" "$id"
        confere_canto "\"$rotulo\" window frame, centred over the main window's at $ml, $mt (${mw} x ${mh})" \
            "$el, $et" "$l, $t" || echo "  (the program asked for its client area at $(pedido "$id"))"
        captura_tela "$PASTA/$rotulo.png"
        afasta "$id"
    else
        falha "\"$rotulo\" opened no window"
    fi
done

fim
