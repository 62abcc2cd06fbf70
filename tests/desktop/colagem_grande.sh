#!/usr/bin/env bash
# A page of digits pasted into "Freqüência" (Edit1): the error box that
# refuses it fits on the screen, shows the text cut in the middle with "…",
# and its OK button lies on the screen and closes it with a click. A digit
# typed at the end of the text that stayed in the field is refused with a
# second box, which Enter closes; the program goes on: a digit typed in place
# of the whole text recalculates.
#
# The text (ALGARISMOS digits, 100000 by default: "1234567890" over and
# over) is out of range in any locale, so it is refused with the box
# "'1234567890…' is not a valid floating point value.". It reaches the field
# as a user pastes it: put on the clipboard, the field's text selected and
# Shift+Insert pressed (the key filter refuses the character that Ctrl+V
# types).
#
#   colagem_grande.sh PROGRAM DIR SCENARIO_RUNNER [WINDOWS_CLIPBOARD [TREE_READER]]
#
# The same check runs vatrel.exe under Wine (tests/windows), with
# WINDOWS_CLIPBOARD, a program that puts its standard input on the Windows
# clipboard: Wine's clipboard follows the X selections of the display its
# session started on, not those of the check's own; and TREE_READER, which
# prints what a screen reader reads of the windows on the screen: the box
# shows the text cut, but a screen reader hears the whole message.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

ALGARISMOS=${ALGARISMOS:-100000}
inicia_sessao
inicia_programa

foco_na_principal() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]; }

colado=$PASTA/colado.txt
yes 1234567890 | tr -d '\n' | head -c "$ALGARISMOS" >"$colado"
# xclip serves the clipboard from the background until another program
# takes it or the X server ends.
AREA_WINDOWS=${4:-}
if [[ -n $AREA_WINDOWS ]]; then
    "$AREA_WINDOWS" - <"$colado" 2>>"$PASTA/area_windows.log" || aborta "could not put the text on the clipboard"
else
    xclip -i -selection clipboard "$colado" || aborta "could not put the text on the clipboard"
fi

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
((h <= TELA_A / 4)) &&
    passa "the error box is ${w}x${h}: the text is cut, not laid out whole" ||
    falha "the error box is ${w}x${h}, larger than a cut text needs"

LEITOR_DA_ARVORE=${5:-}
if [[ -n $LEITOR_DA_ARVORE ]]; then
    mensagem="'$(cat "$colado")' is not a valid floating point value."
    "$LEITOR_DA_ARVORE" >"$PASTA/arvore.txt" 2>>"$PASTA/arvore.log" || aborta "the accessible tree could not be read"
    grep -qxF "$TITULO"$'\t'"$mensagem" "$PASTA/arvore.txt" &&
        passa "a screen reader hears the whole message, all $ALGARISMOS digits" ||
        falha "a screen reader does not hear the whole message (the tree is in arvore.txt)"
fi

# The button is the lowest thing in the box: it lies on the screen, and a
# click on it closes the box. A program still busy with the pasted text may
# leave the box's background unpainted for a while (the window behind shows
# through it, and the lowest thing found is as wide as the box): the grab is
# taken again until the button stands alone.
read -r cx cy cw _ <<<"$(cliente "$caixa")"
botao_sozinho() {
    captura "$caixa" "$PASTA/3-caixa-so.png" || return 1
    read -r bx by bw bh <<<"$(python3 "$PASTA_DE_TESTES/imagem.py" botao_embaixo "$PASTA/3-caixa-so.png" 2>/dev/null)"
    [[ -n $bh ]] && ((bw < cw / 2))
}
espera 60 botao_sozinho || aborta "found no button at the bottom of the error box"
((cx + bx - bw / 2 >= 0 && cy + by - bh / 2 >= 0 && cx + bx + bw / 2 <= TELA_L && cy + by + bh / 2 <= TELA_A)) &&
    passa "the OK button (${bw}x${bh}) lies on the screen" || falha "the OK button reaches beyond the screen"
clica "$caixa" "$bx" "$by"
afasta_ponteiro
espera 20 janela_fechada "$caixa" || aborta "a click on the OK button did not close the error box"
passa "a click on the OK button closed the box"
espera 10 foco_na_principal && passa "the main window has the focus back" ||
    falha "the main window does not have the focus back"

# Nothing the refused text did may show.
resultados_mudaram "$PASTA/1-antes.png" && falha "the refused text changed the results" ||
    passa "the refused text left the results as they were"

# The refused text stays in the field, and one more digit at its end makes
# a number just as far out of range: the key reaches the field, the whole
# text is read again and refused with a box of its own.
tecla End
digita 5
caixa=$(espera_janela "^$TITULO\$" 60) || aborta "no error box after typing 5 at the end of the pasted text"
passa "typing 5 at the end of the pasted text brought the error box"
tecla Return
espera 60 janela_fechada "$caixa" || aborta "Enter did not close the second error box"
passa "Enter closed the second error box"
espera 10 foco_na_principal && passa "the main window has the focus back after the second box" ||
    falha "the main window does not have the focus back after the second box"

# The program goes on if it answers the next input: the whole text selected
# and replaced by one digit, which recalculates.
tecla Home shift+End
digita 3
if espera 20 resultados_mudaram "$PASTA/1-antes.png"; then
    passa "typing 3 in place of the pasted text recalculated: the program goes on after the boxes"
else
    confere_se_terminou "closing the error box"
    falha "typing 3 in place of the pasted text changed no result"
fi
janela_fechada "$PRINCIPAL" && aborta "the main window is gone"
sem_janela "^$TITULO\$" || falha "another error box came up"
captura_tela "$PASTA/4-depois.png"
fim
