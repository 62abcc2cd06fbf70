"""The program's texts in a language, read from the catalogues in po/, for the
checks that read the real windows: what a text is in a language, and which
of the names read from a window belong to another language.

    textos_po.py traduz PO_DIR LANG TEXT    the text in LANG (pt: the text itself)
    textos_po.py procura PO_DIR LANG TEXT   the text in LANG; fails unless a line on
                                            standard input reads it (as a caption, or
                                            as a name made of it: see normal)
    textos_po.py estranhos PO_DIR LANG      the lines on standard input that are
                                            another language's text, one a line
"""
import ast
import pathlib
import re
import sys


def entradas(po):
    """(context, msgid, msgstr) of each entry of a .po file, header left out."""
    atual, campo, lidas = {}, None, []

    def fecha():
        if atual.get("msgid"):
            lidas.append((atual.get("msgctxt"), atual["msgid"], atual.get("msgstr", "")))

    for linha in pathlib.Path(po).read_text(encoding="utf-8").splitlines():
        linha = linha.strip()
        m = re.match(r'(msgctxt|msgid|msgstr)\s+(".*")$', linha)
        if m:
            # A context or a second msgid starts the next entry.
            if m.group(1) == "msgctxt" or (m.group(1) == "msgid" and "msgid" in atual):
                fecha()
                atual = {}
            campo = m.group(1)
            atual[campo] = ast.literal_eval(m.group(2))
        elif linha.startswith('"') and campo:
            atual[campo] += ast.literal_eval(linha)
        elif not linha:
            campo = None
    fecha()
    return lidas


def catalogo(pasta, idioma):
    """msgid -> text in the language, the access keys (with a context) left out."""
    todas = {}
    for po in sorted(pathlib.Path(pasta).glob("*.po")):
        for contexto, original, traducao in entradas(po):
            if contexto is None:
                todas.setdefault(original, {"pt": original})[po.stem] = traducao
    return {original: textos.get(idioma, original) for original, textos in todas.items()}, todas


def normal(texto):
    """A caption as a screen reader's name may give it: blanks run together,
    none at the ends, no closing colon."""
    return re.sub(r"\s*:$", "", re.sub(r"\s+", " ", texto).strip())


def main():
    acao, pasta, idioma = sys.argv[1:4]
    proprios, todas = catalogo(pasta, idioma)
    if acao in ("traduz", "procura"):
        texto = sys.argv[4]
        if texto not in proprios:
            sys.exit(f"no text {texto!r} in the catalogues")
        print(proprios[texto])
        if acao == "procura":
            lidos = sys.stdin.read().splitlines()
            if proprios[texto] not in lidos and normal(proprios[texto]) not in map(normal, lidos):
                sys.exit(1)
        return
    # The texts of the other languages that this one says otherwise, unless
    # this language uses them too somewhere.
    deste = {normal(t) for t in proprios.values()}
    outros = set()
    for original, textos in todas.items():
        for outro, texto in textos.items():
            if outro != idioma and normal(texto) != normal(proprios[original]):
                outros.add(normal(texto))
    outros -= deste
    outros.discard("")
    for linha in sys.stdin.read().splitlines():
        if normal(linha) in outros:
            print(linha)


if __name__ == "__main__":
    main()
