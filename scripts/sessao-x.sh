# Sourced by every script that needs an X display of its own: the desktop
# checks, the Windows tests under Wine, the benchmarks and the package's
# check on a fresh system. One way to start an X server and a window
# manager, and to end them.
#
#   sessao_x_inicia PASTA LARGURA ALTURA [PRIMEIRO_DISPLAY]
#
# starts Xvfb (LARGURA x ALTURA, 24 bits, 96 dpi) on the first free display
# from PRIMEIRO_DISPLAY on, with its log in PASTA/xvfb.log, waits until it
# answers with the asked size, then starts openbox (log in PASTA/openbox.log)
# and waits until it manages the screen. It exports DISPLAY and sets
# PID_XVFB and PID_WM; on failure it prints why and returns 1, with nothing
# left running. sessao_x_encerra ends both. Every wait polls with a bound.

PID_XVFB=
PID_WM=

# Polls COMMAND every 0.1 s until it succeeds, for at most about SECONDS.
sessao_x_espera() {
    local vezes=$(($1 * 10))
    shift
    while ! "$@"; do
        ((vezes-- > 0)) || return 1
        sleep 0.1
    done
}

# True when some X server (ours or another's, maybe in another mount
# namespace that shares our abstract sockets) already uses display N.
sessao_x_ocupado() {
    [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 ]] ||
        grep -aq "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

# openbox announces itself (_NET_SUPPORTING_WM_CHECK) before it has read its
# configuration and made its workspaces; a request to switch workspace sent
# in between can be lost. It manages the screen once both are there.
sessao_x_wm_ativo() {
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] &&
        [[ $(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null) =~ =\ *[1-9] ]]
}

sessao_x_inicia() {
    local pasta=$1 largura=$2 altura=$3 n=${4:-$((200 + $$ % 3000))} tentativa
    local arquivo=$pasta/display
    for ((tentativa = 0; tentativa < 20; tentativa++, n++)); do
        sessao_x_ocupado "$n" && continue
        : >"$arquivo"
        # -displayfd: the server writes its display number once it listens.
        Xvfb ":$n" -displayfd 3 -screen 0 "${largura}x${altura}x24" -dpi 96 -nolisten tcp -noreset 3>"$arquivo" \
            >"$pasta/xvfb.log" 2>&1 &
        PID_XVFB=$!
        if sessao_x_espera 20 eval 'grep -q "^[0-9]" "$arquivo" || ! kill -0 $PID_XVFB 2>/dev/null' &&
            kill -0 "$PID_XVFB" 2>/dev/null && ! grep -q 'already' "$pasta/xvfb.log" &&
            [[ $(DISPLAY=:$n xdpyinfo 2>/dev/null) =~ dimensions:\ *${largura}x${altura}\ pixels ]]; then
            break
        fi
        kill "$PID_XVFB" 2>/dev/null
        wait "$PID_XVFB" 2>/dev/null
        PID_XVFB=
    done
    if [[ -z $PID_XVFB ]]; then
        echo "no free display answered for Xvfb (see $pasta/xvfb.log)" >&2
        return 1
    fi
    export DISPLAY=:$n
    # A window manager, as on any desktop: without one, Wine waits on every
    # window it shows or hides for a state change that never comes.
    openbox --sm-disable >"$pasta/openbox.log" 2>&1 &
    PID_WM=$!
    if ! sessao_x_espera 20 sessao_x_wm_ativo; then
        echo "openbox did not start (see $pasta/openbox.log)" >&2
        sessao_x_encerra
        return 1
    fi
}

# Safe in a script that stops at the first failing command (set -e): a
# server already gone, or one that ends on the signal, is no failure here.
sessao_x_encerra() {
    local pid
    for pid in "$PID_WM" "$PID_XVFB"; do
        if [[ -n $pid ]]; then kill "$pid" 2>/dev/null || true; fi
    done
    for pid in "$PID_WM" "$PID_XVFB"; do
        if [[ -n $pid ]]; then wait "$pid" 2>/dev/null || true; fi
    done
    PID_WM= PID_XVFB=
    return 0
}
