#!/usr/bin/env bash
# A page of digits pasted into "Freqüência" (Edit1): the error box that
# refuses it fits on the screen, shows the text cut in the middle with "…",
# and its OK button lies on the screen and closes it with a click; the
# program goes on: the field holds the whole pasted text, and a digit typed
# in place of it recalculates.
#
# The text (ALGARISMOS digits, 100000 by default: "1234567890" over and
# over) is out of range in any locale, so it is refused with the box
# "'1234567890…' is not a valid floating point value.". It reaches the field
# as a user pastes it: put on the clipboard, the field's text selected and
# Shift+Insert pressed (the key filter refuses the character that Ctrl+V
# types).
#
#   colagem_grande.sh PROGRAM DIR SCENARIO_RUNNER
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

ALGARISMOS=${ALGARISMOS:-100000}
inicia_sessao
inicia_programa

foco_na_principal() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]; }

colado=$PASTA/colado.txt
yes 1234567890 | tr -d '\n' | head -c "$ALGARISMOS" >"$colado"
# xclip serves the clipboard from the background until another program
# takes it or the X server ends.
xclip -i -selection clipboard "$colado" || aborta "could not put the text on the clipboard"

clica_em "$PRINCIPAL" Form1 Edit1
afasta_ponteiro
resultados "$PASTA/1-antes.png"
tecla Home shift+End shift+Insert
caixa=$(espera_janela "^$TITULO\$" 120) || aborta "no error box after pasting $ALGARISMOS digits"
espera_quieta "$caixa" || falha "the error box did not finish painting"
espera_assentada "$caixa" >/dev/null || falha "the error box did not settle"
captura_tela "$PASTA/2-caixa.png"

read -r x y w h <<<"$(moldura "$caixa")"
echo "note: the error box's frame is ${w}x${h} at $x,$y on a ${TELA_L}x${TELA_A} screen"
((x >= 0 && y >= 0 && x + w <= TELA_L && y + h <= TELA_A)) &&
    passa "the error box lies within the screen" || falha "the error box reaches beyond the screen"
((w <= TELA_L * 3 / 4 && h <= TELA_A / 2)) &&
    passa "the error box is ${w}x${h}: the text is cut, not laid out whole" ||
    falha "the error box is ${w}x${h}, larger than a cut text needs"

# The button is the lowest thing in the box: it lies on the screen, and a
# click on it closes the box.
captura "$caixa" "$PASTA/3-caixa-so.png"
read -r bx by bw bh <<<"$(python3 "$PASTA_DE_TESTES/imagem.py" botao_embaixo "$PASTA/3-caixa-so.png")"
[[ -n $bh ]] || aborta "found no button at the bottom of the error box"
read -r cx cy _ _ <<<"$(cliente "$caixa")"
((cx + bx - bw / 2 >= 0 && cy + by - bh / 2 >= 0 && cx + bx + bw / 2 <= TELA_L && cy + by + bh / 2 <= TELA_A)) &&
    passa "the OK button (${bw}x${bh}) lies on the screen" || falha "the OK button reaches beyond the screen"
clica "$caixa" "$bx" "$by"
afasta_ponteiro
espera 20 janela_fechada "$caixa" || aborta "a click on the OK button did not close the error box"
passa "a click on the OK button closed the box"
espera 10 foco_na_principal && passa "the main window has the focus back" ||
    falha "the main window does not have the focus back"

# The program goes on: it answers the next input, the field read back whole.
if visto=$(texto_do_campo); then
    passa "the program goes on after the box"
else
    confere_se_terminou "closing the error box"
    aborta "the program did not answer after the box"
fi
janela_fechada "$PRINCIPAL" && aborta "the main window is gone"
sem_janela "^$TITULO\$" || falha "another error box came up"
[[ $visto == "$(<"$colado")" ]] && passa "the field holds the whole pasted text (${#visto} characters)" ||
    falha "the field holds ${#visto} characters, not the $ALGARISMOS pasted"
resultados_mudaram "$PASTA/1-antes.png" && falha "the refused text changed the results" ||
    passa "the refused text left the results as they were"

# The whole text is selected now: one digit replaces it and recalculates.
digita 3
espera 10 resultados_mudaram "$PASTA/1-antes.png" && passa "typing 3 in place of the text recalculated" ||
    falha "typing 3 in place of the text changed no result"
[[ $(texto_do_campo) == 3 ]] || falha "the field does not read 3 after typing it"
captura_tela "$PASTA/4-depois.png"
fim
