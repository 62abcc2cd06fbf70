#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does, and
uses it with the keyboard alone through xdotool.

    acessibilidade.py PID WINDOW TITLE DIR NAMES

PID is the program's process, WINDOW its main window's X id, TITLE the
application title its error box carries, DIR the test's own folder (where
the stand-in for xdg-open writes the addresses it is given), NAMES the list
of expected accessible names both desktops' checks read
(nomes_acessiveis.tsv). Prints one "ok:" or "FAIL:" line per check and
ends with status 1 when any check failed.

Expected texts are the layouts' captions and the figures of the start values
(decimal comma), from NAMES or, for what follows a change, written here;
never read back from the program.
"""

import faulthandler
import os
import subprocess
import sys

import pyatspi

import eventos_atspi
from eventos_atspi import aplicacao, descendentes, espera, filhos, visivel

PID = int(sys.argv[1])
JANELA_X = sys.argv[2]
TITULO = sys.argv[3]
PASTA = sys.argv[4]


def le_nomes(caminho):
    """(window, control) to (name, description), from the list of names."""
    nomes = {}
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            linha = linha.rstrip("\n")
            if linha and not linha.startswith("#"):
                janela, controle, nome, descricao = linha.split("\t")
                nomes[(janela, controle)] = (nome, descricao)
    return nomes


NOMES = le_nomes(sys.argv[5])


def nome(janela, controle):
    return NOMES[(janela, controle)][0]


def campo(papel, janela, controle, descricao=None):
    """A field as a screen reader hears it: role, name and description
    (the one in NAMES unless given)."""
    n, d = NOMES[(janela, controle)]
    return (papel, n, d if descricao is None else descricao)


# A call that hangs shows where, and ends the check instead of the test's time.
faulthandler.dump_traceback_later(150, exit=True)

TITULO_PRINCIPAL = nome("Form1", "Form1")

falhas = 0


def confere(certo, texto, visto=None):
    global falhas
    if certo:
        print("ok:", texto)
    else:
        falhas += 1
        print("FAIL:", texto if visto is None else f"{texto} (got {visto!r})")
    return certo


def tecla(*teclas):
    subprocess.run(["xdotool", "key", "--delay", "60", *teclas], check=True)


def digita(texto):
    subprocess.run(["xdotool", "type", "--delay", "60", "--", texto], check=True)


def papel(o):
    return o.getRole()


def janela(nome):
    """The program's shown top-level window of that name, or None."""
    return eventos_atspi.janela(PID, nome)


# ---------------------------------------------------------------------------
# What the user hears as the keyboard focus moves, and the name changes.

focos = []
mudancas = []


def ao_focar(evento):
    if evento.detail1 == 1:
        focos.append(evento.source)


def ao_renomear(evento):
    mudancas.append(evento.source)


pyatspi.Registry.registerEventListener(ao_focar, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(ao_renomear, "object:property-change:accessible-name")


def foco_depois(*teclas):
    """Presses the keys and gives what the focus landed on (None if it did not move)."""
    antes = len(focos)
    tecla(*teclas)
    # One key can move the focus through more than one object (a group,
    # then its checked item): the last one heard that holds the focus now.
    if not espera(lambda: len(focos) > antes and focos[-1].getState().contains(pyatspi.STATE_FOCUSED), 5):
        return None
    return focos[-1]


def dito(o):
    """What a screen reader says of a focused control: role, name and description."""
    return (o.getRoleName(), o.name, o.description) if o is not None else None


# ---------------------------------------------------------------------------
# The main window and its fields.

if not espera(lambda: janela(TITULO_PRINCIPAL) is not None, 30):
    app = aplicacao(PID)
    print("FAIL: no accessible main window; the program shows",
          [(j.getRoleName(), j.name) for j in filhos(app)] if app else "no application")
    sys.exit(1)
principal = janela(TITULO_PRINCIPAL)
confere(papel(principal) == pyatspi.ROLE_FRAME, "the main window is a frame named by its title",
        principal.getRoleName())
# A screen reader takes the nearest frame or dialog around a control for its
# window: none may stand between a field and the main window.
JANELAS = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT)
dentro = [o.getRoleName() for o in descendentes(principal) if o != principal and papel(o) in JANELAS]
confere(not dentro, "no window within the main window (its panels are panes)", dentro)


