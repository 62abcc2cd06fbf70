// One keystroke in the frequency field of the real main window, on Qt's
// offscreen platform: from the key event to the last result label written.
// The change handler runs inside the key event, so when QTest::keyClick
// returns every label holds its new caption.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/programa.h"
#include "model/textos_numericos.h"
#include "platform/qt/controls.h"
#include "resumo_mediana.h"
#include "ui/Unit1.h"

namespace {

using Relogio = std::chrono::steady_clock;

// The Qt widget of the frequency field, which the keys go to.
auto* campo() { return static_cast<QLineEdit*>(plat::qt::widget(*Form1->Edit1)); }

// Alternates typing a digit at the end of the frequency and deleting it, so
// the text, and with it every length and loss, changes on each keystroke.
void digitaOuApaga(bool digita)
{
    QTest::keyClick(campo(), digita ? Qt::Key_5 : Qt::Key_Backspace);
}

// Only the key event is timed; the repaints it scheduled run untimed after it.
void BM_teclaNaFrequencia(benchmark::State& st)
{
    bool digita = true;
    for (auto _ : st) {
        const auto inicio = Relogio::now();
        digitaOuApaga(digita);
        const auto fim = Relogio::now();
        st.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
        digita = !digita;
        QCoreApplication::processEvents();
    }
    if (!digita) digitaOuApaga(false);
}
BENCHMARK(BM_teclaNaFrequencia)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// For comparison, not held to the limit: the key event and the repaint of
// the window that follows it.
void BM_teclaNaFrequenciaComPintura(benchmark::State& st)
{
    bool digita = true;
    for (auto _ : st) {
        digitaOuApaga(digita);
        QCoreApplication::processEvents();
        digita = !digita;
    }
    if (!digita) digitaOuApaga(false);
}
BENCHMARK(BM_teclaNaFrequenciaComPintura)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The benchmarks above must really recalculate: a digit typed into the
// frequency changes the quarter-wave length, and deleting it restores it.
bool tecladoRecalcula()
{
    const std::string antes = Form1->Label6->caption();
    digitaOuApaga(true);
    const std::string depois = Form1->Label6->caption();
    digitaOuApaga(false);
    if (depois == antes || Form1->Label6->caption() != antes || Form1->Edit1->text() != "146") {
        std::fprintf(stderr, "a keystroke in the frequency field did not recalculate (Label6: %s, %s)\n",
                     antes.c_str(), depois.c_str());
        return false;
    }
    return true;
}

// Times the keystrokes once the main window is shown and active; the
// program's exit status.
int medeNaJanelaPrincipal()
{
    QWidget* janela = plat::qt::widget(*Form1);
    QApplication::setActiveWindow(janela);
    if (!QTest::qWaitForWindowActive(janela)) {
        std::fprintf(stderr, "the main window did not become active\n");
        return 1;
    }
    campo()->setFocus();
    campo()->end(false);
    if (!tecladoRecalcula()) return 1;

    ResumoMediana relatorio("BM_teclaNaFrequencia", 1e-3);
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    const bool dentro = relatorio.resume();
    benchmark::Shutdown();
    return dentro ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    app::preparaAplicacao(aplicacao, "/usr/bin/vatrel");
    app::Etapas etapas;
    etapas.conduz = medeNaJanelaPrincipal;
    return app::executa(etapas);
}
