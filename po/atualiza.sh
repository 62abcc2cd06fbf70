#!/bin/bash
# For a translator, or after a caption of a window changed: writes the
# template po/vatrel.pot anew from the window tables (vatrel_textos, built
# in BUILD, by default build/) and merges it into each language's catalogue
# po/LANG.po. A new text arrives untranslated, a changed one fuzzy with its
# old translation as a guess, and a text gone is kept as obsolete (#~) for a
# while: translate them (Poedit, Weblate, a text editor) until
# catalogos.completo passes, then commit the template with its catalogues.
#   bash po/atualiza.sh [BUILD]
set -euo pipefail
export LANG=C.UTF-8 LC_ALL=C.UTF-8
po=$(cd "$(dirname "$0")" && pwd)
build=${1:-$po/../build}
cmake --build "$build" --target vatrel_textos
"$build/po/vatrel_textos" > "$po/vatrel.pot.novo"
mv "$po/vatrel.pot.novo" "$po/vatrel.pot"
for catalogo in "$po"/*.po; do
    # Long lines as the template has them: one line per text.
    msgmerge --quiet --update --backup=none --no-wrap "$catalogo" "$po/vatrel.pot"
    printf '%s: ' "$(basename "$catalogo")"
    msgfmt --check --statistics -o /dev/null "$catalogo"
done