def campos_visiveis(raiz):
    """Every field a user can reach: its role, name and description."""
    vistos = []
    for o in descendentes(raiz):
        if not visivel(o):
            continue
        if papel(o) == pyatspi.ROLE_COMBO_BOX:
            vistos.append(("combo box", o.name, o.description))
        elif papel(o) == pyatspi.ROLE_TEXT and papel(o.parent) != pyatspi.ROLE_COMBO_BOX:
            vistos.append(("text", o.name, o.description))
    return sorted(vistos)


def confere_campos(raiz, esperados, quando):
    esperados = sorted(esperados)
    espera(lambda: campos_visiveis(raiz) == esperados, 5)
    vistos = campos_visiveis(raiz)
    confere(vistos == esperados, f"{quando}: the fields shown are named and described by their captions", vistos)


FREQUENCIA = campo("text", "Form1", "Edit1")
CABO = campo("combo box", "Form1", "ComboBox1")
COMPRIMENTO = campo("text", "Form1", "Edit8")
ROE_DA_ANTENA = campo("text", "Form1", "Edit4")
GERAIS = [FREQUENCIA, campo("text", "Form1", "Edit2"), campo("text", "Form1", "Edit3"), CABO, COMPRIMENTO]
SEM_CABO = [f for f in GERAIS if f not in (CABO, COMPRIMENTO)]
confere_campos(principal, GERAIS + [ROE_DA_ANTENA], "at start")

grupos = {o.name for o in descendentes(principal) if papel(o) == pyatspi.ROLE_PANEL and o.name}
esperados = {nome("Form1", g) for g in ("RadioGroup5", "RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4",
                                        "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5")}
confere(grupos == esperados, "the groups are named by their titles, the alternatives by their option", sorted(grupos))

rotulos = [o.name for o in descendentes(principal) if papel(o) == pyatspi.ROLE_LABEL]
for frase in (nome("Form1", "Label18"), nome("Form1", "Label15"), nome("Form1", "Label9")):
    confere(frase in rotulos, f"a result reads as one phrase: {frase}")

# ---------------------------------------------------------------------------
# Keyboard alone: Tab through the main window, from the frequency field.

subprocess.run(["xdotool", "windowactivate", "--sync", JANELA_X], check=False, capture_output=True, timeout=10)
frequencia = next(o for o in descendentes(principal) if papel(o) == pyatspi.ROLE_TEXT and o.name == FREQUENCIA[1])
frequencia.queryComponent().grabFocus()
confere(espera(lambda: frequencia.getState().contains(pyatspi.STATE_FOCUSED), 5), "the frequency field takes the focus")

OPCAO_0 = "o efeito da perda do cabo sobre a ROE no TX, baseado na :"
OPCAO_1 = "a ROE real da antena, a partir da perda do cabo e medições de :"
OPCAO_2 = "as perdas do cabo (desconhecido) a partir de medições de :"
ordem = GERAIS[1:] + [
    ROE_DA_ANTENA,
    ("radio button", OPCAO_0, ""),
    ("radio button", "ROE da antena", ""),
    FREQUENCIA,
]
ouvido = [dito(foco_depois("Tab")) for _ in ordem]
confere(ouvido == ordem, "Tab reaches every field, the cable list and the options, each heard by its name", ouvido)

# One keystroke: Backspace leaves 14 MHz, so the wavelength in air is
# 300 / 14 = 21.428571 m. Each result that changed is announced once.
ONDA_NO_INICIO = nome("Form1", "Label9")
onda = next(o for o in descendentes(principal) if o.name == ONDA_NO_INICIO)
del mudancas[:]
tecla("End", "BackSpace")
espera(lambda: onda.name == "Comprimento de onda no ar = 21,43 m", 5)
# The sentinel: a focus change, which the program reports after every name
# change the keystroke announced; once it is heard, they all were.
foco_depois("Tab")
confere(onda.name == "Comprimento de onda no ar = 21,43 m", "after a keystroke the result reads its new value", onda.name)
confere(mudancas.count(onda) == 1, "the new value was announced once, as a name change", mudancas.count(onda))
por_fonte = {}
for fonte in mudancas:
    por_fonte[fonte] = por_fonte.get(fonte, 0) + 1
