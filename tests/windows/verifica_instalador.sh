#!/usr/bin/env bash
# Installs the Windows installer SETUP under Wine, silently, once for the
# current user and once for every user, in Portuguese and in English, and
# for the current user again in Spanish, checks what each install put in
# place (the files, identical to those in ORIGEM, the Start-menu shortcut, the
# uninstall entry in the registry of its mode and no other), then runs the
# uninstaller that entry names and checks that nothing is left.
# For the current user, it first starts the installed program on an X
# server of its own and checks that, while it runs, the installer and the
# uninstaller refuse with error level 2 and change nothing, then closes it.
#
#   verifica_instalador.sh SETUP ORIGEM VERSION
#
# scripts/package-windows.sh runs it on the installer it makes. Each run has
# a Wine prefix of its own, made here and removed at the end.
set -euo pipefail

if (($# != 3)); then
  echo "usage: $0 SETUP ORIGEM VERSION" >&2
  exit 2
fi
setup=$(realpath "$1")
origem=$(realpath "$2")
versao=$3

prefixo=$(mktemp -d /tmp/vatrel-instalador.XXXXXX)
export WINEPREFIX=$prefixo WINEDEBUG=-all
# No desktop entries on this machine for the shortcuts the installer makes,
# and no offer to fetch Wine's Mono or Gecko.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"

# The program, started to be running while the installer and uninstaller
# are, needs a display: an X server and window manager of its own, from the
# first free display from $PRIMEIRO_DISPLAY on (a free one anywhere if unset).
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/sessao-x.sh"
sessao=$(mktemp -d /tmp/vatrel-instalador-x.XXXXXX)
if ! sessao_x_inicia "$sessao" 1024 768 "${PRIMEIRO_DISPLAY:-}"; then
  cat "$sessao"/*.log >&2 2>/dev/null
  rm -rf "$sessao" "$prefixo"
  exit 1
fi
visor=$DISPLAY
# A silent install opens no window; one that did (an error box) could only
# wait for a click, so each Wine command has a time limit too, and only the
# program is given the display.
unset DISPLAY
trap 'wineserver -k 2>/dev/null || true; sessao_x_encerra; rm -rf "$prefixo" "$sessao"' EXIT

passou=0
falhou=0
confere() {  # confere DESCRIPTION COMMAND...
  if "${@:2}"; then
    passou=$((passou + 1))
  else
    falhou=$((falhou + 1))
    echo "FAILED: $1" >&2
  fi
}

# Runs a Windows program and waits until every process of the prefix has
# ended: the uninstaller copies itself to the temporary folder, starts that
# copy (which can then delete the original) and returns at once.
no_windows() {
  local rc=0
  timeout 300 wine "$@" || rc=$?
  timeout 300 wineserver -w
  return "$rc"
}

variavel_windows() {
  wine cmd /c "echo %$1%" | tr -d '\r'
}

chave='Software\Microsoft\Windows\CurrentVersion\Uninstall\VATREL'

# One value of the uninstall entry under ROOT (HKCU or HKLM); empty when the
# entry or the value is not there.
valor() {
  { wine reg query "$1\\$chave" /v "$2" 2>/dev/null || true; } | tr -d '\r' |
    sed -n "s/^    $2    REG_[A-Z_]*    //p"
}

sem_chave() {
  ! wine reg query "$1" >/dev/null 2>&1
}

# Whether the shortcut FILE holds TEXT in UTF-16, as it keeps its target's
# path, its icon's and its description (read at either byte alignment). The
# raw bytes are not searched: with their zero bytes dropped, a description
# that the installer got wrong, UTF-8 taken for Latin-1, would read right.
atalho_contem() {
  local conteudo
  conteudo=$({
    iconv -f UTF-16LE -t UTF-8 -c <"$1" 2>/dev/null
    tail -c +2 "$1" | iconv -f UTF-16LE -t UTF-8 -c 2>/dev/null
  } | tr -d '\000' || true)
  [[ $conteudo == *"$2"* ]]
}

tamanho_em_kib() {
  local total=0 f
  for f in "$@"; do total=$((total + $(stat -c %s "$f"))); done
  echo $((total / 1024))
}

perto() {  # perto A B: within 3 of each other (GetSize's rounding)
  local d=$(($1 - $2))
  ((d >= -3 && d <= 3))
}

# The prefix's registry files, as the server writes them out when it ends.
sem_rastro_no_registro() {
  ! grep -qi vatrel "$prefixo"/*.reg
}

sem_entrada() {  # sem_entrada ROOT: no uninstall entry under ROOT
  [[ -z $(valor "$1" UninstallString) ]]
}

# The uninstaller's windows (its own and its message boxes), by their title.
janelas_do_desinstalador() {
  { DISPLAY=$visor xdotool search --onlyvisible --name '^VATREL Uninstall' 2>/dev/null || true; } | sort
}

desinstalador_mostra() {  # desinstalador_mostra N: N windows of the uninstaller shown
  (($(janelas_do_desinstalador | wc -l) == $1))
}

# Polls COMMAND every 0.1 s until it succeeds, for at most about SECONDS.
espera_ate() {
  local vezes=$(($1 * 10))
  shift
  until "$@"; do
    ((vezes-- > 0)) || return 1
    sleep 0.1
  done
}

# The main window of the program started from the install folder, by its
# title (which starts with a blank, as in its layout).
janela_do_programa() {
  { DISPLAY=$visor xdotool search --onlyvisible --name '^ *VATREL V0' 2>/dev/null || true; } | head -n1
}
programa_mostra() { [[ -n $(janela_do_programa) ]]; }

# With the program installed in PASTA (PASTA_UNIX) running: the installer and
# the uninstaller, unattended, each end with error level 2 and leave the
# files, the shortcut ATALHO and the uninstall entry under ROOT as they were;
# run by the user, the uninstaller asks to close the program, and once the
# user has closed it (Alt+F4), Retry uninstalls. The installer, run by the
# user, then puts the program back for the checks that follow, and its last
# page starts it.
com_o_programa_aberto() {
  local pasta=$1 pasta_unix=$2 raiz=$3 atalho=$4 rc pid janela copia pid_desinstalador desinstalador caixa \
    pid_instalador instalador
  echo "-- with the program running"
  DISPLAY=$visor timeout 300 wine "$pasta\\vatrel.exe" >/dev/null 2>&1 &
  pid=$!
  # A minute at most: Wine starts slowly here.
  espera_ate 60 programa_mostra
  janela=$(janela_do_programa)
  confere "the installed program shows its main window" test -n "$janela"
  if [[ -z $janela ]]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    return
  fi

  rc=0
  timeout 300 wine "$setup" /S /CurrentUser || rc=$?
  confere "installer /S over the running program exits with 2 (got $rc)" test "$rc" = 2
  confere "vatrel.exe left as it was" cmp -s "$origem/vatrel.exe" "$pasta_unix/vatrel.exe"

  # The uninstaller's own error level, as NSIS tells to read it: a copy run
  # in place of the one that copies itself away and returns at once.
  copia=$(mktemp -d "$prefixo/drive_c/desinstalador.XXXXXX")
  cp "$pasta_unix/desinstalar.exe" "$copia/"
  rc=0
  timeout 300 wine "$copia/desinstalar.exe" /CurrentUser /S "_?=$pasta" || rc=$?
  rm -rf "$copia"
  confere "uninstaller /S with the program running exits with 2 (got $rc)" test "$rc" = 2
  confere "vatrel.exe still installed" test -f "$pasta_unix/vatrel.exe"
  confere "uninstaller still installed" test -f "$pasta_unix/desinstalar.exe"
  confere "shortcut still there" test -f "$atalho"
  confere "uninstall entry still under $raiz" test -n "$(valor "$raiz" UninstallString)"

  # The uninstaller the user runs: on the program running, it asks to have
  # it closed (Retry, Cancel), and Retry, once it is closed, goes on. In
  # English, whose titles the windows are found by.
  copia=$(mktemp -d "$prefixo/drive_c/desinstalador.XXXXXX")
  cp "$pasta_unix/desinstalar.exe" "$copia/"
  LC_ALL=C LANG=C DISPLAY=$visor timeout 300 wine "$copia/desinstalar.exe" /CurrentUser "_?=$pasta" >/dev/null 2>&1 &
  pid_desinstalador=$!
  confere "the uninstaller opens" espera_ate 60 desinstalador_mostra 1
  desinstalador=$(janelas_do_desinstalador | head -n1)
  DISPLAY=$visor xdotool windowactivate --sync "$desinstalador" key Return >/dev/null 2>&1 || true  # Uninstall
  confere "the uninstaller asks to close the program" espera_ate 60 desinstalador_mostra 2
  caixa=$(janelas_do_desinstalador | { grep -vx "$desinstalador" || true; } | head -n1)
  confere "nothing uninstalled while it asks" test -f "$pasta_unix/vatrel.exe"

  DISPLAY=$visor xdotool windowactivate --sync "$janela" key alt+F4 >/dev/null 2>&1 || true
  rc=0
  wait "$pid" || rc=$?
  confere "the program closes with Alt+F4 (exit status $rc)" test "$rc" = 0

  DISPLAY=$visor xdotool windowactivate --sync "$caixa" key Return >/dev/null 2>&1 || true  # Retry
  confere "Retry, the program closed, uninstalls" espera_ate 60 test ! -e "$pasta_unix/vatrel.exe"
  confere "and takes the uninstall entry away" espera_ate 30 sem_entrada "$raiz"
  confere "the uninstaller's box is gone" espera_ate 10 desinstalador_mostra 1
  DISPLAY=$visor xdotool windowactivate --sync "$desinstalador" key Return >/dev/null 2>&1 || true  # Close
  rc=0
  wait "$pid_desinstalador" || rc=$?
  confere "the uninstaller closes with 0 (got $rc)" test "$rc" = 0
  rm -rf "$copia"

  # Back as it was, for the uninstall that follows, by the user this time:
  # Enter on each page (the default button), until the last page's Finish,
  # with its offer to run the program left checked, starts it.
  LC_ALL=C LANG=C DISPLAY=$visor timeout 300 wine "$setup" /CurrentUser >/dev/null 2>&1 &
  pid_instalador=$!
  janela=
  local vezes=120  # a page a second at most: the pages follow one another
  while [[ -z $janela ]] && ((vezes-- > 0)); do
    instalador=$({ DISPLAY=$visor xdotool search --onlyvisible --name '^VATREL Setup' 2>/dev/null || true; } | head -n1)
    [[ -n $instalador ]] && DISPLAY=$visor xdotool windowactivate --sync "$instalador" key Return >/dev/null 2>&1
    sleep 1
    janela=$(janela_do_programa)
  done
  rc=0
  wait "$pid_instalador" || rc=$?
  confere "the installer, page by page, ends with 0 (got $rc)" test "$rc" = 0
  confere "vatrel.exe installed again" cmp -s "$origem/vatrel.exe" "$pasta_unix/vatrel.exe"
  confere "the installer's last page runs the program" test -n "$janela"
  if [[ -n $janela ]]; then
    DISPLAY=$visor xdotool windowactivate --sync "$janela" key alt+F4 >/dev/null 2>&1 || true
    confere "the program closes" timeout 60 wineserver -w
  fi
}

timeout 300 wineboot -i >/dev/null 2>&1
timeout 300 wineserver -w

# mode, its registry root, the other root, the locale Wine takes the
# installer's language from, and the shortcut's description in that language.
# The installer's three languages: Spain's Spanish (es-ES) takes the one
# Spanish it has. The checks with the program running are made once.
casos=(
  "CurrentUser|HKCU|HKLM|pt_BR.UTF-8|Calcula parâmetros TX-Cabo-Antena"
  "AllUsers|HKLM|HKCU|C|Calculates transmitter-cable-antenna parameters"
  "CurrentUser|HKCU|HKLM|es_ES.UTF-8|Calcula parámetros transmisor-cable-antena"
)
com_o_programa_conferido=
for caso in "${casos[@]}"; do
  IFS='|' read -r modo raiz outra localidade descricao <<<"$caso"
  echo "== /$modo ($localidade)"
  if [[ $modo == CurrentUser ]]; then
    pasta="$(variavel_windows LOCALAPPDATA)\\Programs\\VATREL"
    menu="$(variavel_windows APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
  else
    pasta="$(variavel_windows ProgramW6432)\\VATREL"
    menu="$(variavel_windows ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs"
  fi
  pasta_unix=$(winepath -u "$pasta")
  atalho=$(winepath -u "$menu\\VATREL.lnk")

  LC_ALL=$localidade LANG=$localidade confere "installer /S /$modo exits with 0" no_windows "$setup" /S "/$modo"

  confere "vatrel.exe installed as built" cmp -s "$origem/vatrel.exe" "$pasta_unix/vatrel.exe"
  confere "licenca.txt installed" cmp -s "$origem/licenca.txt" "$pasta_unix/licenca.txt"
  confere "uninstaller in place" test -f "$pasta_unix/desinstalar.exe"
  confere "Start-menu shortcut $menu\\VATREL.lnk" test -f "$atalho"
  if [[ -f $atalho ]]; then
    confere "shortcut starts $pasta\\vatrel.exe" atalho_contem "$atalho" "$pasta\\vatrel.exe"
    confere "shortcut describes the program in the installer's language" atalho_contem "$atalho" "$descricao"
  fi

  esperados=(
    "DisplayName|VATREL"
    "DisplayVersion|$versao"
    "Publisher|The VATREL authors"
    "DisplayIcon|$pasta\\vatrel.exe,0"
    "InstallLocation|$pasta"
    "UninstallString|\"$pasta\\desinstalar.exe\" /$modo"
    "QuietUninstallString|\"$pasta\\desinstalar.exe\" /$modo /S"
    "NoModify|0x1"
    "NoRepair|0x1"
  )
  for esperado in "${esperados[@]}"; do
    nome=${esperado%%|*}
    confere "$raiz uninstall entry: $nome = ${esperado#*|}" test "$(valor "$raiz" "$nome")" = "${esperado#*|}"
  done
  estimado=$(valor "$raiz" EstimatedSize)
  if [[ -d $pasta_unix ]]; then
    confere "EstimatedSize $estimado KiB is the folder's size" \
      perto "$((estimado))" "$(tamanho_em_kib "$pasta_unix"/*)"
  fi
  confere "no uninstall entry under $outra" sem_chave "$outra\\$chave"
  confere "no uninstall entry in the 32-bit registry" sem_chave "HKLM\\${chave/Software/Software\\WOW6432Node}"

  if [[ $modo == CurrentUser && -z $com_o_programa_conferido ]]; then
    com_o_programa_aberto "$pasta" "$pasta_unix" "$raiz" "$atalho"
    com_o_programa_conferido=1
  fi

  # Uninstall the way Apps and features and package managers do: with the
  # command line the entry gives.
  silenciosa=$(valor "$raiz" QuietUninstallString)
  if [[ $silenciosa =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
    read -ra argumentos <<<"${BASH_REMATCH[2]}"
    confere "uninstaller exits with 0" no_windows "${BASH_REMATCH[1]}" "${argumentos[@]}"
  else
    confere "QuietUninstallString is a quoted program and its arguments: '$silenciosa'" false
  fi
  confere "install folder removed" test ! -e "$pasta_unix"
  confere "shortcut removed" test ! -e "$atalho"
  confere "uninstall entry removed from $raiz" sem_chave "$raiz\\$chave"
done

# Nothing of the program left anywhere on drive C: or in the registry (the
# temporary folder aside, where the uninstaller's copy of itself waits for
# Windows to delete it at the next start).
timeout 300 wineserver -w
restos=$(find "$prefixo/drive_c" -iname '*vatrel*' -not -path '*/Temp/*')
confere "no file of the program left: $restos" test -z "$restos"
confere "no registry key of the program left" sem_rastro_no_registro

echo "installer: $passou passed, $falhou failed"
((falhou == 0))
