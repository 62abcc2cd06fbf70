# Shared by the desktop tests: a private X session (Xvfb and openbox), the
# program started in it, real X input through xdotool, and screen grabs.
# Sourced by each test script, whose arguments are the program file, a
# directory of its own for logs and grabs, and the scenario runner of the
# same build, which prints the windows' layouts.
#
# Every wait polls with a bound; nothing waits on a fixed sleep for the
# program to be ready.

set -uo pipefail

PROGRAMA=${1:?program file}
# The application title, which the error box carries: the program file's
# name up to its first ".", the letters after the first in lower case.
TITULO=$(basename "$PROGRAMA")
TITULO=${TITULO%%.*}
TITULO="${TITULO:0:1}$(tr '[:upper:]' '[:lower:]' <<<"${TITULO:1}")"
PASTA=${2:?work directory}
TABELAS=${3:?scenario runner that prints the layouts}
PASTA_DE_TESTES=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The X server and the window manager, started as every script starts them.
source "$PASTA_DE_TESTES/../../scripts/sessao-x.sh"

# The screen of the session. The main window (its layout's client area plus
# its frame) fits with room around it, so centring is never clamped; a test
# that scales the program up asks for a larger one.
TELA_L=${TELA_L:-1280}
TELA_A=${TELA_A:-1024}
# Device pixels per layout pixel: a test that runs the program with Qt's
# scale factor sets it, and the clicks at a control's place follow it.
ESCALA=${ESCALA:-1}

falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }
passa() { echo "ok: $*"; }
fim() {
    if ((falhas)); then
        echo "$falhas check(s) failed; grabs and logs in $PASTA"
        exit 1
    fi
    echo "all checks passed"
    exit 0
}
aborta() { echo "FAIL: $*"; echo "grabs and logs in $PASTA"; exit 1; }

for ferramenta in Xvfb openbox xdotool xwininfo xprop xdpyinfo import convert compare identify xclip; do
    command -v "$ferramenta" >/dev/null || aborta "$ferramenta is missing: run scripts/deps.sh"
done
[[ -x $PROGRAMA ]] || aborta "no program file at $PROGRAMA"

rm -rf "$PASTA"
mkdir -p "$PASTA"

# The windows' layouts, read from the program's own tables when first asked
# for (in the session, as the program runs): for window FormN,
# $PASTA/FormN.retangulos holds "NAME LEFT TOP WIDTH HEIGHT" for the window
# (its client size, its corner when its table gives one, else "-") and for
# each control, placed in the window's client area. Used mostly inside
# $(...), so a failure is told on standard error.
tabela() {
    local janela=$1 arquivo=$PASTA/$1.retangulos
    [[ -s $arquivo ]] && return 0
    "$TABELAS" --layout "$janela" 2>>"$PASTA/tabelas.log" | tr -d '\r' | awk '
        NR == 1 { print $1, $4, $5, $6, $7; next }
        { x[$1] = x[$3] + $4; y[$1] = y[$3] + $5; print $1, x[$1], y[$1], $6, $7 }' >"$arquivo.tmp" &&
        [[ -s $arquivo.tmp ]] && mv "$arquivo.tmp" "$arquivo" && return 0
    echo "FAIL: no layout of $janela from $TABELAS (see tabelas.log)" >&2
    return 1
}

# A control's rectangle in its window's client area: LEFT TOP WIDTH HEIGHT.
retangulo() {
    tabela "$1" || return 1
    awk -v n="$2" '$1 == n { print $2, $3, $4, $5; achou = 1 } END { exit !achou }' "$PASTA/$1.retangulos" ||
        { echo "FAIL: the layout of $1 has no control $2" >&2; return 1; }
}

# A window's client size as its layout gives it: WIDTH HEIGHT.
tamanho_da_janela() {
    local _x _y w h
    read -r _x _y w h <<<"$(retangulo "$1" "$1")"
    echo "$w $h"
}

