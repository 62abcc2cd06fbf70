#!/usr/bin/env python3
"""Checks on grabs of the program's windows, for the desktop tests.

    imagem.py verifica GRAB LAYOUT [ESCALA]
                                       checks read from standard input
    imagem.py botao GRAB               where to click an error box's button
    imagem.py botao_embaixo GRAB       the same, below a message of many lines

GRAB is a grab of a window's client area; LAYOUT is that window's layout as
sessao.sh writes it ("NAME LEFT TOP WIDTH HEIGHT" a line, in the client
area; "-" for an unknown corner), in layout pixels; ESCALA (1 unless given)
is how many of the grab's pixels make one of them, for a program that runs
scaled. The checks name controls of the layout, never pixels, so they
follow the layout wherever it puts a control:

    fundo COR CONTROL
        COR is the colour of CONTROL's own background: the most frequent
        colour inside it, away from its edges and outside every control
        that lies on it.
    mesmo_fundo CONTROL COR
        CONTROL's own background is COR (2 levels of each channel at most).
    moldura CONTROL COR TOPO_ESQ BASE_DIR FAIXA FAIXA_DO_TOPO [titulo]
        A frame is drawn on each side of CONTROL: within a band FAIXA pixels
        wide just inside that side (FAIXA_DO_TOPO at the top, where a title
        may move the line up or down), some line of pixels is, over 80 % of
        its length at least, of the kind TOPO_ESQ (top and left sides) or
        BASE_DIR (bottom and right) against COR. The ends of each side are
        left out: the corners, and the left half of the top, where a title
        goes. With "titulo", the title sits in the top line: the line is
        broken where it is, and its letters reach above and below the line.
    base LEGENDA CAMPO COR
        The caption LEGENDA and the text inside the edit field CAMPO stand on
        one baseline: the lowest row with text-dark pixels in it.
    mesma_base LEGENDA ROTULO COR
        The captions LEGENDA and ROTULO (a value beside it) stand on one
        baseline: in each, the lowest row whose text-dark pixels number a
        quarter of its fullest row's at least, so that a comma's tail or a
        descender below the line does not count.

Kinds, by luminance (0.299 R + 0.587 G + 0.114 B) against the colour COR:
"escura" 40 levels darker (the eye sees it at once), "visivel" 40 levels
away either way (a white line on a near-white face is not), and text-dark
"tinta" 80 levels darker.

Prints "ok: ..." or "FAIL: ..." a check; exits 1 when a check failed and 2
when it could not measure.
"""

import inspect
import re
import subprocess
import sys
from collections import Counter

PARTE_MINIMA = 0.80  # share of a line that must be of the wanted kind
LIMIARES = {"escura": 40, "tinta": 80}
VISIVEL = 40
EM_PALAVRAS = {"escura": "dark", "visivel": "visible", "tinta": "text-dark"}
LETRAS_MINIMAS = 8  # text-dark pixels of a title above and below its line
ALCANCE_DO_TITULO = 6  # rows above and below the line where they are counted


class Erro(Exception):
    """A check that could not be made: bad input, not a failed check."""


class Imagem:
    def __init__(self, arquivo):
        # ImageMagick reads whatever the grab is; a binary PPM is plain
        # bytes after a three-number header.
        try:
            dados = subprocess.run(["convert", arquivo, "-depth", "8", "ppm:-"],
                                   check=True, capture_output=True).stdout
        except (OSError, subprocess.CalledProcessError) as e:
            raise Erro(f"could not read {arquivo}: {e}")
        cabecalho = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", dados)
        if not cabecalho:
            raise Erro(f"{arquivo} did not convert to an 8-bit picture")
        self.largura, self.altura = int(cabecalho[1]), int(cabecalho[2])
        self.pixels = dados[cabecalho.end():]

    def dentro(self, x, y):
        return 0 <= x < self.largura and 0 <= y < self.altura

    def cor(self, x, y):
        i = 3 * (y * self.largura + x)
        return tuple(self.pixels[i:i + 3])

    def luminancia(self, x, y):
        r, g, b = self.cor(x, y)
        return 0.299 * r + 0.587 * g + 0.114 * b


def luminancia(cor):
    r, g, b = cor
    return 0.299 * r + 0.587 * g + 0.114 * b


def da_especie(imagem, x, y, especie, cor):
    diferenca = luminancia(cor) - imagem.luminancia(x, y)
    if especie == "visivel":
        return abs(diferenca) >= VISIVEL
    if especie in LIMIARES:
        return diferenca >= LIMIARES[especie]
    raise Erro(f"unknown kind {especie}")


