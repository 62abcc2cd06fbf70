# Sourced by the scripts that run the Windows programs under Wine: starts
# the Wine session of build folder $1 on an X server of its own, from the
# first free display from $2, and ends both when the script exits.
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

n=$2
while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, as on any desktop: without one Wine waits on every
# window it shows or hides for a state change that never comes.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'wineserver -k 2>/dev/null || true; kill $wm $xvfb 2>/dev/null || true' EXIT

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
