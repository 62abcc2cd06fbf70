#!/usr/bin/env bash
# The four windows of the program file on a real X server, on either
# desktop (the Windows program runs under Wine): each opens as the user opens
# it, with the client area its layout gives, and closes with Alt+F4, the
# platform's close keystroke, which gives the focus back to the main window.
# Grabs of each are left in DIR for a look.
#
#   janelas.sh PROGRAM DIR    (PROGRAM: the program, or a file named vatrel
#                              that runs vatrel.exe under Wine)
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa

foco_na_principal() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]; }

# Checks the client size of window ID (named NAME, FORM in the layouts)
# and grabs it as FILE.
confere_janela() {
    local id=$1 nome=$2 largura altura arquivo=$4 x y w h
    read -r largura altura <<<"$(tamanho_da_janela "$3")"
    espera_assentada "$id" >/dev/null || falha "$nome did not settle"
    read -r x y w h <<<"$(cliente "$id")"
    ((w == largura && h == altura)) && passa "$nome: client area ${w} x ${h}" ||
        falha "$nome: client area ${w} x ${h}, not ${largura} x ${altura}"
    ((x >= 0 && y >= 0 && x + w <= TELA_L && y + h <= TELA_A)) && passa "$nome: wholly on the screen" ||
        falha "$nome: client area at $x, $y reaches off the screen"
    captura "$id" "$arquivo"
}

# Closes window ID with Alt+F4; the main window must have the focus back.
fecha_com_alt_f4() {
    local id=$1 nome=$2
    # The keystroke goes to the window the window manager holds active:
    # pressed before it has taken this one in, it would reach another.
    xdotool windowactivate --sync "$id" 2>/dev/null
    espera 5 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$id" ]]' ||
        falha "$nome: it would not become the active window"
    tecla alt+F4
    if espera 10 janela_fechada "$id"; then
        passa "$nome: Alt+F4 closed it"
    else
        falha "$nome: Alt+F4 did not close it"
        # What the window manager and the X server held then, and whether
        # the window closes late or never, for whoever reads the failure.
        echo "  active window $(xdotool getactivewindow 2>/dev/null), input focus $(xdotool getwindowfocus 2>/dev/null)"
        xprop -id "$id" WM_STATE _NET_WM_STATE WM_PROTOCOLS 2>&1 | sed 's/^/  /'
        espera 10 janela_fechada "$id" && echo "  it closed within ten seconds more" ||
            echo "  it was still open ten seconds later"
    fi
    espera 5 foco_na_principal && passa "$nome: the main window has the focus back" ||
        falha "$nome: the main window does not have the focus back"
}

confere_janela "$PRINCIPAL" "main window" Form1 "$PASTA/principal.png"

# The speed buttons on Panel9: Ajuda and Sobre...
clica_em "$PRINCIPAL" Form1 SpeedButton1
afasta_ponteiro
ajuda=$(espera_janela '^ Ajuda$' 10) || aborta "Ajuda opened no help window"
confere_janela "$ajuda" "help window" Form4 "$PASTA/ajuda.png"
fecha_com_alt_f4 "$ajuda" "help window"

clica_em "$PRINCIPAL" Form1 SpeedButton2
afasta_ponteiro
sobre=$(espera_janela '^ Sobre\.\.\.$' 10) || aborta "Sobre... opened no about window"
confere_janela "$sobre" "about window" Form3 "$PASTA/sobre.png"
fecha_com_alt_f4 "$sobre" "about window"

outro=$(escolhe_outro_cabo) || aborta "picking Outro ... opened no custom-cable window"
confere_janela "$outro" "custom-cable window" Form2 "$PASTA/outro_cabo.png"
fecha_com_alt_f4 "$outro" "custom-cable window"

captura_tela "$PASTA/tela.png"
fim