confere(all(n == 1 for n in por_fonte.values()), "no result was announced twice for one keystroke",
        [(f.name, n) for f, n in por_fonte.items() if n > 1])
foco_depois("shift+Tab")  # back to the frequency, its text all selected
tecla("End")
digita("6")
espera(lambda: onda.name == ONDA_NO_INICIO, 5)

# A refused text: the error box is an alert, named by the application's
# title, that holds the message, and it takes the focus.
antes = len(focos)
digita("-")
espera(lambda: janela(TITULO) is not None, 10)
caixa = janela(TITULO)
if confere(caixa is not None and papel(caixa) == pyatspi.ROLE_ALERT, "the error box shows as an alert",
           caixa.getRoleName() if caixa else None):
    textos = [o.name for o in descendentes(caixa) if papel(o) == pyatspi.ROLE_LABEL and o.name]
    confere("'146-' is not a valid floating point value." in textos, "the alert holds the message", textos)
    espera(lambda: len(focos) > antes, 5)
    dentro = False
    if len(focos) > antes:
        o = focos[-1]
        while o is not None and not dentro:
            dentro = o == caixa
            o = o.parent
    confere(dentro, "the focus is in the alert, where a screen reader reads it out")
    tecla("Return")
    espera(lambda: janela(TITULO) is None, 5)
    tecla("BackSpace")


def pressiona(o):
    acoes = o.queryAction()
    nomes = [acoes.getName(i).lower() for i in range(acoes.nActions)]
    indice = next((i for i, n in enumerate(nomes) if n in ("press", "click")), None)
    if confere(indice is not None, f"{o.name}: a press action", nomes):
        acoes.doAction(indice)


# ---------------------------------------------------------------------------
# A text a screen reader sets through the field's editable text counts as a
# paste: the results follow it, and a text that is no number shows the error
# box, once the screen reader's request has been answered (it does not wait
# for the box to close).

texto_editavel = frequencia.queryEditableText()
texto_editavel.setTextContents("14")
confere(espera(lambda: onda.name == "Comprimento de onda no ar = 21,43 m", 5),
        "a text set through the editable text recalculates, as a paste", onda.name)
texto_editavel.setTextContents("146")
confere(espera(lambda: onda.name == ONDA_NO_INICIO, 5), "and so does the next one", onda.name)
texto_editavel.insertText(3, "x", 1)
espera(lambda: janela(TITULO) is not None, 10)
caixa = janela(TITULO)
if confere(caixa is not None, "a text inserted through the editable text that is no number shows the error box"):
    textos = [o.name for o in descendentes(caixa) if papel(o) == pyatspi.ROLE_LABEL and o.name]
    confere("'146x' is not a valid floating point value." in textos, "the box names the text inserted", textos)
    # Closed as the screen reader that set the text would close it, with its
    # button's action.
    ok = [o for o in descendentes(caixa) if papel(o) == pyatspi.ROLE_PUSH_BUTTON]
    if confere(len(ok) == 1, "the box has one button", [o.name for o in ok]):
        pressiona(ok[0])
    confere(espera(lambda: janela(TITULO) is None, 5), "the box closes with its button")
# A text too long for the box is shown cut in the middle; a screen reader
# still hears the whole message.
longo = "1" * 300 + "x"
texto_editavel.setTextContents(longo)
espera(lambda: janela(TITULO) is not None, 10)
caixa = janela(TITULO)
if confere(caixa is not None, "a text of 301 characters that is no number shows the error box"):
    textos = [o.name for o in descendentes(caixa) if papel(o) == pyatspi.ROLE_LABEL and o.name]
    confere(f"'{longo}' is not a valid floating point value." in textos,
            "the box names the whole text, which it shows cut", [t[:40] + "..." for t in textos])
    ok = [o for o in descendentes(caixa) if papel(o) == pyatspi.ROLE_PUSH_BUTTON]
    if confere(len(ok) == 1, "the box has one button", [o.name for o in ok]):
        pressiona(ok[0])
    confere(espera(lambda: janela(TITULO) is None, 5), "the box closes with its button")
