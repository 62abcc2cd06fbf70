// One keystroke in the frequency field of the real main window, side by side
// with the same keystroke in a plain Qt Widgets version of the window
// (par_qt.h), both in this process on Qt's offscreen platform.
//
// Each keystroke types a digit at the end of the frequency or, the next
// time, deletes it, so that the text, and with it every length and loss,
// changes every time. Two figures per program: the key event alone (from the
// key to the last result label written: the change handler runs inside the
// key event) and the key event with the repaint that follows it. The two
// programs take turns, a batch of keystrokes each, the one going first
// changing every round, so that whatever else loads the machine weighs on
// both alike. Printed: the median over the rounds of each round's median,
// and the smallest and largest round median.
//
//   bench_tecla [rounds [keystrokes per batch [vatrel|plainQt]]]
//
// 15 rounds of 200 keystrokes by default; naming one program times only that
// one (to profile it).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "app/programa.h"
#include "par_qt.h"
#include "platform/qt/controls.h"
#include "platform/qt/style.h"
#include "ui/Unit1.h"

namespace {

using Relogio = std::chrono::steady_clock;

constexpr double kLimiteTeclaMs = 1.0;       // the key event alone, in the program
constexpr double kMetaComPinturaMs = 0.3;    // the key event and its repaint, aimed at

struct Programa {
    const char* nome;
    QWidget* janela;
    QLineEdit* campo;
    QLabel* quartoDeOnda;  // the quarter-wave length, which every keystroke changes
    // Each round's median keystroke, its mean (which the occasional slow
    // keystroke weighs on), and its median in processor time of this thread
    // (which other programs on the machine weigh on much less), ms.
    std::vector<double> tecla = {}, comPintura = {};
    std::vector<double> teclaMedia = {}, comPinturaMedia = {};
    std::vector<double> teclaCpu = {}, comPinturaCpu = {};
};

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double media(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }

double ms(Relogio::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor time of this thread, ms: the repaint runs on it too.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Amostras {
    std::vector<double> relogio, cpu;
    // Times what f does.
    template <typename F>
    void mede(F f)
    {
        const double cpu0 = cpuMs();
        const auto inicio = Relogio::now();
        f();
        relogio.push_back(ms(Relogio::now() - inicio));
        cpu.push_back(cpuMs() - cpu0);
    }
};

void digitaOuApaga(QLineEdit* campo, bool digita) { QTest::keyClick(campo, digita ? Qt::Key_5 : Qt::Key_Backspace); }

// Makes the program's window the active one with its frequency field in
// focus, the cursor at the end; false if it never became active.
bool ativa(Programa& p)
{
    QApplication::setActiveWindow(p.janela);
    if (!QTest::qWaitForWindowActive(p.janela)) return false;
    p.campo->setFocus();
    p.campo->end(false);
    QCoreApplication::processEvents();
    return true;
}

// A digit typed into the frequency changes the quarter-wave length, and
// deleting it restores it: both programs really recalculate.
bool recalcula(Programa& p)
{
    const QString inicio = p.campo->text(), antes = p.quartoDeOnda->text();
    digitaOuApaga(p.campo, true);
    const QString depois = p.quartoDeOnda->text();
    digitaOuApaga(p.campo, false);
    QCoreApplication::processEvents();
    if (depois != antes && p.quartoDeOnda->text() == antes && p.campo->text() == inicio) return true;
    std::fprintf(stderr, "%s: a keystroke in the frequency field did not recalculate (%s, %s)\n", p.nome,
                 antes.toUtf8().constData(), depois.toUtf8().constData());
    return false;
}

// One batch: n keystrokes with only the key event timed (the repaints they
// scheduled run untimed after each), then n with the repaint timed too.
// Never inlined, so that a profiler can take it alone.
[[gnu::noinline]] void medeUmaVez(Programa& p, int n)
{
    Amostras tecla, comPintura;
    bool digita = true;
    for (int i = 0; i < n; ++i, digita = !digita) {
        tecla.mede([&] { digitaOuApaga(p.campo, digita); });
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < n; ++i, digita = !digita) {
        comPintura.mede([&] {
            digitaOuApaga(p.campo, digita);
            QCoreApplication::processEvents();
        });
    }
    if (!digita) digitaOuApaga(p.campo, false);
    QCoreApplication::processEvents();
    p.tecla.push_back(mediana(tecla.relogio));
    p.comPintura.push_back(mediana(comPintura.relogio));
    p.teclaMedia.push_back(media(tecla.relogio));
    p.comPinturaMedia.push_back(media(comPintura.relogio));
    p.teclaCpu.push_back(mediana(tecla.cpu));
    p.comPinturaCpu.push_back(mediana(comPintura.cpu));
}

void imprime(const char* medida, const Programa& p, const std::vector<double>& medianas,
             const std::vector<double>& medias, const std::vector<double>& cpu)
{
    const auto [menor, maior] = std::minmax_element(medianas.begin(), medianas.end());
    std::printf("  %-22s %-8s median %.3f ms (rounds %.3f to %.3f), mean %.3f ms, processor time %.3f ms\n", medida,
                p.nome, mediana(medianas), *menor, *maior, mediana(medias), mediana(cpu));
}

int rodadas = 15;
int teclasPorVez = 200;
std::string soUm;  // the only program timed, when one is named

// Times both programs once the main windows are shown; the exit status.
int medeLadoALado()
{
    ParQt par(plat::qt::programFont());
    par.principal()->show();
    if (!QTest::qWaitForWindowExposed(par.principal())) {
        std::fprintf(stderr, "the plain Qt window was never shown\n");
        return 1;
    }
    Programa vatrel{.nome = "vatrel",
                    .janela = plat::qt::widget(*Form1),
                    .campo = static_cast<QLineEdit*>(plat::qt::widget(*Form1->Edit1)),
                    .quartoDeOnda = static_cast<QLabel*>(plat::qt::widget(*Form1->Label6))};
    Programa plano{.nome = "plainQt", .janela = par.principal(), .campo = par.frequencia(),
                   .quartoDeOnda = par.rotulo("Label6")};
    for (Programa* p : {&vatrel, &plano}) {
        if (!ativa(*p)) {
            std::fprintf(stderr, "%s: the main window did not become active\n", p->nome);
            return 1;
        }
        if (!recalcula(*p)) return 1;
    }

    for (int r = 0; r < rodadas; ++r) {
        Programa& primeiro = r % 2 == 0 ? vatrel : plano;
        Programa& segundo = r % 2 == 0 ? plano : vatrel;
        for (Programa* p : {&primeiro, &segundo}) {
            if (!soUm.empty() && soUm != p->nome) continue;
            if (!ativa(*p)) {
                std::fprintf(stderr, "%s: the main window did not become active\n", p->nome);
                return 1;
            }
            medeUmaVez(*p, teclasPorVez);
        }
    }

    std::printf("One keystroke in the frequency field (%d alternating rounds of %d keystrokes each, offscreen;\n"
                "the median over the rounds of each round's median keystroke, their spread, and the median over\n"
                "the rounds of each round's mean keystroke and of its median in processor time):\n",
                rodadas, teclasPorVez);
    for (const Programa* p : {&vatrel, &plano})
        if (!p->tecla.empty()) imprime("key event", *p, p->tecla, p->teclaMedia, p->teclaCpu);
    for (const Programa* p : {&vatrel, &plano})
        if (!p->comPintura.empty()) imprime("key event and repaint", *p, p->comPintura, p->comPinturaMedia, p->comPinturaCpu);
    if (!soUm.empty()) return 0;
    std::printf("  ratio vatrel/plainQt of the medians: key event %.2f, with repaint %.2f\n",
                mediana(vatrel.tecla) / mediana(plano.tecla), mediana(vatrel.comPintura) / mediana(plano.comPintura));
    const double tecla = mediana(vatrel.tecla), comPintura = mediana(vatrel.comPintura);
    const bool dentro = tecla < kLimiteTeclaMs;
    std::printf("  vatrel: key event %.3f ms (limit %.1f ms: %s), with repaint %.3f ms (aim %.1f ms: %s)\n", tecla,
                kLimiteTeclaMs, dentro ? "under it" : "OVER IT", comPintura, kMetaComPinturaMs,
                comPintura < kMetaComPinturaMs ? "met" : "missed");
    return dentro ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    if (argc > 1) rodadas = std::atoi(argv[1]);
    if (argc > 2) teclasPorVez = std::atoi(argv[2]);
    if (argc > 3) soUm = argv[3];
    if (rodadas < 1 || teclasPorVez < 1 || (!soUm.empty() && soUm != "vatrel" && soUm != "plainQt")) {
        std::fprintf(stderr, "usage: %s [rounds [keystrokes per batch [vatrel|plainQt]]]\n", argv[0]);
        return 1;
    }
    app::preparaAplicacao(aplicacao, "/usr/bin/vatrel");
    app::Etapas etapas;
    etapas.conduz = medeLadoALado;
    return app::executa(etapas);
}
