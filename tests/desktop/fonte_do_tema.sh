#!/usr/bin/env bash
# The program's own font in every window, whatever the desktop theme says: a
# run under the qt6ct platform theme, set to 10 pt fonts of other faces, must
# look exactly like a run without any theme. Compared: the main window, the
# custom-cable window, the help and about windows and an error box, each
# grabbed in both runs with the pointer away and the same focus.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao

mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<'EOF'
[Appearance]
custom_palette=false
standard_dialogs=default
style=Fusion

[Fonts]
fixed="Liberation Mono,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="Liberation Serif,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
EOF

# Grabs a window's client area once it has settled, with the field that holds
# the blinking text cursor (FORM NAME of its layout, if any) painted over.
grava() {
    local id=$1 arquivo=$2
    espera_assentada "$id" >/dev/null
    captura "$id" "$arquivo"
    if (($# == 4)); then
        local x y w h
        read -r x y w h <<<"$(retangulo "$3" "$4")"
        convert "$arquivo" -fill magenta -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$arquivo"
    fi
}

# Grabs one of the other windows and closes it: open, it would stay over the
# main window's controls that come next.
grava_e_fecha() {
    grava "$@"
    fecha_janela "$1" || falha "$(basename "$2"): the window would not close"
}

# Runs the program with extra settings and grabs its five windows as
# PREFIX-*.png.
grava_janelas() {
    local prefixo=$1 id
    shift
    inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 "$@"
    # The text cursor blinks in Edit1.
    grava "$PRINCIPAL" "$PASTA/$prefixo-principal.png" Form1 Edit1

    # "Outro ..." from the cable list opens the custom-cable window, with the
    # text cursor in its Edit1.
    id=$(escolhe_outro_cabo) && grava_e_fecha "$id" "$PASTA/$prefixo-cabo.png" Form2 Edit1

    clica_em "$PRINCIPAL" Form1 SpeedButton1  # "Ajuda"
    afasta_ponteiro
    id=$(espera_janela '^ Ajuda$' 10) && grava_e_fecha "$id" "$PASTA/$prefixo-ajuda.png"
    clica_em "$PRINCIPAL" Form1 SpeedButton2  # "Sobre..."
    afasta_ponteiro
    id=$(espera_janela '^ Sobre\.\.\.$' 10) && grava_e_fecha "$id" "$PASTA/$prefixo-sobre.png"

    # "0." refused in Edit2: the error box.
    clica_em "$PRINCIPAL" Form1 Edit2
    afasta_ponteiro
    tecla End
    digita "."
    id=$(espera_janela "^$TITULO\$" 10) && grava "$id" "$PASTA/$prefixo-caixa.png"
    captura_tela "$PASTA/$prefixo-tela.png"

    kill "$PID_PROGRAMA" 2>/dev/null
    wait "$PID_PROGRAMA" 2>/dev/null
    PID_PROGRAMA=
}

grava_janelas sem-tema
grava_janelas com-tema QT_QPA_PLATFORMTHEME=qt6ct QT_LOGGING_RULES=qt6ct.debug=true
grep -q 'using qt6ct plugin' "$PASTA/programa.log" || aborta "the qt6ct theme was not in force (see programa.log)"

for janela in principal cabo ajuda sobre caixa; do
    a=$PASTA/sem-tema-$janela.png
    b=$PASTA/com-tema-$janela.png
    if [[ ! -e $a || ! -e $b ]]; then
        falha "$janela: not grabbed in both runs"
        continue
    fi
    ta=$(identify -format '%wx%h' "$a")
    tb=$(identify -format '%wx%h' "$b")
    if [[ $ta != "$tb" ]]; then
        falha "$janela: $ta without the theme, $tb with it"
        continue
    fi
    n=$(pixels_diferentes "$a" "$b")
    if ((n == 0)); then
        passa "$janela: the same with and without the theme"
    else
        compare "$a" "$b" -compose src "$PASTA/diferenca-$janela.png" 2>/dev/null
        falha "$janela: $n pixels differ under the theme (diferenca-$janela.png)"
    fi
done

fim
