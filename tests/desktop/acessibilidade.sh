#!/usr/bin/env bash
# What a screen reader (Orca, say) is told of the program on a real X server
# (the session library's accessibility bus, inicia_acessibilidade): the
# program's tree read through AT-SPI by acessibilidade.py, which
# types with xdotool as the user would. The program runs in Brazilian
# Portuguese, so numbers read with a decimal comma.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_acessibilidade

# The about window's link hands its address to xdg-open: ours only writes it down.
mkdir -p "$PASTA/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$PASTA/enderecos" >"$PASTA/bin/xdg-open"
chmod +x "$PASTA/bin/xdg-open"

inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 PATH="$PASTA/bin:$PATH"

"$PYTHON" "$PASTA_DE_TESTES/acessibilidade.py" "$PID_PROGRAMA" "$PRINCIPAL" "$TITULO" "$PASTA" \
    "$PASTA_DE_TESTES/../dados/nomes_acessiveis.tsv" || falhas=$((falhas + 1))
captura_tela "$PASTA/tela.png"
fim