# Nothing of the machine's or the caller's desktop reaches the program: a
# private home and XDG folders, no theme, style, scaling, session settings or
# list of languages (LANGUAGE outranks the locale for the program's texts).
unset LANGUAGE WAYLAND_DISPLAY DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_SCALE_FACTOR_ROUNDING_POLICY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION \
    SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS GTK_THEME QT_LOGGING_RULES VATREL_SAIR_AO_MOSTRAR
export HOME=$PASTA/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_RUNTIME_DIR=$PASTA/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The checks' Python modules are read from the sources, which a check never
# writes into.
export PYTHONDONTWRITEBYTECODE=1

PID_PROGRAMA=
PID_BARRAMENTO=
PID_LANCADOR=

encerra() {
    local pid
    for pid in "$PID_PROGRAMA" "$PID_LANCADOR" "$PID_BARRAMENTO"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null
    done
    for pid in "$PID_PROGRAMA" "$PID_LANCADOR" "$PID_BARRAMENTO"; do
        [[ -n $pid ]] && wait "$pid" 2>/dev/null
    done
    sessao_x_encerra
}
trap encerra EXIT
for sinal in INT TERM HUP; do
    trap "echo 'FAIL: stopped by SIG$sinal'; exit 1" "$sinal"
done

# Polls COMMAND every 0.1 s until it succeeds, for at most about SECONDS.
espera() { sessao_x_espera "$@"; }

# True when some X server already uses display N.
display_ocupado() { sessao_x_ocupado "$@"; }

# An X server of its own on a free display (the first free one from
# PRIMEIRO_DISPLAY on, when the caller sets it), and openbox on it.
inicia_sessao() {
    sessao_x_inicia "$PASTA" "$TELA_L" "$TELA_A" "${PRIMEIRO_DISPLAY:-}" || aborta "no X session"
    adota_teclado_de_teste
    # The pointer rests in a corner that no window covers.
    afasta_ponteiro
    local janela
    for janela in Form1 Form2 Form3 Form4; do
        tabela "$janela" || aborta "could not read the layouts"
    done
}

# xdotool's keystrokes come from the X server's test keyboard. At the first of
# them the server gives the core keyboard that device's key map and tells every
# client the map has changed; openbox then drops its key bindings and takes
# them again, and a keystroke that arrives meanwhile reaches the window with
# the focus instead of the window manager (an Alt+F4 that closes nothing). So
# the change happens here, before the program runs, and the session goes on
# once openbox has dealt with it: openbox handles its events in order, so once
# it has answered a request made after the keystroke (a switch of workspace
# and back), it has rebound its keys.
adota_teclado_de_teste() {
    xdotool key shift
    local mesa
    for mesa in 1 0; do
        xdotool set_desktop "$mesa"
        espera 10 eval '[[ $(xdotool get_desktop 2>/dev/null) == "$mesa" ]]' ||
            aborta "openbox did not switch to workspace $mesa (see openbox.log)"
    done
}

programa_vivo() { [[ -n $PID_PROGRAMA ]] && kill -0 "$PID_PROGRAMA" 2>/dev/null; }

# The id of a viewable window whose whole title matches the extended regular
# expression (xdotool matches case-insensitively), or nothing.
janela_visivel() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# Waits up to SECONDS for such a window and prints its id.
espera_janela() {
    local padrao=$1 segundos=${2:-15} id fim_em=$((SECONDS + ${2:-15} + 1))
    while :; do
        id=$(janela_visivel "$padrao")
        [[ -n $id ]] && { echo "$id"; return 0; }
        ((SECONDS >= fim_em)) && return 1
        sleep 0.1
    done
}

# True once no viewable window matches.
sem_janela() { [[ -z $(janela_visivel "$1") ]]; }
janela_fechada() { [[ $(xwininfo -id "$1" 2>/dev/null) != *'Map State: IsViewable'* ]]; }

# Client area of a window: absolute left, top, width, height.
cliente() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { if (w == "") exit 1; print x, y, w, h }'
}

# The window manager's frame extents: left right top bottom (empty until framed).
extensoes() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'
}

# Outer rectangle (frame included): left, top, width, height.
moldura() {
    local c e cx cy cw ch el er et eb
    c=$(cliente "$1") || return 1
    e=$(extensoes "$1")
    [[ -n $e ]] || return 1
    read -r cx cy cw ch <<<"$c"
    read -r el er et eb <<<"$e"
    echo "$((cx - el)) $((cy - et)) $((cw + el + er)) $((ch + et + eb))"
}

