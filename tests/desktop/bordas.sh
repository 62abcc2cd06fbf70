#!/usr/bin/env bash
# The frames of the main window's group boxes and radio groups, and the lowered
# bevels of the button panel, the About panel and the Help panel, measured in
# grabs of the real windows at the layout's rectangles.
#
# A frame counts as drawn on one side when some line of pixels in a narrow band
# just inside that side of the rectangle is, over most of its length, clearly
# darker than the button face (40 levels of luminance: the eye sees it at
# once). A group's title sits in the frame line: the top line is interrupted
# at the title, whose letters reach above and below it. A lowered bevel is
# dark at the top and left, and clearly set off from its panel's colour at the
# bottom and right too (a white line on a near-white face is not: the box
# looks open there). The window and every group share one button-face
# background. Captions and the texts of the fields beside them stand on one
# baseline. The window manager lets the user resize, maximise and minimise
# the main window, and neither resize nor maximise the other three.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

# What the window manager offers for window ID (WHICH names it): the actions
# after "offers" must be among its allowed actions, those after "refuses" not.
acoes_da_janela() {
    local id=$1 qual=$2 permitidas acao modo
    # "NAME(ATOM) = A, B, C": each atom then ends in ", ".
    permitidas="$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null), "
    [[ $permitidas == *_NET_WM_ACTION_* ]] || { falha "$qual: the window manager tells no allowed actions"; return; }
    shift 2
    for acao in "$@"; do
        case $acao in
        offers | refuses) modo=$acao; continue ;;
        esac
        if [[ $modo == offers && $permitidas == *" _NET_WM_ACTION_$acao, "* ||
            $modo == refuses && $permitidas != *" _NET_WM_ACTION_$acao, "* ]]; then
            passa "$qual: the window manager $modo $acao"
        else
            falha "$qual: the window manager does not $([[ $modo == offers ]] && echo offer || echo refuse) $acao"
        fi
    done
}
acoes_de_dialogo() { acoes_da_janela "$1" "$2" offers CLOSE MOVE refuses RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; }

# --- The main window --------------------------------------------------------
acoes_da_janela "$PRINCIPAL" "the main window" offers CLOSE MOVE RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT MINIMIZE
captura "$PRINCIPAL" "$PASTA/principal.png"
{
    # The button face: the window's own background, between its two big
    # frames; every group's background is the same.
    echo "fundo face Form1"
    # Group boxes and radio groups: the top line may run anywhere through the
    # title's height.
    while read -r n titulo; do
        echo "mesmo_fundo $n face"
        echo "moldura $n face escura escura 4 13 $titulo"
    done <<'EOF'
RadioGroup5 titulo
GroupBox1 titulo
RadioGroup1 titulo
RadioGroup2
RadioGroup3
RadioGroup4
GroupBox2 titulo
GroupBox3 titulo
GroupBox4 titulo
GroupBox5 titulo
EOF
    # Panel9's lowered bevel: dark at the top and left, light (or at least
    # visible) at the bottom and right.
    echo "moldura Panel9 face escura visivel 2 2"
    # Captions and the fields beside them.
    echo "base StaticText5 Edit3 face"
    echo "base StaticText6 Edit3 face"
    echo "base StaticText3 Edit2 face"
    echo "base StaticText4 Edit2 face"
    echo "base StaticText12 Edit4 face"
} >"$PASTA/principal.pedidos"
verifica "$PASTA/principal.png" Form1 <"$PASTA/principal.pedidos"

# --- The About and Help panels ---------------------------------------------
# "Sobre..." and "Ajuda" on Panel9; each window's Panel1 fills its client
# area with a lowered bevel: the About panel's is dark at the top and left,
# the Help panel's (on dark blue) set off from the panel there; both are set
# off from the panel at the bottom and right.
for janela in "Sobre...:^ Sobre\\.\\.\\.\$:SpeedButton2:Form3:escura" "Ajuda:^ Ajuda\$:SpeedButton1:Form4:visivel"; do
    IFS=: read -r rotulo padrao botao forma k1 <<<"$janela"
    clica_em "$PRINCIPAL" Form1 "$botao"
    afasta_ponteiro
    id=$(espera_janela "$padrao" 10) || { falha "\"$rotulo\" opened no window"; continue; }
    espera_assentada "$id" >/dev/null
    acoes_de_dialogo "$id" "\"$rotulo\""
    captura "$id" "$PASTA/$rotulo.png"
    printf '%s\n' "fundo painel Panel1" "moldura Panel1 painel $k1 visivel 2 2" >"$PASTA/$rotulo.pedidos"
    verifica "$PASTA/$rotulo.png" "$forma" <"$PASTA/$rotulo.pedidos"
    # Out of the way of the main window's controls that come next.
    fecha_janela "$id" || falha "\"$rotulo\" could not be closed out of the way"
done

if id=$(escolhe_outro_cabo); then
    espera_assentada "$id" >/dev/null
    acoes_de_dialogo "$id" "the custom-cable window"
else
    falha "picking \"Outro ...\" opened no custom-cable window"
fi

fim
