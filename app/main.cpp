#include <QApplication>

#include "app/programa.h"
#include "app/sai_ao_pintar.h"
#include "app/sem_tela.h"
#include "platform/qt/controls.h"
#include "model/aritmetica.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    model::preparaAritmetica();
    const char* caminho = argc > 0 ? argv[0] : "vatrel";
    app::SemTelaGrafica semTela(caminho);
    QApplication aplicacao(argc, argv);
    semTela.solta();
    app::preparaAplicacao(aplicacao, caminho);
    app::criaJanelas();
    SaiAoPintar saiAoPintar;
    saiAoPintar.observaSePedido(plat::qt::widget(*Form1));
    Form1->setVisible(true);
    const int resultado = QApplication::exec();
    app::destroiJanelas();
    return resultado;
}
