#!/usr/bin/env bash
# A refused text's error box, which belongs to the main window and comes up
# over it, closed with Enter, with Escape and with the mouse: each time the
# program goes on, the field keeps the refused text and the focus, and the
# next keystroke recalculates.
#
# Under pt_BR the decimal separator is ",", so "0." in "Ganho da antena"
# (Edit2, start text "0") is refused with the box "'0.' is not a valid
# floating point value.".
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

foco_na_principal() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]; }

clica_em "$PRINCIPAL" Form1 Edit2
afasta_ponteiro
tecla End
texto="0"

rodada=0
for modo in Enter Escape mouse; do
    rodada=$((rodada + 1))
    resultados "$PASTA/$rodada-antes.png"
    digita "."
    caixa=$(espera_janela "^$TITULO\$" 10) || aborta "$modo: no error box after typing \".\" into \"$texto\""
    espera_quieta "$caixa" || falha "$modo: the error box did not finish painting"
    titulo_visto=$(xdotool getwindowname "$caixa")
    [[ $titulo_visto == "$TITULO" ]] && passa "$modo: the box is titled \"$TITULO\"" ||
        falha "$modo: the box is titled \"$titulo_visto\", not \"$TITULO\""
    captura_tela "$PASTA/$rodada-caixa-$modo.png"
    # It belongs to the main window, and the desktop puts it over it.
    dono_visto=$(dono "$caixa")
    [[ $dono_visto == "$PRINCIPAL" ]] && passa "$modo: the box belongs to the main window (WM_TRANSIENT_FOR)" ||
        falha "$modo: the box belongs to ${dono_visto:-no window}, not to the main window $PRINCIPAL"
    read -r bx by bw bh <<<"$(cliente "$caixa")"
    read -r px py pw ph <<<"$(cliente "$PRINCIPAL")"
    meio_x=$((bx + bw / 2)) meio_y=$((by + bh / 2))
    ((meio_x >= px && meio_x < px + pw && meio_y >= py && meio_y < py + ph)) &&
        passa "$modo: the box is over the main window (its centre at $meio_x, $meio_y)" ||
        falha "$modo: the box's centre, $meio_x, $meio_y, is off the main window ($px, $py, $pw x $ph)"

    case $modo in
    Enter) tecla Return ;;
    Escape) tecla Escape ;;
    mouse)
        # The OK button: what stands out of the box's background in its
        # lower right quarter (the message and the icon lie above it or to
        # its left).
        captura "$caixa" "$PASTA/$rodada-caixa-so.png"
        botao=$(python3 "$PASTA_DE_TESTES/imagem.py" botao "$PASTA/$rodada-caixa-so.png") ||
            aborta "mouse: found no OK button in the error box"
        clica "$caixa" $botao
        afasta_ponteiro
        ;;
    esac

    espera 10 janela_fechada "$caixa" || aborta "$modo: the error box did not close"
    espera 5 foco_na_principal && passa "$modo: the main window has the focus back" ||
        falha "$modo: the main window does not have the focus back"

    # The program goes on if it answers the next input, the field read back;
    # once it has, whatever else the refused text would do is done, and
    # none of it may show.
    if visto=$(texto_do_campo); then
        passa "$modo: the program goes on after the box"
    else
        confere_se_terminou "$modo: closing the error box"
        falha "$modo: the program did not answer after the box"
    fi
    janela_fechada "$PRINCIPAL" && { falha "$modo: the main window is gone"; fim; }
    sem_janela "^$TITULO\$" || falha "$modo: another error box came up"
    resultados_mudaram "$PASTA/$rodada-antes.png" && falha "$modo: the refused text changed the results" ||
        passa "$modo: the refused text left the results as they were"
    [[ $visto == "$texto." ]] && passa "$modo: the field still has the focus and reads \"$texto.\"" ||
        falha "$modo: the field with the focus reads \"$visto\", not \"$texto.\""

    # The whole text is selected now: one digit replaces it.
    texto=$((rodada * 3))
    digita "$texto"
    espera 10 resultados_mudaram "$PASTA/$rodada-antes.png" &&
        passa "$modo: typing $texto recalculated" || falha "$modo: typing $texto changed no result"
    visto=$(texto_do_campo)
    [[ $visto == "$texto" ]] || falha "$modo: the field reads \"$visto\" after typing $texto"
    tecla End
    captura_tela "$PASTA/$rodada-depois.png"
done

fim
