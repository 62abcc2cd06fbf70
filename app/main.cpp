#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "app/programa.h"
#include "ui/Unit1.h"

namespace {

// Measuring aid for the start-up benchmark (bench/bench_partida): with
// VATREL_SAIR_AO_MOSTRAR=1 the program writes "mostrado" to its standard
// output once the main window's first frame is painted, then quits. The
// window's own paint event comes first in that frame; what is queued here
// runs after the whole frame is done.
class SaiAoPintar : public QObject {
protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            alvo->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                std::puts("mostrado");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(alvo, evento);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    app::preparaAplicacao(aplicacao, argc > 0 ? argv[0] : "vatrel");
    app::criaJanelas();
    SaiAoPintar saiAoPintar;
    if (qEnvironmentVariableIntValue("VATREL_SAIR_AO_MOSTRAR") == 1) Form1->installEventFilter(&saiAoPintar);
    Form1->show();
    const int resultado = QApplication::exec();
    app::destroiJanelas();
    return resultado;
}
