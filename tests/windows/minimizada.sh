#!/usr/bin/env bash
# Started minimised (as a shortcut set to "Minimized" starts it, through
# WinMain's show command), the Windows program opens its main window as an
# icon, not on the screen; asked back, the window comes up whole.
#
#   minimizada.sh PROGRAM DIR    (PROGRAM: a file named vatrel that starts
#                                 vatrel.exe minimised under Wine and waits for it)
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/sessao.sh"

inicia_sessao
"$PROGRAMA" >>"$PASTA/programa.log" 2>&1 &
PID_PROGRAMA=$!

janela_criada() { PRINCIPAL=$(xdotool search --name 'VATREL V0\.4' 2>/dev/null | head -n1); [[ -n $PRINCIPAL ]]; }
iconica() { [[ $(xprop -id "$PRINCIPAL" WM_STATE 2>/dev/null) == *'window state: Iconic'* ]]; }

espera 60 janela_criada || aborta "the main window was not created within 60 s (see programa.log)"
espera 10 iconica && passa "the main window opened as an icon" || falha "the main window did not open as an icon"
janela_fechada "$PRINCIPAL" && passa "nothing of it is on the screen" || falha "the minimised window is on the screen"

xdotool windowactivate "$PRINCIPAL" 2>/dev/null
espera 10 eval '! janela_fechada "$PRINCIPAL"' && passa "asked back, it comes up" || falha "it did not come up again"
espera_assentada "$PRINCIPAL" >/dev/null
read -r _ _ w h <<<"$(cliente "$PRINCIPAL")"
((w == 761 && h == 505)) && passa "with its client area of 761 x 505" || falha "its client area is $w x $h"
captura_tela "$PASTA/restaurada.png"
fim
