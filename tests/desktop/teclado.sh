#!/usr/bin/env bash
# The keyboard reaches what the mouse does, on the real program file, on
# either desktop (the Windows program runs under Wine): F1 shows the help
# from every window; Escape closes the help and about windows; Alt+J and
# Alt+S press "Ajuda" and "Sobre..." with the focus left in the field the
# user was in; Tab reaches the about window's link and Enter and Space open
# it; in the custom-cable window Enter and Escape do nothing and Alt+C and
# Alt+A press "Cancela" and "Aceita". Grabs of the buttons are left in DIR.
#
#   teclado.sh PROGRAM DIR RUNNER    (PROGRAM: the program, or a file named
#                                     vatrel that runs vatrel.exe under Wine)
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao

# The about window's link hands its address to the desktop's opener,
# xdg-open (under Wine through its browser launcher, which runs the same):
# ours only writes it down.
mkdir -p "$PASTA/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$PASTA/enderecos" >"$PASTA/bin/xdg-open"
chmod +x "$PASTA/bin/xdg-open"
enderecos_abertos() { [[ -f $PASTA/enderecos ]] && wc -l <"$PASTA/enderecos" || echo 0; }

inicia_programa PATH="$PASTA/bin:$PATH"

ativa() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
foco_na_principal() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$PRINCIPAL" ]]; }

# Waits for window ID (NAME in the messages) to be the active one, as it is
# once shown by the program; a user would click it otherwise.
espera_ativa() {
    local id=$1 nome=$2
    espera 10 ativa "$id" && return 0
    echo "note: $nome did not become the active window by itself; activated"
    xdotool windowactivate --sync "$id" 2>/dev/null
    espera 5 ativa "$id" || falha "$nome: it would not become the active window"
}

# Presses KEY in window ID, and checks that it closes (WHAT says which).
fecha_com() {
    local tecla_=$1 id=$2 oque=$3
    espera_ativa "$id" "$oque"
    tecla "$tecla_"
    espera 10 janela_fechada "$id" && passa "$tecla_ closed $oque" || falha "$tecla_ did not close $oque"
}

# The main window has the focus back, still in the field the user was in,
# with nothing typed there: a digit typed now changes the results, and
# Backspace brings back the results grabbed in ANTES. The recalculation is
# also the program's answer to everything pressed before it.
confere_campo_da_principal() {
    local antes=$1 oque=$2
    espera 5 foco_na_principal || falha "$oque: the main window does not have the focus back"
    digita 5
    if espera 10 resultados_mudaram "$antes"; then
        tecla BackSpace
        espera 10 eval '! resultados_mudaram "$antes"' &&
            passa "$oque: the field kept the focus, with nothing typed in it" ||
            falha "$oque: the results differ from those before (something was typed in the field)"
    else
        confere_se_terminou "$oque"
        falha "$oque: typing in the field changed no result (the focus left it)"
    fi
}

captura "$PRINCIPAL" "$PASTA/botoes-principal.png" $(retangulo Form1 Panel9)

clica_em "$PRINCIPAL" Form1 Edit1
afasta_ponteiro
tecla End
resultados "$PASTA/resultados.png"

# F1 and Alt+J in the main window's field, each closed with Escape.
for teclas in F1 alt+j; do
    tecla "$teclas"
    if ajuda=$(espera_janela '^ Ajuda$' 10); then
        passa "$teclas in the main window shows the help window"
        captura_tela "$PASTA/ajuda-$teclas.png"
        fecha_com Escape "$ajuda" "the help window"
    else
        falha "$teclas in the main window showed no help window"
    fi
    confere_campo_da_principal "$PASTA/resultados.png" "$teclas"
done

# Alt+S, then Tab to the link, Enter and Space; F1 from there; Escape.
tecla alt+s
sobre=$(espera_janela '^ Sobre\.\.\.$' 10) || aborta "Alt+S showed no about window"
passa "Alt+S in the main window shows the about window"
espera_ativa "$sobre" "the about window"
tecla Tab
captura "$sobre" "$PASTA/sobre-link.png"
antes=$(enderecos_abertos)
tecla Return
espera 10 eval '(($(enderecos_abertos) == antes + 1))' && passa "Enter on the link opened an address" ||
    falha "Enter on the link opened nothing"
tecla space
espera 10 eval '(($(enderecos_abertos) == antes + 2))' && passa "Space on the link opened an address" ||
    falha "Space on the link opened nothing"
aberto=$(tail -n1 "$PASTA/enderecos" 2>/dev/null)
[[ $aberto == https://* ]] && passa "the address opened is the home page, $aberto" ||
    falha "the address opened is \"$aberto\""
tecla F1
if ajuda=$(espera_janela '^ Ajuda$' 10); then
    passa "F1 in the about window shows the help window"
    fecha_com Escape "$ajuda" "the help window"
else
    falha "F1 in the about window showed no help window"
fi
fecha_com Escape "$sobre" "the about window"
confere_campo_da_principal "$PASTA/resultados.png" "Alt+S and the about window"

# The custom-cable window: Enter and Escape in its field do nothing, F1
# shows the help, Alt+C cancels; opened again, Alt+A accepts.
outro=$(escolhe_outro_cabo) || aborta "picking Outro ... opened no custom-cable window"
espera_ativa "$outro" "the custom-cable window"
read -r _ topo_dos_botoes _ altura_dos_botoes <<<"$(retangulo Form2 SpeedButton1)"
read -r _ _ largura_do_outro _ <<<"$(cliente "$outro")"
captura "$outro" "$PASTA/botoes-outro-cabo.png" 0 $((topo_dos_botoes - 4)) "$largura_do_outro" $((altura_dos_botoes + 8))
tecla Return Escape
# F1 next: the help window is the program's answer to it, and so to the
# keys before it, which must have left the custom-cable window open.
tecla F1
if ajuda=$(espera_janela '^ Ajuda$' 10); then
    passa "F1 in the custom-cable window shows the help window"
    janela_fechada "$outro" && falha "Enter or Escape closed the custom-cable window" ||
        passa "Enter and Escape in the custom-cable window's field leave it open"
    fecha_com Escape "$ajuda" "the help window"
else
    falha "F1 in the custom-cable window showed no help window"
fi
fecha_com alt+c "$outro" "the custom-cable window (Cancela)"
outro=$(escolhe_outro_cabo) || aborta "picking Outro ... again opened no custom-cable window"
fecha_com alt+a "$outro" "the custom-cable window (Aceita)"

captura_tela "$PASTA/tela.png"
fim
