# Pixel measurements on a grab, for the desktop tests.
#
#   awk -f pixels.awk REQUESTS PICTURE.ppm
#
# PICTURE is a plain PPM (P3), as `convert X.png -compress none ppm:-` writes.
# REQUESTS has one request a line; each prints one line of answer:
#
#   colour NAME X Y W H
#       the most frequent colour of the rectangle, remembered as NAME.
#       Prints: NAME R G B
#   line NAME h|v FROM TO START END KIND REFERENCE
#       For each row (h) FROM..TO, or column (v), the share of its pixels
#       START..END (columns for a row, rows for a column) that are of KIND
#       against the colour REFERENCE; the best row or column wins.
#       Prints: NAME SHARE POSITION
#   count NAME X Y W H KIND REFERENCE
#       How many pixels of the rectangle are of KIND.  Prints: NAME COUNT
#   inkbottom NAME X Y W H REFERENCE
#       The lowest row of the rectangle with text-dark pixels in it (two at
#       least): the baseline of a text without descenders. Prints: NAME ROW
#   across NAME LINE START END REFERENCE
#       Along the row that the h request LINE found, columns START..END: the
#       share of dark pixels in that row, and how many text-dark pixels lie in
#       the six rows above it and in the six rows below it.
#       Prints: NAME SHARE ABOVE BELOW
#
# KIND: dark   clearly darker than the reference (40 levels of luminance);
#       ink    text-dark (80 levels darker);
#       shown  clearly different either way (40 levels of luminance).

function lum(i) { return 0.299 * R[i] + 0.587 * G[i] + 0.114 * B[i] }
function abs(v) { return v < 0 ? -v : v }

function of_kind(i, kind, ref,    d) {
    d = RL[ref] - lum(i)
    if (kind == "dark") return d >= 40
    if (kind == "ink") return d >= 80
    if (kind == "shown") return abs(d) >= 40
    print "unknown kind " kind > "/dev/stderr"
    exit 2
}

function inside(x, y) { return x >= 0 && y >= 0 && x < W && y < H }

# The picture: P3, width, height, maximum, then the samples.
FNR == NR { pedidos[++npedidos] = $0; next }
{
    for (k = 1; k <= NF; k++) {
        if ($k ~ /^#/) break
        if (ncab < 4) { cab[++ncab] = $k; if (ncab == 4) { W = cab[2]; H = cab[3] } continue }
        v = $k * 255 / cab[4]
        if (canal == 0) R[n] = v; else if (canal == 1) G[n] = v; else { B[n] = v; n++ }
        canal = (canal + 1) % 3
    }
}

END {
    if (cab[1] != "P3" || n != W * H) { print "not a plain PPM picture" > "/dev/stderr"; exit 2 }
    for (p = 1; p <= npedidos; p++) {
        split(pedidos[p], a, " ")
        if (a[1] == "colour") {
            delete conta; melhor = ""; maior = 0
            for (y = a[4]; y < a[4] + a[6]; y++) for (x = a[3]; x < a[3] + a[5]; x++) {
                if (!inside(x, y)) continue
                i = y * W + x; c = R[i] " " G[i] " " B[i]
                if (++conta[c] > maior) { maior = conta[c]; melhor = c }
            }
            split(melhor, c3, " ")
            RR[a[2]] = c3[1]; RG[a[2]] = c3[2]; RB[a[2]] = c3[3]
            RL[a[2]] = 0.299 * c3[1] + 0.587 * c3[2] + 0.114 * c3[3]
            print a[2], melhor
        } else if (a[1] == "line") {
            if (!(a[9] in RL)) { print "no colour named " a[9] > "/dev/stderr"; exit 2 }
            parte = -1; onde = -1
            for (q = a[4]; q <= a[5]; q++) {
                total = 0; sim = 0
                for (s = a[6]; s <= a[7]; s++) {
                    if (a[3] == "h") { x = s; y = q } else { x = q; y = s }
                    if (!inside(x, y)) continue
                    total++
                    if (of_kind(y * W + x, a[8], a[9])) sim++
                }
                if (total > 0 && sim / total > parte) { parte = sim / total; onde = q }
            }
            POS[a[2]] = onde
            printf "%s %.3f %d\n", a[2], parte < 0 ? 0 : parte, onde
        } else if (a[1] == "count") {
            if (!(a[8] in RL)) { print "no colour named " a[8] > "/dev/stderr"; exit 2 }
            sim = 0
            for (y = a[4]; y < a[4] + a[6]; y++) for (x = a[3]; x < a[3] + a[5]; x++)
                if (inside(x, y) && of_kind(y * W + x, a[7], a[8])) sim++
            print a[2], sim
        } else if (a[1] == "across") {
            if (!(a[3] in POS) || !(a[6] in RL)) { print "across needs a line and a colour" > "/dev/stderr"; exit 2 }
            y0 = POS[a[3]]; total = 0; sim = 0; acima = 0; abaixo = 0
            for (x = a[4]; x <= a[5]; x++) {
                if (!inside(x, y0)) continue
                total++
                if (of_kind(y0 * W + x, "dark", a[6])) sim++
                for (d = 1; d <= 6; d++) {
                    if (inside(x, y0 - d) && of_kind((y0 - d) * W + x, "ink", a[6])) acima++
                    if (inside(x, y0 + d) && of_kind((y0 + d) * W + x, "ink", a[6])) abaixo++
                }
            }
            printf "%s %.3f %d %d\n", a[2], total ? sim / total : 0, acima, abaixo
        } else if (a[1] == "inkbottom") {
            if (!(a[7] in RL)) { print "no colour named " a[7] > "/dev/stderr"; exit 2 }
            onde = -1
            for (y = a[4] + a[6] - 1; y >= a[4] && onde < 0; y--) {
                sim = 0
                for (x = a[3]; x < a[3] + a[5]; x++)
                    if (inside(x, y) && of_kind(y * W + x, "ink", a[7])) sim++
                if (sim >= 2) onde = y
            }
            print a[2], onde
        } else if (a[1] != "") {
            print "unknown request " a[1] > "/dev/stderr"; exit 2
        }
    }
}