texto_editavel.setTextContents("146")
confere(espera(lambda: frequencia.queryText().getText(0, -1) == "146" and onda.name == ONDA_NO_INICIO, 5),
        "the frequency is back at its start value", frequencia.queryText().getText(0, -1))

# The cable list's own text field, where the caret is, reads as the list.
campo_da_lista = [o for o in descendentes(principal)
                  if papel(o) == pyatspi.ROLE_TEXT and papel(o.parent) == pyatspi.ROLE_COMBO_BOX]
confere([o.name for o in campo_da_lista] == [CABO[1]], "the cable list's text field is named as the list",
        [o.name for o in campo_da_lista])

# ---------------------------------------------------------------------------
# The options, with the arrow keys: each shows its fields, named and described.

opcao = foco_depois("shift+Tab", "shift+Tab")
confere(dito(opcao) == ("radio button", OPCAO_0, ""), "Shift+Tab goes back to the options", dito(opcao))


def escolhe(*teclas):
    alvo = foco_depois(*teclas)
    return dito(alvo)


confere(escolhe("Down") == ("radio button", OPCAO_1, ""), "Down selects the next option")
confere_campos(principal, GERAIS + [
    ("text", "ROE no transmissor", "Com esse cabo, a ROE no TX só pode ser menor que: 4,357 / 1")], "option 1")
confere(escolhe("Tab") == ("radio button", "ROE no transmissor", ""), "Tab goes on to the option's alternatives")
escolhe("Down")
confere_campos(principal, GERAIS + [
    campo("text", "Form1", "Edit10"),
    campo("text", "Form1", "Edit11", "W ( Máximo possível: 39,27 W )")], "option 1, powers")
escolhe("shift+Tab")
confere(escolhe("Down") == ("radio button", OPCAO_2, ""), "Down selects the last option")
confere_campos(principal, SEM_CABO + [campo("text", "Form1", "Edit13"), campo("text", "Form1", "Edit12")], "option 2")
escolhe("Tab")
escolhe("Down")
confere_campos(principal, SEM_CABO + [
    campo("text", "Form1", "Edit16", "W ( Máximo possível: 100 W )"),
    campo("text", "Form1", "Edit17", "W ( Máximo possível: 100 W )")], "option 2, powers")
escolhe("shift+Tab")
escolhe("Up")
escolhe("Up")
escolhe("Tab")
escolhe("Down")
confere_campos(principal, GERAIS + [campo("text", "Form1", "Edit5"), campo("text", "Form1", "Edit6")],
               "option 0, impedance")
escolhe("Up")
confere_campos(principal, GERAIS + [ROE_DA_ANTENA], "back at the start")

# ---------------------------------------------------------------------------
# The speed buttons take no focus; a screen reader reaches them in the tree
# and presses them.


def botao(nome):
    return next(o for o in descendentes(principal) if papel(o) == pyatspi.ROLE_PUSH_BUTTON and o.name == nome)


def janela_x(titulo):
    """The X window whose whole title is the window's title, or None."""
    achadas = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", titulo], capture_output=True, text=True)
    for id in achadas.stdout.split():
        nome = subprocess.run(["xdotool", "getwindowname", id], capture_output=True, text=True).stdout
        if nome.rstrip("\n") == titulo:
            return id
    return None


def fecha(nome, titulo):
    """Closes the window with Alt+F4, as the user would; titulo is its title bar's text."""
    id = janela_x(titulo)
    if not confere(id is not None, f"{nome}: its X window is found by its title"):
        return
    subprocess.run(["xdotool", "windowactivate", "--sync", id], check=False, capture_output=True, timeout=10)
    tecla("alt+F4")
    confere(espera(lambda: janela(nome) is None, 10), f"{nome}: closed with Alt+F4")


