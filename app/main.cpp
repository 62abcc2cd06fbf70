#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "app/catalogos.h"
#include "app/linha_de_comando.h"
#include "app/programa.h"
#include "app/sai_ao_pintar.h"
#include "app/sem_tela.h"
#include "platform/qt/controls.h"
#include "platform/qt/translations.h"
#include "ui/Unit1.h"

namespace {

bool pedeAjuda(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "-h" || std::string(argv[i]) == "--help") return true;
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    const char* caminho = argc > 0 ? argv[0] : "vatrel";
    // Read before Qt looks for a display: the usage text needs none.
    if (pedeAjuda(argc, argv)) {
        std::fputs(app::textoDeUso("vatrel").c_str(), stdout);
        return 0;
    }
    app::SemTelaGrafica semTela(caminho);
    QApplication aplicacao(argc, argv);
    semTela.solta();
    // What is left once Qt has taken its own options (-platform, -display...).
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const app::PedidoDaLinha pedido = app::leLinhaDeComando(argumentos);
    if (!pedido.erro.empty()) {
        std::fprintf(stderr, "vatrel: %s\n%s", pedido.erro.c_str(), app::textoDeUso("vatrel").c_str());
        return 2;
    }
    app::usaCatalogos(QCoreApplication::applicationDirPath().toStdString(), pedido.idioma);
    app::preparaAplicacao(aplicacao, caminho);
    // Qt's own texts (a field's context menu) follow the desktop's language
    // unless the line asked for another.
    if (pedido.idioma) plat::qt::installQtTranslations(QLocale(QString::fromStdString(*pedido.idioma)));
    SaiAoPintar saiAoPintar;
    app::Etapas etapas;
    etapas.antesDeMostrar = [&saiAoPintar] { saiAoPintar.observaSePedido(plat::qt::widget(*Form1)); };
    return app::executa(etapas);
}
