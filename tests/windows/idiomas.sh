#!/usr/bin/env bash
# The Windows program file under Wine on a real X server, in the user's
# language: the display language Windows reports for the user (under Wine,
# the one of the process's LC_MESSAGES or LANG) chooses the catalogue, and
# --language/-l overrides it; Portuguese, a language without a catalogue and
# "pt_BR" on the command line show the Portuguese texts. For each start, the
# main window's title and what a screen reader reads of it from another
# program (arvore_acessivel.exe) are checked against the catalogues in po/:
# a few captions in the language, and no name in another language's words.
# The first starts also open the help (F1), about and custom-cable windows
# and check their titles and trees alike; grabs of the four windows in each
# language are left in DIR, named after the language, for a look. --help and
# a wrong argument show the usage text in a message box.
#
#   idiomas.sh PROGRAM DIR RUNNER ARVORE PO_DIR
#              (PROGRAM, RUNNER and ARVORE: files that run vatrel.exe, the
#               scenario runner and arvore_acessivel.exe under Wine)
ARVORE=$4
PO=${5:?folder of the catalogues}
source "$(dirname "${BASH_SOURCE[0]}")/../desktop/sessao.sh"

TEXTOS="$PASTA_DE_TESTES/../windows/textos_po.py"
# A text of the program's in language IDIOMA (pt: as written).
texto() { python3 "$TEXTOS" traduz "$PO" "$1" "$2"; }
# An extended regular expression that matches exactly TEXT.
exato() { printf '^%s$' "$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$1")"; }

inicia_sessao

# What a screen reader reads of the windows now on the screen into FILE,
# read in the program's locale (Wine writes the user's settings anew when a
# program starts in another one); nomes_de FILE TITLE prints the names read
# of window TITLE, one a line (a name of several lines on as many).
le_arvore() { env "${AMBIENTE[@]}" "$ARVORE" >"$1" 2>>"$PASTA/arvore.log"; }
nomes_de() { awk -F'\t' -v t="$2" 'NF > 1 { dela = $1 == t; if (dela) print $2; next } dela' "$1" | tr -d '\r'; }

# Checks what a screen reader reads of window TITLE (NAME in the messages)
# in language IDIOMA: it holds each name NAMES... (texts of the program's,
# looked up in the catalogues, as a field's name reads them: a caption
# without its colon, or the caption itself), and no name of another
# language's.
confere_arvore() {
    local idioma=$1 titulo=$2 nome=$3 arquivo=$PASTA/arvore-$1-$4.txt original esperado estranhos
    shift 4
    le_arvore "$arquivo.tudo" || { falha "$idioma, $nome: the accessibility tree could not be read"; return; }
    nomes_de "$arquivo.tudo" "$titulo" >"$arquivo"
    if [[ ! -s $arquivo ]]; then
        falha "$idioma, $nome: no accessible name read of it"
        return
    fi
    for original in "$@"; do
        if esperado=$(python3 "$TEXTOS" procura "$PO" "$idioma" "$original" <"$arquivo"); then
            passa "$idioma, $nome: a screen reader reads \"$esperado\""
        else
            falha "$idioma, $nome: no element reads \"$esperado\" (see $arquivo)"
        fi
    done
    estranhos=$(python3 "$TEXTOS" estranhos "$PO" "$idioma" <"$arquivo")
    if [[ -z $estranhos ]]; then
        passa "$idioma, $nome: no name in another language ($(wc -l <"$arquivo") names)"
    else
        falha "$idioma, $nome: names in another language: $(tr '\n' '|' <<<"$estranhos")"
    fi
}

# The window whose title is TEXT of the program's in language IDIOMA,
# waited for; its id printed.
espera_titulo() { espera_janela "$(exato "$(texto "$1" "$2")")" 10; }

