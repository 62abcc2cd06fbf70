#!/usr/bin/env bash
# "Copiar resultados" in the program file on a real X server, on either
# desktop (the Windows program runs under Wine): the main window's context
# menu, opened with the right mouse button on a result, with Shift+F10 and
# with the Menu key on the option selector, puts the window's figures on the
# clipboard as plain text. Read back with xclip on Linux; under Wine, through
# the Windows clipboard API by a small Windows program, which also shows the
# line ends (CR LF there, LF on Linux).
#
#   copia.sh PROGRAM DIR TABLES [WINDOWS-CLIPBOARD]
#       (WINDOWS-CLIPBOARD: a command that prints the text on the Windows
#        clipboard, or puts its one argument there; without one, xclip reads
#        and writes the X clipboard)
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

AREA_WINDOWS=${4:-}

# The start values in the session's locale (C: a decimal point), as the
# windows show them: the figures of the start-up transcript (inicio.out).
ESPERADO='VATREL V0.4 Transmissor - Cabo - Antena : Relações básicas
Freqüência : 146 MHz
Ganho da antena: 0 dBi
Potência direta TX : 100 W
Tipo de cabo : RG 58 C/U
Comprimento : 10 m
ROE da antena : 1 / 1 ( de 1 a infinito )
Determinar : o efeito da perda do cabo sobre a ROE no TX, baseado na : ROE da antena
TRANSMISSOR
ROE = 1.00 / 1 (ref: 50 ohms)
Coef. de reflexão de potência = 0.0000
Potência direta = 100.00 W
Potência refletida = 0.00 mW
CABO
Perda básica = 2.03 dB
Perda por descasamento = 0.00 dB
Perda TOTAL = 2.03 dB
Impedância = 50 ohms
Capacidade = 101 pF/m
Fator de velocidade = 66.6 %
1/4 de onda no cabo = 34.20 cm
Meia onda no cabo = 68.40 cm
ANTENA
ROE = 1.00 / 1 (ref: 50 ohms)
Coef. de reflexão de potência = 0.000
Potência direta = 62.66 W
Potência refletida = 0.00 W
Potência irradiada = 62.66 W
EIRP = 62.66 W = 47.97 dBm
Comprimento de onda no ar = 2.05 m
Sistema
Potência total perdida = 37.34 W
Rendimento do sistema = 62.70 %'

# The clipboard's text, byte for byte.
area() {
    if [[ -n $AREA_WINDOWS ]]; then
        "$AREA_WINDOWS" 2>>"$PASTA/area_windows.log"
    else
        timeout 5 xclip -o -selection clipboard 2>/dev/null
    fi
}
# A marker put on the clipboard first tells the program's copy from what
# was there before.
MARCA_DA_AREA='(nada copiado)'
marca_area() {
    if [[ -n $AREA_WINDOWS ]]; then
        "$AREA_WINDOWS" "$MARCA_DA_AREA" 2>>"$PASTA/area_windows.log"
    else
        printf '%s' "$MARCA_DA_AREA" | xclip -i -selection clipboard 2>/dev/null
    fi
    espera 10 eval '[[ $(area) == "$MARCA_DA_AREA" ]]' || aborta "the clipboard would not take the marker"
}
area_mudou() { [[ $(area) != "$MARCA_DA_AREA" ]]; }

janelas_do_programa() { xdotool search --onlyvisible --pid "$PID_PROGRAMA" 2>/dev/null | wc -l; }

# Waits for the menu that ACTION (a command) opens, then takes its first
# entry with the keyboard; checks what the clipboard then holds.
copia_por() {
    local como=$1 antes lido
    shift
    marca_area
    antes=$(janelas_do_programa)
    "$@"
    if ! espera 10 eval '(($(janelas_do_programa) > antes))'; then
        falha "$como: no menu opened"
        return
    fi
    passa "$como: a menu opened"
    tecla Down Return
    if ! espera 10 area_mudou; then
        falha "$como: nothing was copied"
        return
    fi
    area >"$PASTA/copiado.txt"
    if [[ -n $AREA_WINDOWS ]]; then
        printf '%s\n' "$ESPERADO" | sed 's/$/\r/' >"$PASTA/esperado.txt"
    else
        printf '%s\n' "$ESPERADO" >"$PASTA/esperado.txt"
    fi
    if cmp -s "$PASTA/copiado.txt" "$PASTA/esperado.txt"; then
        passa "$como: the clipboard holds the report, every line ended as the desktop ends it"
    else
        falha "$como: the clipboard holds another text:"
        diff <(cat -A "$PASTA/esperado.txt") <(cat -A "$PASTA/copiado.txt") | head -n 20
    fi
}

inicia_sessao
inicia_programa

# The right mouse button on a result (the CABO panel's basic loss).
clica_com_o_direito() {
    local x y w h cx cy resto
    read -r x y w h <<<"$(retangulo Form1 Label8)"
    read -r cx cy resto <<<"$(cliente "$PRINCIPAL")"
    ponteiro_em $((cx + x + w / 2)) $((cy + y + h / 2))
    xdotool click 3
}
copia_por "right click on a result" clica_com_o_direito
afasta_ponteiro

# The keyboard: from the frequency field, Shift+Tab reaches the option
# selector's alternatives, which is no text field.
clica_em "$PRINCIPAL" Form1 Edit1
afasta_ponteiro
tecla shift+Tab
copia_por "Shift+F10 on the option selector" tecla shift+F10
copia_por "the Menu key on the option selector" tecla Menu

captura_tela "$PASTA/depois.png"
fim
