#!/usr/bin/env bash
# Qt's own texts follow the user's language: a field's context menu (Undo,
# Cut, Copy, Paste...) opened in the program run under LANG=pt_BR.UTF-8 is
# not the one it shows under LANG=C.UTF-8, when Qt's Portuguese catalogue is
# installed (qt6-translations-l10n, which scripts/deps.sh installs). Without
# the catalogue both menus must be Qt's English one, and the test says so.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao

catalogos=$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null)
[[ -n $catalogos ]] || catalogos=/usr/share/qt6/translations
tem_portugues=0
compgen -G "$catalogos/qtbase_pt*.qm" >/dev/null && tem_portugues=1

# The program's windows now on screen.
janelas_do_programa() { xdotool search --onlyvisible --pid "$PID_PROGRAMA" 2>/dev/null | sort; }

# Runs the program under locale L, opens Edit1's context menu with the right
# button and grabs the menu as FILE.
grava_menu() {
    local l=$1 arquivo=$2 antes menu
    inicia_programa LANG="$l" LC_ALL="$l"
    antes=$(janelas_do_programa)
    read -r x y w h <<<"$(retangulo Form1 Edit1)"
    clica "$PRINCIPAL" $((x + w / 2)) $((y + h / 2)) 3 || aborta "no place to click"
    espera 10 eval '[[ -n $(comm -13 <(echo "$antes") <(janelas_do_programa)) ]]' ||
        aborta "$l: the right button opened no menu on Edit1"
    menu=$(comm -13 <(echo "$antes") <(janelas_do_programa) | head -n1)
    espera_quieta "$menu" || falha "$l: the menu did not finish painting"
    captura "$menu" "$arquivo"
    captura_tela "$PASTA/tela-$l.png"
    tecla Escape
    espera 5 janela_fechada "$menu" || falha "$l: Escape did not close the menu"
    kill "$PID_PROGRAMA" 2>/dev/null
    wait "$PID_PROGRAMA" 2>/dev/null
    PID_PROGRAMA=
    espera 10 sem_janela 'VATREL V0\.4' || aborta "the program's window stayed after it ended"
}

grava_menu C.UTF-8 "$PASTA/menu-c.png"
grava_menu pt_BR.UTF-8 "$PASTA/menu-pt.png"

iguais=0
if [[ $(identify -format '%wx%h' "$PASTA/menu-c.png") == "$(identify -format '%wx%h' "$PASTA/menu-pt.png")" ]] &&
    (($(pixels_diferentes "$PASTA/menu-c.png" "$PASTA/menu-pt.png") == 0)); then
    iguais=1
fi
if ((tem_portugues)); then
    ((iguais)) && falha "the field's menu under pt_BR is the same as under C: Qt's texts are not translated" ||
        passa "the field's menu under pt_BR differs from the one under C: Qt's texts are translated"
else
    echo "note: no Portuguese catalogue of Qt's in $catalogos (qt6-translations-l10n is not installed)"
    ((iguais)) && passa "without the catalogue both menus are Qt's own" ||
        falha "without a catalogue the menu under pt_BR still differs from the one under C"
fi

fim