# The window a window belongs to, as the window manager reads it, in decimal.
dono() {
    local id
    id=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # *\(0x[0-9a-fA-F]*\).*/\1/p')
    [[ -n $id ]] && echo $((id))
}

# Waits until a window is framed and its outer rectangle has held still for
# half a second; prints that rectangle.
espera_moldura_estavel() {
    local id=$1 anterior= atual iguais=0 fim_em=$((SECONDS + 16))
    while ((SECONDS < fim_em)); do
        atual=$(moldura "$id")
        echo "$EPOCHREALTIME $id ${atual:-not framed}" >>"$PASTA/molduras.log"
        if [[ -n $atual && $atual == "$anterior" ]]; then
            ((++iguais >= 5)) && { echo "$atual"; return 0; }
        else
            iguais=0
        fi
        anterior=$atual
        sleep 0.1
    done
    echo "$anterior"
    return 1
}

# Waits until a window has settled: framed, painted, and still where it was
# framed once its painting is done (a program may move a window when it is
# first exposed, which can come well after the framing on a busy machine).
# Prints the outer rectangle.
espera_assentada() {
    local id=$1 antes depois= vez
    for vez in 1 2 3 4 5; do
        antes=$(espera_moldura_estavel "$id") || continue
        espera_quieta "$id" || continue
        depois=$(moldura "$id")
        [[ $antes == "$depois" ]] && { echo "$depois"; return 0; }
    done
    echo "$depois"
    return 1
}

