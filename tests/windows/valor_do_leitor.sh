#!/usr/bin/env bash
# The Windows program file under Wine on a real X server: a text another
# program sets in "Freqüência" (Edit1), as a screen reader sets a field's
# value (WM_SETTEXT, poe_texto.exe), counts as a paste. The sender has its
# answer at once; then the results follow the text, and a text that is no
# number brings up the error box.
#
#   valor_do_leitor.sh PROGRAM DIR TABLES POE_TEXTO
#                      (PROGRAM, TABLES and POE_TEXTO: files that run the
#                       program, the scenario runner and poe_texto.exe under
#                       Wine)
POE_TEXTO=$4
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/sessao.sh"

inicia_sessao
inicia_programa LANG=C.UTF-8 LC_ALL=C.UTF-8
captura_tela "$PASTA/0-inicio.png"

# The middle of the field, on the screen.
read -r x y w h <<<"$(retangulo Form1 Edit1)"
read -r cx cy resto <<<"$(cliente "$PRINCIPAL")"
[[ -n $h && -n $cy ]] || aborta "no place for Form1.Edit1"
px=$((cx + x + w / 2))
py=$((cy + y + h / 2))
poe() { "$POE_TEXTO" "$px" "$py" "$1" >>"$PASTA/poe_texto.log" 2>&1; }

afasta_ponteiro
resultados "$PASTA/1-antes.png"
poe "14" && passa "the program answered the text \"14\" at once" || falha "setting \"14\" failed (see poe_texto.log)"
espera 10 resultados_mudaram "$PASTA/1-antes.png" && passa "the results follow the text set" ||
    falha "the text set changed no result"

poe "146x" && passa "the program answered the text \"146x\" at once" || falha "setting \"146x\" failed"
if caixa=$(espera_janela "^$TITULO\$" 20); then
    passa "a text that is no number brings up the error box"
    espera_quieta "$caixa" || falha "the error box did not finish painting"
    captura_tela "$PASTA/2-caixa.png"
    # Brought to the front first: the box comes up while no input of the
    # user's is under way, and whether the window manager then hands it the
    # focus is not what this checks.
    xdotool windowactivate --sync "$caixa" 2>/dev/null
    fecha_caixa_com_enter "$caixa" "the error box"
else
    falha "no error box after the text \"146x\""
fi

poe "146" || falha "setting \"146\" failed"
espera 10 eval '! resultados_mudaram "$PASTA/1-antes.png"' && passa "the start text brings the start results back" ||
    falha "the results differ from the start ones after the start text"
captura_tela "$PASTA/3-depois.png"

encerra_com_alt_f4
fim
