#!/usr/bin/env bash
# Without a graphical display the program says so plainly and exits with
# status 1: no abort, no core dump, no hang. Tried with neither DISPLAY nor
# WAYLAND_DISPLAY set, with DISPLAY naming a display that no server has, and
# with WAYLAND_DISPLAY naming a compositor that is not there. A platform
# plugin that cannot be loaded is told apart, with Qt's reason.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

# A display number that nothing serves.
n=$((5000 + $$ % 1000))
while display_ocupado "$n"; do n=$((n + 1)); done

cd "$PASTA" || aborta "no work directory"
ulimit -c 0
for caso in "no DISPLAY nor WAYLAND_DISPLAY|" "DISPLAY=:$n, no server there|DISPLAY=:$n" \
    "WAYLAND_DISPLAY naming no compositor|WAYLAND_DISPLAY=sem-compositor-$n"; do
    IFS="|" read -r rotulo ambiente <<<"$caso"
    saida=$(timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY $ambiente "$PROGRAMA" 2>&1 </dev/null)
    estado=$?
    printf '%s\n' "--- $rotulo" "$saida" >>"$PASTA/saida.txt"
    if ((estado == 1)); then
        passa "$rotulo exit status 1"
    elif ((estado == 124)); then
        falha "$rotulo the program did not end within 30 s"
    else
        falha "$rotulo exit status $estado, expected 1 (see saida.txt)"
    fi
    if [[ ${saida,,} == *display* && $saida != *Reinstalling* ]]; then
        passa "$rotulo it says that no display was found: $(head -n1 <<<"$saida")"
    else
        falha "$rotulo its message does not say plainly that no display was found: $(head -n2 <<<"$saida")"
    fi
done

# A platform plugin that cannot be loaded is no missing display: the program
# says which, with Qt's own reason (which names the plugin). Wayland's, as a
# user without qt6-wayland meets it; a name no Qt has where it is installed.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null)
plataforma=wayland
compgen -G "$plugins/platforms/libqwayland*" >/dev/null && plataforma=nenhuma-$$
rotulo="QT_QPA_PLATFORM=$plataforma, no such plugin:"
saida=$(timeout 30 env QT_QPA_PLATFORM="$plataforma" "$PROGRAMA" 2>&1 </dev/null)
estado=$?
printf '%s\n' "--- $rotulo" "$saida" >>"$PASTA/saida.txt"
((estado == 1)) && passa "$rotulo exit status 1" || falha "$rotulo exit status $estado, expected 1 (see saida.txt)"
primeira=$(head -n1 <<<"$saida")
if [[ $primeira == *"the Qt platform plugin could not be loaded: "*"\"$plataforma\""* && $saida != *Reinstalling* &&
    ${primeira,,} != *"no graphical display"* ]]; then
    passa "$rotulo it says that the plugin could not be loaded, and why: $primeira"
else
    falha "$rotulo its message does not say that the plugin could not be loaded, with Qt's reason: $(head -n2 <<<"$saida")"
fi

fim
