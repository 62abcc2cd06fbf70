#!/usr/bin/env bash
# In the results panels each caption and the bold value beside it ("ROE ="
# and "1,00 / 1") stand on one baseline, and a caption stands on the baseline
# of the text in the field beside it; at Qt's scale factor 1 and 2 in turn,
# measured in grabs of the main window at the layout's rectangles.
TELA_L=1920
TELA_A=1200
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao

for ESCALA in 1 2; do
    inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8 QT_SCALE_FACTOR="$ESCALA"
    captura "$PRINCIPAL" "$PASTA/principal-$ESCALA.png"
    {
        echo "fundo face Form1"
        # TRANSMISSOR, and ANTENA: SWR, the reflection coefficient, the powers.
        echo "mesma_base StaticText19 Label18 face"
        echo "mesma_base StaticText40 Label19 face"
        echo "mesma_base StaticText22 Label20 face"
        echo "mesma_base StaticText39 Label21 face"
        echo "mesma_base StaticText49 Label10 face"
        # A caption and the field beside it.
        echo "base StaticText3 Edit2 face"
        echo "base StaticText5 Edit3 face"
    } >"$PASTA/pedidos"
    echo "note: at scale $ESCALA"
    verifica "$PASTA/principal-$ESCALA.png" Form1 <"$PASTA/pedidos"
    kill "$PID_PROGRAMA" 2>/dev/null
    wait "$PID_PROGRAMA" 2>/dev/null
    PID_PROGRAMA=
    espera 10 sem_janela 'VATREL V0\.4' || aborta "the program's window stayed after it ended"
done

fim
