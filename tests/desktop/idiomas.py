#!/usr/bin/python3
"""Reads the running program's windows through AT-SPI, as a screen reader
does, in the language it is expected to speak, and grabs each window.

    idiomas.py PID WINDOW LOCALE_DIR LANGUAGE SEPARATOR GRABS

PID is the program's process, WINDOW its main window's X id, LOCALE_DIR the
folder of the compiled catalogues (LANG/LC_MESSAGES/vatrel.mo), LANGUAGE the
language it must speak ("pt" for its own), SEPARATOR the decimal separator
of its numbers (the numbers' locale's, whatever the language), GRABS the prefix of the grabs of
its four windows (GRABS-principal.png ...). Prints one "ok:" or "FAIL:" line
per check and ends with status 1 when any check failed.

The expected texts are the Portuguese captions of the layouts, looked up in
the catalogue of that language; never read back from the program. A screen
reader hears blanks as one pause, so names are compared with their runs of
blanks as one.
"""

import faulthandler
import gettext
import subprocess
import sys
import time

import pyatspi

import eventos_atspi
from eventos_atspi import aplicacao, descendentes, espera, filhos, visivel

PID = int(sys.argv[1])
JANELA_X = sys.argv[2]
IDIOMA = sys.argv[4]
SEPARADOR = sys.argv[5]
CAPTURAS = sys.argv[6]
TRADUCAO = (gettext.NullTranslations() if IDIOMA == "pt"
            else gettext.translation("vatrel", sys.argv[3], languages=[IDIOMA]))


def tr(texto):
    return TRADUCAO.gettext(texto)


def falado(texto):
    return " ".join(texto.split())


def nome_de(titulo):
    """A window or group as a screen reader names it: its title without the
    colon or equals sign that introduces what follows."""
    return falado(titulo).removesuffix(":").removesuffix("=").rstrip()


faulthandler.dump_traceback_later(100, exit=True)
falhas = 0


def confere(certo, texto, visto=None):
    global falhas
    if certo:
        print("ok:", f"[{IDIOMA}]", texto)
    else:
        falhas += 1
        print("FAIL:", f"[{IDIOMA}]", texto if visto is None else f"{texto} (got {visto!r})")
    return certo


def xdotool(*argumentos):
    return subprocess.run(["xdotool", *argumentos], capture_output=True, text=True, timeout=15).stdout


def janela(titulo):
    """The program's shown top-level window read by that title, or None."""
    return eventos_atspi.janela(PID, nome_de(titulo))


def nomes(raiz, papel):
    return [falado(o.name) for o in descendentes(raiz) if o.getRole() == papel and visivel(o)]


def captura(titulo, arquivo):
    """Grabs the X window whose whole title is titulo once it has held still:
    two grabs in a row alike (no time stamp kept in them)."""
    for id in xdotool("search", "--onlyvisible", "--pid", str(PID)).split():
        if xdotool("getwindowname", id).rstrip("\n") == titulo:
            anterior = None
            for _ in range(40):
                subprocess.run(["import", "-silent", "-window", id, "-strip", arquivo], check=False, timeout=15)
                with open(arquivo, "rb") as f:
                    atual = f.read()
                if atual == anterior:
                    return confere(True, f"grabbed {arquivo}")
                anterior = atual
                time.sleep(0.1)
            return confere(False, f"{arquivo}: the window never held still")
    return confere(False, f"no X window titled {titulo!r} to grab")


# ---------------------------------------------------------------------------
# The main window: its title, captions, groups, items and buttons.

TITULO = tr(" VATREL V0.4  Transmissor - Cabo - Antena  :  Relações básicas")
if not confere(espera(lambda: janela(TITULO) is not None, 30), f"the main window reads its title, {nome_de(TITULO)!r}",
               [j.name for j in filhos(aplicacao(PID))] if aplicacao(PID) else "no application"):
    sys.exit(1)
principal = janela(TITULO)
rotulos = nomes(principal, pyatspi.ROLE_LABEL)
for legenda in ("Freqüência :", "Potência direta TX :", "Ganho da antena:", "Tipo de cabo :", "Perda TOTAL ="):
    confere(falado(tr(legenda)) in rotulos, f"a caption reads {tr(legenda)!r}")
grupos = nomes(principal, pyatspi.ROLE_PANEL)
for titulo in (" Dados de entrada : ", " Resultados ", " TRANSMISSOR ", " Sistema "):
    confere(nome_de(tr(titulo)) in grupos, f"a group reads {nome_de(tr(titulo))!r}", grupos)
