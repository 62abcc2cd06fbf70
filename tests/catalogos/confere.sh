#!/bin/bash
# The catalogues of the program's texts, checked with gettext's own tools:
#   confere.sh modelo TEXTOS POT   the committed template is what the window
#                                  tables give now (vatrel_textos), byte for byte
#   confere.sh completo PO         msgfmt --check finds nothing, and every
#                                  text is translated, none fuzzy
#   confere.sh mesmos PO POT       the catalogue holds exactly the template's
#                                  texts (msgcmp both ways)
# po/atualiza.sh brings a template and its catalogues back in step.
set -euo pipefail
export LANG=C.UTF-8 LC_ALL=C.UTF-8  # gettext's own messages, read below, in English

case "${1:-}" in
modelo)
    textos=$2 pot=$3
    if ! diff -u "$pot" <("$textos") >&2; then
        echo "the template is not what the windows show now: run po/atualiza.sh" >&2
        exit 1
    fi
    ;;
completo)
    po=$2
    # msgfmt tells its statistics on standard error: "N translated messages."
    # alone when nothing is fuzzy or untranslated.
    estatistica=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    echo "$po: $estatistica"
    if ! [[ $estatistica =~ ^[1-9][0-9]*\ translated\ messages?\.$ ]]; then
        echo "$po: not every text translated, or a fuzzy one left" >&2
        exit 1
    fi
    ;;
mesmos)
    po=$2 pot=$3
    # Each text of the template has its entry in the catalogue, and the
    # catalogue has no entry the template lacks.
    msgcmp "$po" "$pot"
    msgcmp --use-untranslated "$pot" "$po"
    ;;
*)
    echo "usage: $0 modelo TEXTOS POT | completo PO | mesmos PO POT" >&2
    exit 2
    ;;
esac