AJUDA_TITULO = nome("Form4", "Form4")
SOBRE_TITULO = nome("Form3", "Form3")
OUTRO_CABO_TITULO = nome("Form2", "Form2")
def atalhos(o):
    """The key bindings of the object's actions, as a screen reader reads them."""
    acoes = o.queryAction()
    return [acoes.getKeyBinding(i) for i in range(acoes.nActions)]


ajuda = botao(nome("Form1", "SpeedButton1"))
confere(not ajuda.getState().contains(pyatspi.STATE_FOCUSABLE), "Ajuda takes no focus")
confere("Alt+J" in atalhos(ajuda), "Ajuda tells its access key, Alt+J", atalhos(ajuda))
confere("Alt+S" in atalhos(botao(nome("Form1", "SpeedButton2"))), "Sobre... tells its access key, Alt+S",
        atalhos(botao(nome("Form1", "SpeedButton2"))))
pressiona(ajuda)
if confere(espera(lambda: janela(AJUDA_TITULO) is not None, 10), "pressing Ajuda shows the help window"):
    dialogo = janela(AJUDA_TITULO)
    confere(papel(dialogo) == pyatspi.ROLE_DIALOG, "the help window is a dialog named by its title")
    painel = filhos(dialogo)[0]
    linhas = [o.name for o in filhos(painel)]
    AJUDA = [nome("Form4", c) for c in ("StaticText1", "StaticText2", "StaticText3", "StaticText8", "StaticText9",
                                         "StaticText10", "StaticText11", "StaticText6", "StaticText5", "StaticText7")]
    confere(linhas[:10] == AJUDA and len(linhas) == 11 and linhas[10].startswith("73 de "),
            "the help lines read top to bottom, then the signature", linhas)
    fecha(AJUDA_TITULO, " Ajuda")

sobre = botao(nome("Form1", "SpeedButton2"))
pressiona(sobre)
if confere(espera(lambda: janela(SOBRE_TITULO) is not None, 10), "pressing Sobre... shows the about window"):
    textos = filhos(filhos(janela(SOBRE_TITULO))[0])
    confere([papel(o) for o in textos] == [pyatspi.ROLE_LABEL, pyatspi.ROLE_LINK, pyatspi.ROLE_LABEL, pyatspi.ROLE_LABEL],
            "the about window: author, link, address, version, the link line a link",
            [o.getRoleName() for o in textos])
    confere(textos[0].name.startswith("Autor :   ") and textos[3].name == "V0.4     21-12-2005",
            "the about texts read top to bottom", [o.name for o in textos])
    link = textos[1]
    pressiona(link)
    enderecos = os.path.join(PASTA, "enderecos")
    espera(lambda: os.path.exists(enderecos), 10)
    aberto = open(enderecos).read().split() if os.path.exists(enderecos) else []
    confere(aberto == [link.name + "/"], "pressing the link opens its address", aberto)
    fecha(SOBRE_TITULO, " Sobre...")

# ---------------------------------------------------------------------------
# The custom-cable window, opened from the cable list with the keyboard.

lista = next(o for o in descendentes(principal) if papel(o) == pyatspi.ROLE_COMBO_BOX)
lista.queryComponent().grabFocus()
espera(lambda: lista.getState().contains(pyatspi.STATE_FOCUSED), 5)
tecla("alt+Down")
espera(lambda: lista.getState().contains(pyatspi.STATE_EXPANDED), 5)
tecla("End", "Return")
if confere(espera(lambda: janela(OUTRO_CABO_TITULO) is not None, 10),
           "picking Outro ... with the keyboard shows the custom-cable window"):
    outro = janela(OUTRO_CABO_TITULO)
    confere_campos(outro, [campo("text", "Form2", c) for c in ("Edit1", "Edit2", "Edit3", "Edit4")],
                   "the custom-cable window")
    fecha(OUTRO_CABO_TITULO, " Especificar outro cabo :")

sys.exit(1 if falhas else 0)
