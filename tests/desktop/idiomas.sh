#!/usr/bin/env bash
# The program file speaks the user's language: started under each case's
# environment and command line, its four windows are read through AT-SPI
# (idiomas.py: titles, captions, groups, options and buttons, the help
# window that F1 opens) in the language the case expects, looked up in the
# compiled catalogues beside the program, and grabbed, as
# DIR/CASE-principal.png, -ajuda, -sobre and -outro_cabo, for a look.
# ESCALA=2 runs the program at Qt's scale factor 2, in English and Spanish;
# CASO=NAME runs one case of the table.
#
#   idiomas.sh PROGRAM DIR SCENARIO_RUNNER
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

if ((ESCALA > 1)); then
    TELA_L=$((1024 * ESCALA)) TELA_A=$((768 * ESCALA))
fi
inicia_sessao
inicia_acessibilidade
CATALOGOS=$(cd "$(dirname "$PROGRAMA")/.." && pwd)/share/locale

# case | the language expected | the decimal separator, the numbers' locale's | the environment (env's
# own syntax) | -- and the program's arguments.
# gettext's order: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG; --language above them all; the C locale,
# Brazilian Portuguese and a language with no catalogue give the program's own texts.
casos=(
    "ingles|en|.|LANG=en_US.UTF-8"
    "espanhol|es|,|LANG=es_ES.UTF-8"
    "portugues|pt|,|LANG=pt_BR.UTF-8"
    "c|pt|.|LANG=C.UTF-8"
    "alemao|pt|,|LANG=de_DE.UTF-8"
    "lista_pt_en|pt|,|LANG=pt_BR.UTF-8 LANGUAGE=pt_BR:pt:en"
    "lc_all|en|.|LANG=es_ES.UTF-8 LC_ALL=en_US.UTF-8"
    "lc_messages|es|.|LANG=en_US.UTF-8 LC_MESSAGES=es_ES.UTF-8"
    "language|es|.|LANG=en_US.UTF-8 LANGUAGE=es"
    "language_em_c|pt|.|LANG=C LANGUAGE=es"
    "opcao_longa|es|,|LANG=pt_BR.UTF-8 -- --language es"
    "opcao_curta_em_c|en|.|LANG=C.UTF-8 LANGUAGE=es -- -l en"
)
((ESCALA > 1)) && casos=("ingles|en|.|LANG=en_US.UTF-8" "espanhol|es|,|LANG=es_ES.UTF-8")
# CASO=NAME runs that case alone.
if [[ -n ${CASO:-} ]]; then
    for caso in "${casos[@]}"; do [[ ${caso%%|*} == "$CASO" ]] && casos=("$caso") && break; done
    [[ ${#casos[@]} == 1 && ${casos[0]%%|*} == "$CASO" ]] || aborta "no case named $CASO"
fi

for caso in "${casos[@]}"; do
    IFS='|' read -r nome idioma separador linha <<<"$caso"
    read -ra argumentos <<<"$linha"
    echo "-- $nome: $linha, in $idioma"
    inicia_programa -u LC_ALL -u LANGUAGE -u LC_MESSAGES QT_SCALE_FACTOR="$ESCALA" "${argumentos[@]}"
    "$PYTHON" "$PASTA_DE_TESTES/idiomas.py" "$PID_PROGRAMA" "$PRINCIPAL" "$CATALOGOS" "$idioma" "$separador" \
        "$PASTA/$nome" ||
        falha "$nome: the windows do not speak $idioma"
    encerra_com_alt_f4
    programa_vivo && aborta "the program of case $nome still runs"
    PID_PROGRAMA=
done

# Cases of one language and one decimal separator show one main window,
# whichever way the language was chosen: the same pixels but for a text
# cursor (up to 40 of them).
declare -A primeiro
for caso in "${casos[@]}"; do
    IFS='|' read -r nome idioma separador _ <<<"$caso"
    chave="$idioma $separador"
    if [[ -z ${primeiro[$chave]:-} ]]; then
        primeiro[$chave]=$nome
        continue
    fi
    diferentes=$(pixels_diferentes "$PASTA/${primeiro[$chave]}-principal.png" "$PASTA/$nome-principal.png")
    ((diferentes <= 40)) && passa "$nome: the main window is the one of ${primeiro[$chave]}" ||
        falha "$nome: the main window differs from the one of ${primeiro[$chave]} in $diferentes pixels"
done
fim