itens = nomes(principal, pyatspi.ROLE_RADIO_BUTTON)
for item in ("o efeito da perda do cabo sobre a ROE no TX, baseado na :", "Impedância da antena"):
    confere(falado(tr(item)) in itens, f"an option reads {tr(item)!r}", itens)
# The transmitter's 100 W all reach the cable: its forward power reads
# 100.00 W with the locale's separator.
potencia = falado(tr("Potência direta =") + " 100" + SEPARADOR + "00 W")
confere(potencia in rotulos, f"a result reads {potencia!r}")
botoes = nomes(principal, pyatspi.ROLE_PUSH_BUTTON)
confere(sorted(botoes) == sorted([tr("Ajuda"), tr("Sobre...")]), "the buttons read their captions", botoes)
captura(TITULO, CAPTURAS + "-principal.png")

# ---------------------------------------------------------------------------
# F1 from the main window shows the help, read by its title and lines.

AJUDA = tr(" Ajuda")
xdotool("windowactivate", "--sync", JANELA_X)
espera(lambda: xdotool("getactivewindow").strip() == JANELA_X, 5)
xdotool("key", "F1")
if confere(espera(lambda: janela(AJUDA) is not None, 10), f"F1 shows the help window, {AJUDA.strip()!r}"):
    linhas = nomes(janela(AJUDA), pyatspi.ROLE_LABEL)
    for linha in ("Permite calcular interativamente os principais parâmetros de um sistema TRANMISSOR - CABO - "
                  "ANTENA", "A ultima permite determinar a perda de um cabo desconhecido."):
        confere(falado(tr(linha)) in linhas, f"the help reads {tr(linha)!r}", linhas)
    captura(AJUDA, CAPTURAS + "-ajuda.png")
    xdotool("key", "Escape")
    confere(espera(lambda: janela(AJUDA) is None, 10), "Escape closes the help window")

# The about window, from its button as a screen reader presses it.


def pressiona(o):
    acoes = o.queryAction()
    indice = next(i for i in range(acoes.nActions) if acoes.getName(i).lower() in ("press", "click"))
    acoes.doAction(indice)


SOBRE = tr(" Sobre...")
pressiona(next(o for o in descendentes(principal)
               if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == tr("Sobre...")))
if confere(espera(lambda: janela(SOBRE) is not None, 10), f"the about window reads {SOBRE.strip()!r}"):
    textos = nomes(janela(SOBRE), pyatspi.ROLE_LABEL)
    confere(any(t.startswith(falado(tr("Autor :   Equipe VATREL  (N0CALL)"))) for t in textos),
            "the author line is translated", textos)
    captura(SOBRE, CAPTURAS + "-sobre.png")
    xdotool("key", "Escape")
    confere(espera(lambda: janela(SOBRE) is None, 10), "Escape closes the about window")

# The custom-cable window, from the cable list's last entry.
OUTRO = tr(" Especificar outro cabo :")
lista = next(o for o in descendentes(principal) if o.getRole() == pyatspi.ROLE_COMBO_BOX)
xdotool("windowactivate", "--sync", JANELA_X)
espera(lambda: xdotool("getactivewindow").strip() == JANELA_X, 5)
lista.queryComponent().grabFocus()
confere(espera(lambda: lista.getState().contains(pyatspi.STATE_FOCUSED), 5), "the cable list takes the focus")
xdotool("key", "--delay", "60", "alt+Down")
confere(espera(lambda: lista.getState().contains(pyatspi.STATE_EXPANDED), 5), "Alt+Down opens the cable list")
xdotool("key", "--delay", "60", "End", "Return")
if confere(espera(lambda: janela(OUTRO) is not None, 10), f"{tr('Outro ...')!r} shows {OUTRO.strip()!r}"):
    outro = janela(OUTRO)
    confere(sorted(nomes(outro, pyatspi.ROLE_PUSH_BUTTON)) == sorted([tr("Cancela"), tr("Aceita")]),
            "its buttons read their captions", nomes(outro, pyatspi.ROLE_PUSH_BUTTON))
    confere(falado(tr("Fator de velocidade = ")) in nomes(outro, pyatspi.ROLE_LABEL),
            f"a caption reads {tr('Fator de velocidade = ')!r}", nomes(outro, pyatspi.ROLE_LABEL))
    captura(OUTRO, CAPTURAS + "-outro_cabo.png")

sys.exit(1 if falhas else 0)
