#!/usr/bin/env bash
# The Windows program's benchmarks under Wine, against the plain Win32
# programs that make the same windows: par_simples (every caption a window)
# and par_sem_janelas (captions drawn by the window they sit on), with the
# one-window program as the floor. Installs what is missing, cross-builds
# them all (Release, in build-windows-bench), builds the Linux program that
# times start-ups under Wine, and on an X server of the run's own with a
# window manager, as a desktop has, measures, each program stripped as the
# Windows package strips vatrel.exe,
#   - start-up to the first frame and peak memory (partida_wine), and
#   - one keystroke in the frequency field, key only and with the repaint it
#     scheduled (bench_tecla_win32 in vatrel's main window, --tecla in the
#     peers),
# each program in turn, round after round, so that a change in the
# machine's load hits all alike.
#
#   bench-windows.sh [start-up rounds [keystroke rounds [keystrokes per pass]]]
#                    (default 11, 3, 150)
#
# VATREL_DISPLAY: the first X display number to try (default 400), for
# runs side by side.
#
# Exits 1 when a run fails, 2 when vatrel's median keystroke (key only) is
# 1 ms or more.
set -euo pipefail
cd "$(dirname "$0")/.."

rodadasPartida=${1:-11}
rodadasTecla=${2:-3}
teclas=${3:-150}

bash scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 fonts-wine

build="build-windows-bench"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVATREL_CORE_ONLY=OFF -DVATREL_BUILD_TESTS=OFF -DVATREL_BENCH=ON
cmake --build "$build" -j2 --target vatrel minimo_win32 bench_tecla_win32 par_simples par_sem_janelas
# A Linux program: it starts the Windows ones through wine and waits on them.
g++ -std=c++20 -O2 -Wall -Wextra -o "$build/partida_wine" bench/windows/partida_wine.cpp

# What is measured is what ships: every program stripped alike, as
# scripts/package-windows.sh strips the one it packs. Wine reads a program
# file whole, so the debug sections the static runtime brings would count
# in each one's memory.
medidos="$build/medidos"
mkdir -p "$medidos"
for programa in app/vatrel bench/minimo_win32 bench/bench_tecla_win32 bench/par_simples bench/par_sem_janelas; do
  x86_64-w64-mingw32-strip -o "$medidos/${programa#*/}.exe" "$build/$programa.exe"
done

# The build's own Wine prefix, on an X server of the run's own.
source scripts/wine-sessao.sh "$build" "${VATREL_DISPLAY:-400}"

carga() { cut -d' ' -f1-3 /proc/loadavg; }

echo
echo "== Windows (under Wine): vatrel.exe against the plain Win32 peers =="
echo "   ($(nproc) cores, load average $(carga) before the run)"
echo
status=0
"./$build/partida_wine" -n "$rodadasPartida" -r par_simples \
  "vatrel=$medidos/vatrel.exe" \
  "par_simples=$medidos/par_simples.exe" \
  "par_sem_janelas=$medidos/par_sem_janelas.exe" \
  "minimo=$medidos/minimo_win32.exe" || status=1

# Keystrokes: each run prints the median of its passes; a round runs every
# program once, each round starting with the next one.
nomes=(vatrel par_simples par_sem_janelas)
comandos=("$medidos/bench_tecla_win32.exe $teclas"
          "$medidos/par_simples.exe --tecla $teclas"
          "$medidos/par_sem_janelas.exe --tecla $teclas")
medidas="$build/medidas-tecla.txt"
: >"$medidas"
for ((r = 0; r < rodadasTecla; r++)); do
  for ((k = 0; k < ${#nomes[@]}; k++)); do
    i=$(((r + k) % ${#nomes[@]}))
    set +e
    # shellcheck disable=SC2086  # the command and its count, split on purpose
    saida=$(wine ${comandos[$i]})
    rc=$?
    set -e
    if ((rc != 0 && rc != 2)); then
      echo "${nomes[$i]}: the keystroke run failed (exit status $rc):" >&2
      echo "$saida" >&2
      status=1
      continue
    fi
    # name, key-only median, key-and-repaint median (us), windows
    echo "$saida" | awk -v nome="${nomes[$i]}" '
      /key to the last label written/ { for (c = 1; c < NF; c++) if ($c == "median") tecla = $(c + 1) }
      /key and the repaint after it/  { for (c = 1; c < NF; c++) if ($c == "median") pintura = $(c + 1) }
      /windows of the program:/       { janelas = $NF }
      END { if (tecla != "" && pintura != "") print nome, tecla, pintura, janelas }' >>"$medidas"
  done
done

echo
echo "One keystroke in the frequency field ($rodadasTecla rounds of $teclas keystrokes, the programs in turn):"
echo "the median of each round's median, and the least and greatest of those"
awk -v ordem="${nomes[*]}" '
  function mediana(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { n[$1]++; t[$1, n[$1]] = $2; p[$1, n[$1]] = $3; janelas[$1] = $4 }
  END {
    k = split(ordem, nome, " ")
    for (i = 1; i <= k; i++) {
      m = nome[i]
      if (!n[m]) continue
      delete a; delete b
      for (j = 1; j <= n[m]; j++) { a[j] = t[m, j]; b[j] = p[m, j] }
      mt[m] = mediana(a, n[m]); lo[m] = a[1]; hi[m] = a[n[m]]
      mp[m] = mediana(b, n[m]); plo[m] = b[1]; phi[m] = b[n[m]]
    }
    printf "  %-16s %8s  %26s  %26s   %s\n", "program", "windows", "key only, ms", "key and repaint, ms", "ratio to par_simples"
    for (i = 1; i <= k; i++) {
      m = nome[i]
      if (!n[m]) continue
      printf "  %-16s %8s  %7.3f (%7.3f .. %7.3f)  %7.3f (%7.3f .. %7.3f)", m, janelas[m], mt[m] / 1000, lo[m] / 1000, hi[m] / 1000, mp[m] / 1000, plo[m] / 1000, phi[m] / 1000
      if (n["par_simples"]) printf "   key %.2f, with repaint %.2f", mt[m] / mt["par_simples"], mp[m] / mp["par_simples"]
      printf "\n"
    }
    if (n["vatrel"]) {
      dentro = mt["vatrel"] < 1000
      printf "  vatrel median key only: %.3f ms (limit 1.000 ms: %s)\n", mt["vatrel"] / 1000, dentro ? "under it" : "OVER IT"
      exit dentro ? 0 : 2
    }
  }' "$medidas" || { rc=$?; ((status == 0)) && status=$rc; }

echo
echo "   (load average $(carga) after the run)"
exit "$status"
