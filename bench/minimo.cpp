// The smallest Qt Widgets program: one empty window. Start-up of the real
// program is measured against it (bench_partida).
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <QWidget>

namespace {

// The program's measuring aid, the same here: with VATREL_SAIR_AO_MOSTRAR=1
// it writes "mostrado" once the window's first frame is painted, then quits.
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
    QWidget janela;
    SaiAoPintar saiAoPintar;
    if (qEnvironmentVariableIntValue("VATREL_SAIR_AO_MOSTRAR") == 1) janela.installEventFilter(&saiAoPintar);
    janela.show();
    return QApplication::exec();
}
