#!/usr/bin/env bash
# The frames of the main window's group boxes and radio groups, and the lowered
# bevels of the button panel, the About panel and the Help panel, measured in
# grabs of the real windows at the layout's rectangles.
#
# A frame counts as drawn on one side when some line of pixels in a narrow band
# just inside that side of the rectangle is, over most of its length, clearly
# darker than the button face (40 levels of luminance: the eye sees it at
# once). A group's title sits in the frame line: the top line is interrupted
# at the title, whose letters reach above and below it. A lowered bevel is
# dark at the top and left, and clearly set off from its panel's colour at the
# bottom and right too (a white line on a near-white face is not: the box
# looks open there). The window and every group share one button-face
# background. Captions and the texts of the fields beside them stand on one
# baseline.
source "$(dirname "${BASH_SOURCE[0]}")/sessao.sh"

inicia_sessao
inicia_programa LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

# Share of a line that must be of the wanted kind.
MINIMO=0.80

# REQUESTS-FILE PICTURE: runs pixels.awk; its answers on standard output.
mede() {
    convert "$2" -compress none ppm:- | awk -f "$PASTA_DE_TESTES/pixels.awk" "$1" - ||
        aborta "could not measure $2"
}

# Requests for the four sides of a frame: NAME X Y W H TOP-LEFT-KIND
# BOTTOM-RIGHT-KIND REFERENCE BAND TOP-BAND (the bands' widths in pixels).
# The ends of each side are left out (corners, and the title on the top side,
# which is measured on its right half).
lados() {
    local n=$1 x=$2 y=$3 w=$4 h=$5 k1=$6 k2=$7 ref=$8 b=$9 bt=${10}
    echo "line $n:top h $y $((y + bt - 1)) $((x + w / 2)) $((x + w - 9)) $k1 $ref"
    echo "line $n:bottom h $((y + h - b)) $((y + h - 1)) $((x + 8)) $((x + w - 9)) $k2 $ref"
    echo "line $n:left v $x $((x + b - 1)) $((y + 16)) $((y + h - 9)) $k1 $ref"
    echo "line $n:right v $((x + w - b)) $((x + w - 1)) $((y + 16)) $((y + h - 9)) $k2 $ref"
}

# Reads the answers of mede and judges them.
julga() {
    local nome parte a b
    local -A visto=()
    while read -r nome parte a b; do
        case $nome in
        *:top | *:bottom | *:left | *:right)
            if awk -v p="$parte" -v m="$MINIMO" 'BEGIN { exit !(p >= m) }'; then
                passa "$nome: line at $a ($parte of it)"
                visto[$nome]=1
            else
                falha "$nome: no visible line (best: $parte of the line at $a)"
            fi
            ;;
        *:title)
            # The line is broken where the title is, and the title's letters
            # reach both above and below it.
            if [[ -z ${visto[${nome%:title}:top]:-} ]]; then
                falha "$nome: no top line for the title to sit in"
            elif awk -v p="$parte" -v m="$MINIMO" 'BEGIN { exit !(p < m) }' && ((a >= 8 && b >= 8)); then
                passa "$nome: the title sits in the frame line"
            else
                falha "$nome: the title is not in the frame line ($parte of the line under the title," \
                    "$a dark pixels above it, $b below)"
            fi
            ;;
        *) echo "$nome $parte $a $b" ;;
        esac
    done
}

