#!/usr/bin/env bash
# One keystroke, two error boxes: under option 1, alternative 1, the second
# forward-power field (Edit10) copies its text into the transmitter's power
# field (Edit3) before converting it. A refused text there fails in Edit3's
# handler first, then in Edit10's own conversion: two boxes, one after the
# other, and the program goes on with both fields holding the refused text.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

# Option 1 (the middle item of RadioGroup1), then its alternative 1 (the
# lower item of RadioGroup3), clicked on their texts.
clica_em "$PRINCIPAL" Form1 RadioGroup1 76 84
clica_em "$PRINCIPAL" Form1 RadioGroup3 60 36
afasta_ponteiro
espera_quieta "$PRINCIPAL"
captura_tela "$PASTA/opcao-1-alternativa-1.png"

# Edit10 on Panel7. Picking the alternative copied the power text "100"
# into it.
clica_em "$PRINCIPAL" Form1 Edit10
afasta_ponteiro
visto=$(texto_do_campo)
[[ $visto == 100 ]] || aborta "Edit10 reads \"$visto\", not \"100\": option 1, alternative 1 is not showing"
tecla End
resultados "$PASTA/antes.png"

digita "."
caixas=()
for ordem in first second; do
    if ! caixa=$(espera_janela "^$TITULO\$" 10); then
        falha "no $ordem error box"
        ((${#caixas[@]})) && confere_se_terminou "closing the first error box"
        break
    fi
    caixas+=("$caixa")
    espera_quieta "$caixa"
    captura_tela "$PASTA/caixa-${#caixas[@]}.png"
    passa "the $ordem error box appeared"
    fecha_caixa_com_enter "$caixa" "the $ordem error box"
done

# The program answers the next input, the field read back. A third box
# would come from the same keystroke, so once the answer is in (or has
# failed to come, the box standing in its way), it would be up: there must
# be none, as a third box would mean a chain that did not end.
espera 5 eval '[[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]' ||
    falha "the main window does not have the focus back"
visto=$(texto_do_campo) || confere_se_terminou "closing the second error box"
if ((${#caixas[@]} == 2)); then
    if ! sem_janela "^$TITULO\$"; then
        falha "a third error box came up"
        captura_tela "$PASTA/caixa-3.png"
        fim
    fi
    passa "exactly two boxes"
fi
[[ $visto == 100. ]] && passa "Edit10 keeps the focus and reads \"100.\"" ||
    falha "the field with the focus reads \"$visto\", not Edit10's \"100.\""
resultados_mudaram "$PASTA/antes.png" && falha "the refused text changed the results"

# Edit3 holds the refused text too; typing a power there recalculates.
clica_em "$PRINCIPAL" Form1 Edit3
afasta_ponteiro
visto=$(texto_do_campo)
[[ $visto == 100. ]] && passa "Edit3 reads \"100.\"" || falha "Edit3 reads \"$visto\", not \"100.\""
digita "5"
espera 10 resultados_mudaram "$PASTA/antes.png" && passa "typing 5 into Edit3 recalculated" ||
    falha "typing 5 into Edit3 changed no result"
sem_janela "^$TITULO\$" || falha "typing 5 into Edit3 showed an error box"
clica_em "$PRINCIPAL" Form1 Edit10
afasta_ponteiro
visto=$(texto_do_campo)
[[ $visto == 5 ]] && passa "Edit10 follows Edit3: \"5\"" || falha "Edit10 reads \"$visto\", not \"5\""
captura_tela "$PASTA/depois.png"

fim
