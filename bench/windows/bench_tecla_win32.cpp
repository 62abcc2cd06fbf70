// One keystroke in the frequency field of the real Win32 main window, from
// the key to the last result label written, as bench_tecla measures it on
// Linux. The field's change handler runs inside the character message, so
// when the input call returns every label holds its new caption.
//
//   bench_tecla_win32 [keystrokes]     (default 1000, half digits, half Backspace)
//
// Each keystroke is timed on its own; the repaints it scheduled run untimed
// after it. A second pass times the keystroke with that repaint, for
// comparison. Exit status 2 when the median keystroke takes 1 ms or more.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/win32/programa.h"
#include "bench/windows/medida_tecla.h"
#include "platform/back_end.h"
#include "ui/Unit1.h"

namespace {

constexpr double kLimiteSegundos = 1e-3;

plat::Input& entrada() { return plat::toolkit().input(); }

// Alternates typing a digit at the end of the frequency and deleting it, so
// the text, and with it every length and loss, changes on each keystroke.
void digitaOuApaga(bool digita)
{
    if (digita)
        entrada().typeCharacter(*Form1->Edit1, U'7');
    else
        entrada().pressKey(*Form1->Edit1, plat::Key::Backspace);
}

// The times of n keystrokes; with the repaint inside the time or after it.
std::vector<double> mede(int n, bool comPintura)
{
    return bancada::medeTeclas(n, comPintura, digitaOuApaga, [] { entrada().processEvents(); });
}

// The measurements must really recalculate: a digit typed into the
// frequency changes the quarter-wave length, and deleting it restores it.
bool tecladoRecalcula()
{
    const std::string antes = Form1->Label6->caption();
    const std::string texto = Form1->Edit1->text();
    digitaOuApaga(true);
    const std::string depois = Form1->Label6->caption();
    const std::string digitado = Form1->Edit1->text();
    digitaOuApaga(false);
    if (depois == antes || digitado != texto + "7" || Form1->Label6->caption() != antes ||
        Form1->Edit1->text() != texto) {
        std::fprintf(stderr, "a keystroke in the frequency field did not recalculate (Edit1: %s, %s; Label6: %s, %s)\n",
                     texto.c_str(), digitado.c_str(), antes.c_str(), depois.c_str());
        return false;
    }
    return true;
}

// Times the keystrokes once the main window is shown; the program's exit
// status.
int medeNaJanelaPrincipal(int teclas)
{
    entrada().processEvents();
    if (!tecladoRecalcula()) return 1;

    // A first pass untimed: the code and the fonts' glyphs warm.
    mede(teclas / 4, false);
    const std::vector<double> soTecla = mede(teclas, false);
    const std::vector<double> comPintura = mede(teclas, true);

    const double mediana = bancada::quantil(soTecla, 0.5);
    const bool dentro = mediana < kLimiteSegundos;
    bancada::escreve("One keystroke in the frequency field of the real main window (Win32), %d keystrokes each:\n",
                     teclas);
    bancada::mostraTempos("key to the last label written", soTecla);
    bancada::mostraTempos("key and the repaint after it", comPintura);
    bancada::escreve("  windows of the program: %d\n", bancada::janelasDoThread());
    bancada::escreve("  median key to the last label: %.3f ms (limit %.3f ms: %s)\n", mediana * 1e3,
                     kLimiteSegundos * 1e3, dentro ? "under it" : "OVER IT");
    return dentro ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int teclas = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (teclas < 2) {
        std::fprintf(stderr, "usage: %s [keystrokes]\n", argv[0]);
        return 1;
    }
    app::preparaAplicacao(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
    app::Etapas etapas;
    etapas.conduz = [teclas] { return medeNaJanelaPrincipal(teclas); };
    return app::executa(etapas);
}