def le_layout(arquivo, escala=1):
    retangulos = {}
    with open(arquivo, encoding="utf-8") as f:
        for linha in f:
            nome, x, y, w, h = linha.split()
            retangulo = (0 if x == "-" else int(x), 0 if y == "-" else int(y), int(w), int(h))
            retangulos[nome] = tuple(round(v * escala) for v in retangulo)
    return retangulos


def contem(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax <= bx and ay <= by and bx + bw <= ax + aw and by + bh <= ay + ah


def fundo_proprio(imagem, layout, nome):
    """The most frequent colour of a control inside its frame (16 pixels
    from the top, where a title goes, 8 from the other sides), outside the
    controls that lie on it."""
    x, y, w, h = layout[nome]
    coberto = bytearray(imagem.largura * imagem.altura)
    for outro, (rx, ry, rw, rh) in layout.items():
        if outro != nome and not contem((rx, ry, rw, rh), layout[nome]):
            esquerda, direita = max(rx, 0), min(rx + rw, imagem.largura)
            for py in range(max(ry, 0), min(ry + rh, imagem.altura)):
                if esquerda < direita:
                    inicio = py * imagem.largura
                    coberto[inicio + esquerda:inicio + direita] = b"\1" * (direita - esquerda)
    contagem = Counter(
        imagem.cor(px, py)
        for py in range(max(y + 16, 0), min(y + h - 8, imagem.altura))
        for px in range(max(x + 8, 0), min(x + w - 8, imagem.largura))
        if not coberto[py * imagem.largura + px])
    if not contagem:
        raise Erro(f"{nome}: no background of its own to measure")
    return contagem.most_common(1)[0][0]


def melhor_linha(imagem, linhas, ao_longo, horizontal, especie, cor):
    """Of the rows (or columns) LINHAS, the one with the largest share of
    pixels of the kind along AO_LONGO: (share, row or column)."""
    melhor = (0.0, linhas[0])
    for q in linhas:
        pontos = [(s, q) if horizontal else (q, s) for s in ao_longo]
        pontos = [p for p in pontos if imagem.dentro(*p)]
        if pontos:
            parte = sum(da_especie(imagem, px, py, especie, cor) for px, py in pontos) / len(pontos)
            if parte > melhor[0]:
                melhor = (parte, q)
    return melhor


class Verificacao:
    def __init__(self, imagem, layout, escala=1):
        self.imagem = imagem
        self.layout = layout
        self.escala = escala
        self.cores = {}
        self.falhas = 0

    def passa(self, texto):
        print(f"ok: {texto}")

    def falha(self, texto):
        print(f"FAIL: {texto}")
        self.falhas += 1

    def retangulo(self, nome):
        if nome not in self.layout:
            raise Erro(f"the layout has no control {nome}")
        return self.layout[nome]

    def cor(self, nome):
        if nome not in self.cores:
            raise Erro(f"no colour named {nome}")
        return self.cores[nome]

    def fundo(self, nome_da_cor, controle):
        self.retangulo(controle)
        self.cores[nome_da_cor] = fundo_proprio(self.imagem, self.layout, controle)
        print(f"note: {controle}'s background, {nome_da_cor}, is {' '.join(map(str, self.cores[nome_da_cor]))}")

    def mesmo_fundo(self, controle, nome_da_cor):
        self.retangulo(controle)
        esperada = self.cor(nome_da_cor)
        vista = fundo_proprio(self.imagem, self.layout, controle)
        texto = " ".join(map(str, vista))
        if all(abs(a - b) <= 2 for a, b in zip(vista, esperada)):
            self.passa(f"{controle}: background {texto}, the {nome_da_cor}")
        else:
            self.falha(f"{controle}: background {texto}, the {nome_da_cor} is {' '.join(map(str, esperada))}")

    def moldura(self, controle, nome_da_cor, topo_esq, base_dir, faixa, faixa_do_topo, titulo=None):
        x, y, w, h = self.retangulo(controle)
        cor = self.cor(nome_da_cor)
        faixa, faixa_do_topo = int(faixa), int(faixa_do_topo)
        ao_longo_h = range(x + 8, x + w - 8)
        ao_longo_v = range(y + 16, y + h - 8)
        lados = {
            "top": (range(y, y + faixa_do_topo), range(x + w // 2, x + w - 8), True, topo_esq),
            "bottom": (range(y + h - faixa, y + h), ao_longo_h, True, base_dir),
            "left": (range(x, x + faixa), ao_longo_v, False, topo_esq),
            "right": (range(x + w - faixa, x + w), ao_longo_v, False, base_dir),
        }
        linha_do_topo = None
        for lado, (linhas, ao_longo, horizontal, especie) in lados.items():
            parte, onde = melhor_linha(self.imagem, linhas, ao_longo, horizontal, especie, cor)
            eixo = "row" if horizontal else "column"
            if parte >= PARTE_MINIMA:
                self.passa(f"{controle}, {lado} side: a {EM_PALAVRAS[especie]} line at {eixo} {onde} ({parte:.2f} of it)")
                if lado == "top":
                    linha_do_topo = onde
            else:
                self.falha(f"{controle}, {lado} side: no {EM_PALAVRAS[especie]} line"
                           f" (best: {parte:.2f} of the one at {eixo} {onde})")
        if titulo == "titulo":
            self.titulo(controle, linha_do_topo, cor)
        elif titulo is not None:
            raise Erro(f"moldura {controle}: unknown word {titulo}")

    def titulo(self, controle, linha, cor):
        """The title lies at the start of the top line: across its first
        letters (12 to 36 pixels from the left edge) the line is broken, and
        letters rise above it and reach below it."""
        if linha is None:
            self.falha(f"{controle}'s title: no top line for the title to sit in")
            return
        x = self.retangulo(controle)[0]
        colunas = [c for c in range(x + 12, x + 37) if self.imagem.dentro(c, linha)]
        parte = sum(da_especie(self.imagem, c, linha, "escura", cor) for c in colunas) / max(len(colunas), 1)

        def letras(linhas):
            return sum(da_especie(self.imagem, c, r, "tinta", cor)
                       for c in colunas for r in linhas if self.imagem.dentro(c, r))

        acima = letras(range(linha - ALCANCE_DO_TITULO, linha))
        abaixo = letras(range(linha + 1, linha + 1 + ALCANCE_DO_TITULO))
        if parte < PARTE_MINIMA and acima >= LETRAS_MINIMAS and abaixo >= LETRAS_MINIMAS:
            self.passa(f"{controle}'s title sits in the frame line (row {linha})")
        else:
            self.falha(f"{controle}'s title is not in the frame line: {parte:.2f} of row {linha} is line"
                       f" under the title, {acima} text pixels above it and {abaixo} below")

    def linha_de_base(self, x, y, w, h, cor):
        """The lowest row of the rectangle with two text-dark pixels at least."""
        for r in range(y + h - 1, y - 1, -1):
            if sum(self.imagem.dentro(c, r) and da_especie(self.imagem, c, r, "tinta", cor)
                   for c in range(x, x + w)) >= 2:
                return r
        return None

    def base(self, legenda, campo, nome_da_cor):
        cor = self.cor(nome_da_cor)
        da_legenda = self.linha_de_base(*self.retangulo(legenda), cor)
        fx, fy, fw, fh = self.retangulo(campo)
        # The field's text, inside the field's own frame.
        x3, y2 = round(3 * self.escala), round(2 * self.escala)
        do_campo = self.linha_de_base(fx + x3, fy + y2, fw - 2 * x3, fh - 2 * y2, cor)
        if da_legenda is None or do_campo is None:
            self.falha(f"{legenda} and {campo}: no text seen in {legenda if da_legenda is None else campo}")
        elif da_legenda == do_campo:
            self.passa(f"{legenda} and {campo}'s text stand on one baseline (row {da_legenda})")
        else:
            self.falha(f"{legenda} stands on row {da_legenda}, {campo}'s text on row {do_campo}")


    def linha_cheia_mais_baixa(self, x, y, w, h, cor):
        """The lowest row of the rectangle whose text-dark pixels number a
        quarter of the fullest row's at least."""
        contagem = {r: sum(self.imagem.dentro(c, r) and da_especie(self.imagem, c, r, "tinta", cor)
                           for c in range(x, x + w))
                    for r in range(y, y + h)}
        cheia = max(contagem.values(), default=0)
        if cheia < 2:
            return None
        return max(r for r, n in contagem.items() if 4 * n >= cheia)

    def mesma_base(self, legenda, rotulo, nome_da_cor):
        cor = self.cor(nome_da_cor)
        da_legenda = self.linha_cheia_mais_baixa(*self.retangulo(legenda), cor)
        do_rotulo = self.linha_cheia_mais_baixa(*self.retangulo(rotulo), cor)
        if da_legenda is None or do_rotulo is None:
            self.falha(f"{legenda} and {rotulo}: no text seen in {legenda if da_legenda is None else rotulo}")
        elif da_legenda == do_rotulo:
            self.passa(f"{legenda} and {rotulo} stand on one baseline (row {da_legenda})")
        else:
            self.falha(f"{legenda} stands on row {da_legenda}, {rotulo} on row {do_rotulo}")


def verifica(grab, layout, pedidos, escala=1):
    v = Verificacao(Imagem(grab), le_layout(layout, escala), escala)
    acoes = {"fundo": v.fundo, "mesmo_fundo": v.mesmo_fundo, "moldura": v.moldura, "base": v.base,
             "mesma_base": v.mesma_base}
    for linha in pedidos:
        palavras = linha.split("#")[0].split()
        if not palavras:
            continue
        if palavras[0] not in acoes:
            raise Erro(f"unknown check: {linha.strip()}")
        acao = acoes[palavras[0]]
        try:
            inspect.signature(acao).bind(*palavras[1:])
        except TypeError:
            raise Erro(f"wrong number of words: {linha.strip()}")
        acao(*palavras[1:])
    return 1 if v.falhas else 0


def botao(grab):
    """The centre of what stands out of the background in the lower right
    quarter of an error box: its button (the message and the icon lie above
    it or to its left). Background is the quarter's most frequent colour;
    a pixel stands out when its colour lies more than 6 % of the full scale
    away from it."""
    imagem = Imagem(grab)
    x0, y0 = imagem.largura // 2, imagem.altura // 2
    pontos = [(x, y) for y in range(y0, imagem.altura) for x in range(x0, imagem.largura)]
    fundo = Counter(imagem.cor(x, y) for x, y in pontos).most_common(1)[0][0]
    limite = (0.06 * 255) ** 2 * 3
    fora = [(x, y) for x, y in pontos
            if sum((a - b) ** 2 for a, b in zip(imagem.cor(x, y), fundo)) > limite]
    if not fora:
        print("nothing stands out in the lower right quarter", file=sys.stderr)
        return 1
    xs = [x for x, _ in fora]
    ys = [y for _, y in fora]
    if max(xs) - min(xs) + 1 <= 10:
        print(f"what stands out there is {max(xs) - min(xs) + 1} pixels wide: no button", file=sys.stderr)
        return 1
    print((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2)
    return 0


def botao_embaixo(grab):
    """The centre and size of the lowest thing that stands out of an error
    box's background (its most frequent colour): the rows from the lowest one
    that holds such a pixel up to the first row of background only. Below a
    message of many lines, which may reach the box's right edge, that thing
    is the button row. Prints X Y WIDTH HEIGHT."""
    imagem = Imagem(grab)
    fundo = Counter(imagem.cor(x, y) for y in range(imagem.altura) for x in range(imagem.largura)).most_common(1)[0][0]
    limite = (0.06 * 255) ** 2 * 3

    def fora(y):
        return [x for x in range(imagem.largura)
                if sum((a - b) ** 2 for a, b in zip(imagem.cor(x, y), fundo)) > limite]

    y = imagem.altura - 1
    while y >= 0 and not fora(y):
        y -= 1
    if y < 0:
        print("nothing stands out of the box's background", file=sys.stderr)
        return 1
    base, xs = y, []
    while y >= 0 and (linha := fora(y)):
        xs += linha
        y -= 1
    largura, altura = max(xs) - min(xs) + 1, base - y
    if largura <= 10 or altura <= 5:
        print(f"the lowest thing is {largura} x {altura} pixels: no button", file=sys.stderr)
        return 1
    print((min(xs) + max(xs)) // 2, (y + 1 + base) // 2, largura, altura)
    return 0


def main(argumentos):
    try:
        if argumentos[:1] == ["verifica"] and len(argumentos) in (3, 4):
            escala = float(argumentos[3]) if len(argumentos) == 4 else 1
            return verifica(argumentos[1], argumentos[2], sys.stdin, escala)
        if argumentos[:1] == ["botao"] and len(argumentos) == 2:
            return botao(argumentos[1])
        if argumentos[:1] == ["botao_embaixo"] and len(argumentos) == 2:
            return botao_embaixo(argumentos[1])
        print(__doc__, file=sys.stderr)
        return 2
    except (Erro, OSError, ValueError) as e:
        print(f"imagem.py: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
