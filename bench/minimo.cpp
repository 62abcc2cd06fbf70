// The smallest Qt Widgets program: one empty window. Start-up of the real
// program is measured against it (bench_partida), with the same measuring aid.
#include <QApplication>
#include <QWidget>

#include "app/sai_ao_pintar.h"

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    QWidget janela;
    SaiAoPintar saiAoPintar;
    saiAoPintar.observaSePedido(&janela);
    janela.show();
    return QApplication::exec();
}
