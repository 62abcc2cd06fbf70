/*
 * Runs the Qt program from display check to exit status.
 */
#include <QApplication>

#include "app/programa.h"
#include "app/sai_ao_pintar.h"
#include "app/sem_tela.h"
#include "platform/qt/controls.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    const char* caminho = argc > 0 ? argv[0] : "vatrel";
    // Must come before QApplication, whose constructor loads the platform plugin.
    app::SemTelaGrafica semTela(caminho);
    QApplication aplicacao(argc, argv);
    semTela.solta();
    app::preparaAplicacao(aplicacao, caminho);
    SaiAoPintar saiAoPintar;
    app::Etapas etapas;
    // Form1 is read inside the callback because executa creates it later.
    etapas.antesDeMostrar = [&saiAoPintar] { saiAoPintar.observaSePedido(plat::qt::widget(*Form1)); };
    return app::executa(etapas);
}