# --- The main window --------------------------------------------------------
captura "$PRINCIPAL" "$PASTA/principal.png"
{
    # Button face: the window itself between the two big frames, and inside
    # each container, at spots where no control lies.
    echo "colour face 300 258 100 5"
    echo "colour RadioGroup5-face 30 155 80 12"
    echo "colour RadioGroup1-face 300 154 200 8"
    echo "colour GroupBox1-face 258 330 5 100"
    echo "colour GroupBox2-face 150 404 80 6"
    # Group boxes and radio groups, at their layout's rectangles: NAME TITLED.
    while read -r n titulo; do
        read -r x y w h <<<"$(retangulo Form1 "$n")"
        # The top line may run anywhere through the title's height.
        lados "$n" "$x" "$y" "$w" "$h" dark dark face 4 13
        [[ $titulo == sim ]] && echo "across $n:title $n:top $((x + 12)) $((x + 36)) face"
    done <<'EOF'
RadioGroup5 sim
GroupBox1 sim
RadioGroup1 sim
RadioGroup2 nao
RadioGroup3 nao
RadioGroup4 nao
GroupBox2 sim
GroupBox3 sim
GroupBox4 sim
GroupBox5 sim
EOF
    # Panel9's lowered bevel: dark at the top and left, light (or at least
    # visible) at the bottom and right.
    lados Panel9 $(retangulo Form1 Panel9) dark shown face 2 2
    # The lowest dark row of captions and field texts without descenders:
    # CAPTION FIELD (a field measured inside its frame).
    while read -r c f; do
        read -r cx cy cw ch <<<"$(retangulo Form1 "$c")"
        read -r fx fy fw fh <<<"$(retangulo Form1 "$f")"
        echo "inkbottom $c:baseline $cx $cy $cw $ch face"
        echo "inkbottom $f:baseline $((fx + 3)) $((fy + 2)) $((fw - 6)) $((fh - 4)) face"
    done <<'EOF'
StaticText5 Edit3
StaticText6 Edit3
StaticText3 Edit2
StaticText4 Edit2
StaticText12 Edit4
EOF
} >"$PASTA/principal.pedidos"

respostas=$(mede "$PASTA/principal.pedidos" "$PASTA/principal.png")
julga <<<"$(grep -v -- '-face \|^face \|:baseline ' <<<"$respostas")"

# Pairs of answers, caption first.
while read -r c linha_c && read -r f linha_f; do
    if ((linha_c == linha_f)); then
        passa "${c%:baseline} and ${f%:baseline} stand on one baseline (row $linha_c)"
    else
        falha "${c%:baseline} stands on row $linha_c, ${f%:baseline}'s text on row $linha_f"
    fi
done <<<"$(grep ':baseline ' <<<"$respostas")"

read -r _ fr fg fb <<<"$(grep '^face ' <<<"$respostas")"
while read -r n r g b; do
    if ((r - fr <= 2 && fr - r <= 2 && g - fg <= 2 && fg - g <= 2 && b - fb <= 2 && fb - b <= 2)); then
        passa "${n%-face}: the window's button face ($r $g $b)"
    else
        falha "${n%-face}: background $r $g $b, the window's is $fr $fg $fb"
    fi
done <<<"$(grep -- '-face ' <<<"$respostas")"

# --- The About and Help panels ---------------------------------------------
# "Sobre..." and "Ajuda" on Panel9; each window's Panel1 fills its client area.
for janela in "Sobre...:^ Sobre\\.\\.\\.\$:SpeedButton2:Form3:dark:10 60 20 20" \
    "Ajuda:^ Ajuda\$:SpeedButton1:Form4:shown:4 180 15 100"; do
    IFS=: read -r rotulo padrao botao forma k1 cor <<<"$janela"
    read -r _ _ w h <<<"$(retangulo "$forma" Panel1)"
    clica_em "$PRINCIPAL" Form1 "$botao"
    afasta_ponteiro
    id=$(espera_janela "$padrao" 10) || { falha "\"$rotulo\" opened no window"; continue; }
    espera_assentada "$id" >/dev/null
    captura "$id" "$PASTA/$rotulo.png"
    {
        echo "colour $rotulo-Panel1-colour $cor"
        lados "$rotulo-Panel1" 0 0 "$w" "$h" "$k1" shown "$rotulo-Panel1-colour" 2 2
    } >"$PASTA/$rotulo.pedidos"
    julga <<<"$(mede "$PASTA/$rotulo.pedidos" "$PASTA/$rotulo.png")"
done

fim
