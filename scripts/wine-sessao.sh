# Sourced by the scripts that run the Windows programs under Wine: starts
# the Wine session of build folder $1 on an X server of its own, from the
# first free display from $2, and ends both when the script exits; a
# session that cannot start ends the script.
#
# The build's own Wine prefix, and one persistent wineserver for the whole
# run: the prefix's services start now, with their output away from ctest's
# pipes (started by a test, they would hold its output open and ctest would
# wait on it until they ended), and stay up between the runs measured, as
# Windows's do.
#
# The session's locale is English with the decimal point, whatever the
# caller's: Wine takes it from LANG, for the services as for the programs.
export WINEPREFIX="$PWD/$1/wine" WINEDEBUG=-all LANG=C.UTF-8
unset LC_ALL
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null || true  # one left by an interrupted run
wineserver -p

# The X server and window manager, started as every script starts them,
# with their logs in a folder of the session's own.
source "$(dirname "${BASH_SOURCE[0]}")/sessao-x.sh"
WINE_SESSAO_LOGS=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; sessao_x_encerra; rm -rf "$WINE_SESSAO_LOGS"' EXIT
if ! sessao_x_inicia "$WINE_SESSAO_LOGS" 1280 1024 "$2"; then
  cat "$WINE_SESSAO_LOGS"/*.log >&2 2>/dev/null
  exit 1
fi

wineboot -i >/dev/null 2>&1  # makes the prefix, or brings it up to date
# Without the 32-bit half wineboot leaves the Fonts folder empty: Wine's own
# fonts go there, "MS Sans Serif" among them.
shopt -s nullglob
fontes=(/usr/share/wine/fonts/*)
if ((${#fontes[@]})); then
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp -u "${fontes[@]}" "$WINEPREFIX/drive_c/windows/Fonts/"
fi
shopt -u nullglob