# Starts the program with extra environment settings (NAME=value ..., or env's
# -u NAME) and, after a "--", arguments of its own, and waits for its main
# window; sets PID_PROGRAMA, PRINCIPAL (the window id) and PRINCIPAL_ABRIU
# (the outer rectangle where it settled). A main window that opened partly
# off the screen is moved onto it, so that the checks that do not measure its
# place can still reach its controls.
inicia_programa() {
    local ambiente=()
    while (($#)) && [[ $1 != -- ]]; do
        ambiente+=("$1")
        shift
    done
    (($#)) && shift
    env "${ambiente[@]}" "$PROGRAMA" "$@" >>"$PASTA/programa.log" 2>&1 &
    PID_PROGRAMA=$!
    if ! PRINCIPAL=$(espera_janela 'VATREL V0\.4' 60); then
        programa_vivo && echo "the program is still running" || echo "the program has ended"
        tail -n 5 "$PASTA/programa.log"
        aborta "the main window did not appear within 60 s (see programa.log)"
    fi
    PRINCIPAL_ABRIU=$(espera_assentada "$PRINCIPAL") || aborta "the main window did not settle"
    local x y w h
    read -r x y w h <<<"$(cliente "$PRINCIPAL")"
    if ((x < 0 || y < 0 || x + w > TELA_L || y + h > TELA_A)); then
        echo "note: the main window opened partly off the screen (client area at $x, $y); moved onto it"
        xdotool windowmove "$PRINCIPAL" $(((TELA_L - w) / 2)) $(((TELA_A - h) / 2))
        espera_assentada "$PRINCIPAL" >/dev/null || aborta "the main window did not settle"
    fi
}

# Moves the pointer to a point of the screen and waits until it is there
# (xdotool's own --sync waits for a motion, and there is none when the
# pointer already rests on that point).
ponteiro_em() {
    xdotool mousemove "$1" "$2"
    espera 5 ponteiro_esta_em "$1" "$2"
}
ponteiro_esta_em() { [[ $(xdotool getmouselocation) == "x:$1 y:$2 "* ]]; }

# Moves the pointer to a point of a window's client area and clicks there
# (with the left button, or button BUTTON: 3 is the right one).
clica() {
    local id=$1 x=$2 y=$3 botao=${4:-1} cx cy resto
    read -r cx cy resto <<<"$(cliente "$id")"
    ponteiro_em $((cx + x)) $((cy + y))
    xdotool click "$botao"
}
afasta_ponteiro() { ponteiro_em 0 0; }

# Clicks a control of window ID, found in layout FORM by NAME: at its centre,
# or at DX, DY from its top left corner (layout pixels, scaled by ESCALA).
clica_em() {
    local id=$1 x y w h
    read -r x y w h <<<"$(retangulo "$2" "$3")"
    [[ -n $h ]] || aborta "no place to click for $2.$3"
    if (($# >= 5)); then
        clica "$id" $(((x + $4) * ESCALA)) $(((y + $5) * ESCALA))
    else
        clica "$id" $(((x + w / 2) * ESCALA)) $(((y + h / 2) * ESCALA))
    fi
}

tecla() { xdotool key --delay 40 "$@"; }
digita() { xdotool type --delay 60 -- "$1"; }

# The whole text of the edit field that has the keyboard focus, read back
# through the X primary selection that selecting it fills. A marker put in
# the selection first tells a fresh reading from an old one (a xclip serves
# it until the program takes the selection or the X server ends). Leaves the
# text selected and the cursor at its end.
#
# The reading is also the program's answer to an input: it comes only once
# the program has handled every input sent before it. So a check that
# something did not happen (another box, the program ending, a result
# changed) is made once the reading has come. Fails, printing nothing, when
# no reading comes: the program did not answer, or the field is empty (none
# of the checks expects an empty field).
MARCA='(nothing selected)'
texto_do_campo() {
    printf '%s' "$MARCA" | xclip -i -selection primary 2>/dev/null
    tecla Home shift+End
    espera 10 selecao_mudou || return 1
    timeout 5 xclip -o -selection primary 2>/dev/null
}
selecao_mudou() { [[ $(timeout 5 xclip -o -selection primary 2>/dev/null) != "$MARCA" ]]; }

# Grabs the screen, or a rectangle of a window's client area.
captura_tela() { import -silent -window root "$1"; }
captura() {
    local id=$1 arquivo=$2 cx cy cw ch
    read -r cx cy cw ch <<<"$(cliente "$id")"
    local x=${3:-0} y=${4:-0} w=${5:-$cw} h=${6:-$ch}
    import -silent -window root -crop "${w}x${h}+$((cx + x))+$((cy + y))" +repage "$arquivo"
}

# Number of pixels that differ between two pictures of one size.
# A grab of the main window's results area (GroupBox1), and whether it
# differs from an earlier one.
resultados() { captura "$PRINCIPAL" "$1" $(retangulo Form1 GroupBox1); }
resultados_mudaram() { resultados "$PASTA/.agora.png" && (($(pixels_diferentes "$1" "$PASTA/.agora.png") > 0)); }

pixels_diferentes() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{ print int($1) }'; }

# Waits until two grabs of a window a moment apart agree (a blinking text
# cursor aside: up to 40 pixels may differ, as many times more as the scale
# makes the cursor wider and taller).
espera_quieta() {
    local id=$1 a=$PASTA/.quieta-a.png b=$PASTA/.quieta-b.png fim_em=$((SECONDS + 15))
    local cursor=$((40 * ESCALA * ESCALA))
    captura "$id" "$a" || return 1
    while ((SECONDS < fim_em)); do
        sleep 0.25
        captura "$id" "$b" || return 1
        (($(pixels_diferentes "$a" "$b") <= cursor)) && return 0
        mv "$b" "$a"
    done
    return 1
}

# Runs the checks on standard input (see imagem.py) on grab PICTURE of window
# FORM, at the rectangles of FORM's layout (scaled by ESCALA); counts what
# they passed and failed.
verifica() {
    local figura=$1 janela=$2 saida estado linha
    tabela "$janela" || aborta "no layout of $janela"
    saida=$(python3 "$PASTA_DE_TESTES/imagem.py" verifica "$figura" "$PASTA/$janela.retangulos" "$ESCALA")
    estado=$?
    while IFS= read -r linha; do
        case $linha in
        "ok: "*) passa "$janela.${linha#ok: }" ;;
        "FAIL: "*) falha "$janela.${linha#FAIL: }" ;;
        *) echo "$linha" ;;
        esac
    done <<<"$saida"
    ((estado <= 1)) || aborta "could not measure $figura"
}

# Closes window ID with Alt+F4 once the window manager holds it active; true
# once it is closed. The program's other windows belong to the main window:
# they stay over it while open, and minimising one minimises the main window
# with it, so a check done with one closes it.
fecha_janela() {
    local janela=$1
    xdotool windowactivate --sync "$janela" 2>/dev/null
    espera 5 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$janela" ]]' || return 1
    tecla alt+F4
    espera 10 janela_fechada "$janela"
}

# Alt+F4 on the main window, active: the program ends.
encerra_com_alt_f4() {
    xdotool windowactivate --sync "$PRINCIPAL" 2>/dev/null
    tecla alt+F4
    espera 15 eval '! programa_vivo' && passa "Alt+F4 on the main window ended the program" ||
        falha "the program still runs after Alt+F4 on its main window"
}

# Closes error box ID (WHICH names it in the messages) with Enter; ends the
# test if it does not close. Whether the program went on is for the caller
# to see, by the program's answer to a later input.
fecha_caixa_com_enter() {
    local id=$1 qual=$2
    tecla Return
    espera 10 janela_fechada "$id" || aborta "Enter did not close $qual"
}

# Called when the program did not answer an input that it should have: if it
# has ended, says that WHAT ended it and ends the test.
confere_se_terminou() {
    espera 5 eval '! programa_vivo' || return 0
    falha "$1 ended the program"
    fim
}

# Picks "Outro ..." (the last entry) from the cable list, ComboBox1, opened
# by its arrow at the right end of its field, with the keyboard once the list
# is open (the arrow keys: in a Windows drop-down End and Home move the caret
# in its field instead); prints the id of the custom-cable window that it
# opens, whose title matches the regular expression given (by default the
# Portuguese one).
escolhe_outro_cabo() {
    local antes x y w h
    antes=$(xdotool search --onlyvisible --pid "$PID_PROGRAMA" 2>/dev/null | wc -l)
    read -r x y w h <<<"$(retangulo Form1 ComboBox1)"
    clica "$PRINCIPAL" $(((x + w - 8) * ESCALA)) $(((y + h / 2) * ESCALA))
    afasta_ponteiro
    espera 5 eval '(($(xdotool search --onlyvisible --pid "$PID_PROGRAMA" 2>/dev/null | wc -l) > antes))'
    tecla Down Down Down Down Down Down Down Return
    espera_janela "${1:-Especificar outro cabo}" 10
}

# What a screen reader (Orca, say) reads the program through: a private
# session bus with the desktop's accessibility bus on it (at-spi2-core), and
# accessibility switched on as a screen reader switches it on. Called after
# inicia_sessao and before the program starts; PYTHON then reads the tree
# with pyatspi.
PYTHON=/usr/bin/python3
inicia_acessibilidade() {
    local lancador=/usr/libexec/at-spi-bus-launcher ferramenta
    for ferramenta in dbus-daemon dbus-send; do
        command -v "$ferramenta" >/dev/null || aborta "$ferramenta is missing: run scripts/deps.sh"
    done
    [[ -x $lancador ]] || aborta "at-spi2-core is missing: run scripts/deps.sh"
    "$PYTHON" -c 'import pyatspi' 2>/dev/null || aborta "python3-pyatspi is missing: run scripts/deps.sh"
    : >"$PASTA/barramento"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$PASTA/barramento" >"$PASTA/dbus.log" 2>&1 &
    PID_BARRAMENTO=$!
    espera 10 grep -q . "$PASTA/barramento" || aborta "the session bus did not start (see dbus.log)"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$PASTA/barramento")
    export DBUS_SESSION_BUS_ADDRESS
    "$lancador" --launch-immediately >"$PASTA/at-spi.log" 2>&1 &
    PID_LANCADOR=$!
    espera 20 barramento_tem org.a11y.Bus || aborta "the accessibility bus did not start (see at-spi.log)"
    # What a screen reader does as it starts: tells the session it is there.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        aborta "could not switch accessibility on"
}
barramento_tem() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
