#!/usr/bin/env bash
# The Windows program file under Wine on a real X server: a refused text
# brings up the system's error box, Enter closes it, and the program goes on
# with the focus back in its main window; the next keystroke recalculates;
# closing the main window ends the program with status 0.
#
# The program runs in the locale of Wine's own services (English, decimal
# point "."): Wine takes each process's locale from LANG and, when a process
# starts in a locale other than the one the prefix's settings were written
# for, writes them anew, so a program started in another locale than a
# service that starts beside it may read either's separator. With "." the
# text "0," in "Ganho da antena" (Edit2, at 120, 125, 41 x 21, start text "0")
# is refused with the box "'0,' is not a valid floating point value.".
#
#   caixa_de_erro.sh PROGRAM DIR    (PROGRAM: a file named vatrel that runs
#                                    vatrel.exe under Wine)
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/sessao.sh"

inicia_sessao
inicia_programa LANG=C.UTF-8 LC_ALL=C.UTF-8
captura_tela "$PASTA/0-inicio.png"

foco_na_principal() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]; }

clica_em "$PRINCIPAL" Form1 Edit2
afasta_ponteiro
tecla End
resultados "$PASTA/1-antes.png"
digita ","
caixa=$(espera_janela "^$TITULO\$" 20) || aborta "no error box after typing \",\" into \"0\""
espera_quieta "$caixa" || falha "the error box did not finish painting"
passa "the box is titled \"$TITULO\""
captura_tela "$PASTA/2-caixa.png"

fecha_caixa_com_enter "$caixa" "the error box"
janela_fechada "$PRINCIPAL" && { falha "the main window is gone"; fim; }
espera 5 foco_na_principal && passa "the main window has the focus back" ||
    falha "the main window does not have the focus back"
resultados_mudaram "$PASTA/1-antes.png" && falha "the refused text changed the results" ||
    passa "the refused text left the results as they were"

# The field kept the focus and its text "0,": Backspace leaves "0", and a 3
# after it gives 3 dBi of antenna gain, which changes the results.
tecla BackSpace
digita "3"
# The recalculation is the program's answer to an input after the box:
# without it, the program may have ended.
if espera 10 resultados_mudaram "$PASTA/1-antes.png"; then
    passa "typing 3 in the field recalculated: the program goes on after the box"
else
    confere_se_terminou "closing the error box"
    falha "typing 3 in the field changed no result"
fi
captura_tela "$PASTA/3-depois.png"

encerra_com_alt_f4
if ! programa_vivo; then
    wait "$PID_PROGRAMA"
    estado=$?
    ((estado == 0)) && passa "it ended with status 0" || falha "it ended with status $estado"
    PID_PROGRAMA=
fi
fim
