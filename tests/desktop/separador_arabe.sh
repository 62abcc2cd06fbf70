#!/usr/bin/env bash
# Under ar_EG the decimal separator is "٫" (U+066B), neither "," nor ".": the
# key filter lets it through, so "14٫5" typed into the frequency field
# (Edit1) is taken whole and computed with, without an error box.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa LANG=ar_EG.UTF-8 LC_ALL=ar_EG.UTF-8

clica_em "$PRINCIPAL" Form1 Edit1
afasta_ponteiro
visto=$(texto_do_campo)
[[ $visto == 146 ]] || aborta "the frequency field reads \"$visto\", not \"146\""
resultados "$PASTA/antes.png"

# Reads the field back after typing TYPED. The reading is the program's
# answer to the next input: once it is in (or has failed to come, a box
# standing in its way), an error box for the typing would be up.
le_campo() {
    visto=$(texto_do_campo) || falha "the program did not answer after \"$1\""
    tecla End
    if ! sem_janela "^$TITULO\$"; then
        captura_tela "$PASTA/caixa.png"
        falha "typing \"$1\" showed an error box (caixa.png)"
        tecla Return
    fi
}

# The start text is selected: the typing replaces it.
digita "14"
le_campo "14"
# xdotool types a character that the keyboard map lacks on a key that it maps
# to it for that moment; on a busy machine the program may read the key only
# after the map is restored, when it types nothing at all. Then "14" is left
# and the separator is typed again. A refused separator is never typed.
for tentativa in 1 2 3; do
    digita "٫"
    le_campo "14٫"
    [[ $visto == 14 ]] || break
    echo "note: the separator reached the program as no character (try $tentativa); typing it again"
done
digita "5"
le_campo "14٫5"
[[ $visto == "14٫5" ]] && passa "the field reads \"14٫5\"" || falha "the field reads \"$visto\", not \"14٫5\""
espera 10 resultados_mudaram "$PASTA/antes.png" && passa "the results were recalculated" ||
    falha "the results did not change"
afasta_ponteiro
captura_tela "$PASTA/depois.png"

fim