# Starts the program with environment AMBIENTE and arguments, as the user
# starts it, and checks its main window in language IDIOMA (WHY says how
# the language was chosen); with TODAS=1, the three other windows too, and
# grabs of each.
confere_inicio() {
    local idioma=$1 porque=$2 titulo esperado janela
    shift 2
    inicia_programa "${AMBIENTE[@]}" -- "$@"
    esperado=$(texto "$idioma" " VATREL V0.4  Transmissor - Cabo - Antena  :  Relações básicas")
    titulo=$(xdotool getwindowname "$PRINCIPAL" 2>/dev/null)
    [[ $titulo == "$esperado" ]] && passa "$idioma ($porque): the main window's title is \"$titulo\"" ||
        falha "$idioma ($porque): the main window's title is \"$titulo\", not \"$esperado\""
    confere_arvore "$idioma" "$titulo" "main window" "$PID_PROGRAMA" \
        "Freqüência :" "Potência direta TX :" "Tipo de cabo :" " Resultados " "Ajuda" "Perda básica ="
    if ((TODAS)); then
        captura "$PRINCIPAL" "$PASTA/$idioma-principal.png"

        xdotool windowactivate --sync "$PRINCIPAL" 2>/dev/null
        tecla F1
        if janela=$(espera_titulo "$idioma" " Ajuda"); then
            passa "$idioma: F1 shows the help window, \"$(texto "$idioma" " Ajuda")\""
            espera_assentada "$janela" >/dev/null
            captura "$janela" "$PASTA/$idioma-ajuda.png"
            confere_arvore "$idioma" "$(texto "$idioma" " Ajuda")" "help window" "ajuda-$PID_PROGRAMA"
            fecha_janela "$janela" || falha "$idioma: the help window did not close"
        else
            falha "$idioma: F1 showed no help window titled \"$(texto "$idioma" " Ajuda")\""
        fi

        clica_em "$PRINCIPAL" Form1 SpeedButton2
        afasta_ponteiro
        if janela=$(espera_titulo "$idioma" " Sobre..."); then
            passa "$idioma: the about button shows the about window, \"$(texto "$idioma" " Sobre...")\""
            espera_assentada "$janela" >/dev/null
            captura "$janela" "$PASTA/$idioma-sobre.png"
            confere_arvore "$idioma" "$(texto "$idioma" " Sobre...")" "about window" "sobre-$PID_PROGRAMA"
            fecha_janela "$janela" || falha "$idioma: the about window did not close"
        else
            falha "$idioma: the about button showed no window titled \"$(texto "$idioma" " Sobre...")\""
        fi

        if janela=$(escolhe_outro_cabo "$(exato "$(texto "$idioma" " Especificar outro cabo :")")"); then
            passa "$idioma: \"$(texto "$idioma" "Outro ...")\" shows the custom-cable window"
            espera_assentada "$janela" >/dev/null
            captura "$janela" "$PASTA/$idioma-outro_cabo.png"
            confere_arvore "$idioma" "$(texto "$idioma" " Especificar outro cabo :")" "custom-cable window" \
                "outro-$PID_PROGRAMA" "Aceita" "Cancela"
            fecha_janela "$janela" || falha "$idioma: the custom-cable window did not close"
        else
            falha "$idioma: the last list entry showed no custom-cable window in the language"
        fi
    fi
    encerra_com_alt_f4
    PID_PROGRAMA=
}

# The program has no console: the usage text comes in a message box titled
# as the program, and the program ends once it is closed, with status
# STATUS: 0 for --help, 2 for an argument it cannot follow, which the box
# names (TEXT, a line of it).
confere_uso() {
    local esperado=$1 trecho=$2 caixa status nomes=$PASTA/uso-$1.txt
    shift 2
    AMBIENTE=(LANG=C.UTF-8 LC_ALL=C.UTF-8)
    env "${AMBIENTE[@]}" "$PROGRAMA" "$@" >>"$PASTA/programa.log" 2>&1 &
    PID_PROGRAMA=$!
    if ! caixa=$(espera_janela "^$TITULO\$" 60); then
        falha "$*: no message box within 60 s"
        return
    fi
    le_arvore "$nomes.tudo" && nomes_de "$nomes.tudo" "$(xdotool getwindowname "$caixa")" >"$nomes"
    grep -qF "Usage: vatrel [--language CODE]" "$nomes" && grep -qF -- "$trecho" "$nomes" &&
        passa "$*: a message box shows the usage text and \"$trecho\"" ||
        falha "$*: the message box does not read the usage text and \"$trecho\" (see $nomes)"
    xdotool windowactivate --sync "$caixa" 2>/dev/null
    tecla Return
    status=
    espera 15 eval '! programa_vivo' && { wait "$PID_PROGRAMA"; status=$?; }
    PID_PROGRAMA=
    [[ $status == "$esperado" ]] && passa "$*: closing the box ends the program with status $status" ||
        falha "$*: closing the box ended the program with status ${status:-(still running)}, not $esperado"
}
confere_uso 0 "-l, --language CODE" --help
confere_uso 2 "vatrel: 'x1' is not a language code" --language x1

# The user's language alone; then the command line over it. Wine reports
# the C locale's user as an English one.
TODAS=1
AMBIENTE=(LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8); confere_inicio en "the user's language"
AMBIENTE=(LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8); confere_inicio es "the user's language"
AMBIENTE=(LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8); confere_inicio pt "the user's language"
TODAS=0
AMBIENTE=(LANG=C.UTF-8 LC_ALL=C.UTF-8); confere_inicio en "the C locale's user"
AMBIENTE=(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8); confere_inicio pt "a language without a catalogue"
AMBIENTE=(LANG=C.UTF-8 LC_ALL=C.UTF-8); confere_inicio es "--language es" --language es
AMBIENTE=(LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8); confere_inicio en "-l en" -l en
AMBIENTE=(LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8); confere_inicio pt "--language=pt_BR" --language=pt_BR
fim
