#pragma once

// Measuring aid for the start-up benchmark (bench/bench_partida), shared with
// the minimal program it is compared against: with VATREL_SAIR_AO_MOSTRAR=1
// the program writes "mostrado" to its standard output once its main window's
// first frame is painted, then quits. The window's own paint event comes first
// in that frame; what is queued here runs after the whole frame is done.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

class SaiAoPintar : public QObject {
public:
    // Watches window when the variable asks for it.
    void observaSePedido(QWidget* janela)
    {
        if (qEnvironmentVariableIntValue("VATREL_SAIR_AO_MOSTRAR") == 1) janela->installEventFilter(this);
    }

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
