#include <QApplication>

#include "app/programa.h"
#include "app/sai_ao_pintar.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    QApplication aplicacao(argc, argv);
    app::preparaAplicacao(aplicacao, argc > 0 ? argv[0] : "vatrel");
    app::criaJanelas();
    SaiAoPintar saiAoPintar;
    saiAoPintar.observaSePedido(Form1);
    Form1->show();
    const int resultado = QApplication::exec();
    app::destroiJanelas();
    return resultado;
}
