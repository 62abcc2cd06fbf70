"""What the AT-SPI readers of the desktop checks share: letting the events
of the accessibility bus arrive, waiting, bounded, for what they tell, and
finding the program's objects in the tree."""

import time

import pyatspi
from gi.repository import GLib


def gira(segundos):
    """Lets AT-SPI events arrive for a while."""
    contexto = GLib.MainContext.default()
    fim = time.monotonic() + segundos
    while time.monotonic() < fim:
        while contexto.pending():
            contexto.iteration(False)
        time.sleep(0.02)


def espera(condicao, segundos=10):
    """Polls condicao, events flowing meanwhile, until it holds or time is up."""
    fim = time.monotonic() + segundos
    while True:
        try:
            if condicao():
                return True
        except Exception:  # an object that went away while being read
            pass
        if time.monotonic() > fim:
            return False
        gira(0.1)


def filhos(o):
    return [o.getChildAtIndex(i) for i in range(o.childCount)]


def descendentes(raiz):
    """Every object under raiz, raiz first, in reading order."""
    pilha = [raiz]
    while pilha:
        o = pilha.pop()
        yield o
        pilha.extend(reversed([f for f in filhos(o) if f is not None]))


def visivel(o):
    return o.getState().contains(pyatspi.STATE_SHOWING)


def aplicacao(pid):
    """The application object of the process pid, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def janela(pid, nome):
    """The shown top-level window of that name of the process pid, or None."""
    app = aplicacao(pid)
    for j in filhos(app) if app else []:
        if j is not None and j.name == nome and visivel(j):
            return j
    return None
