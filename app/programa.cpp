#include "app/programa.h"

#include <QApplication>
#include <QIcon>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/toolkit.h"

// The icons live in this static library; naming the resource keeps the
// linker from dropping it. Q_INIT_RESOURCE must be used outside a namespace.
static void carregaIcones() { Q_INIT_RESOURCE(vatrel); }

namespace app {

void preparaAplicacao(QApplication& aplicacao, const char* caminhoDoPrograma)
{
    plat::qt::install(aplicacao);
    plat::Application::instance().setTitleFromProgramPath(caminhoDoPrograma ? caminhoDoPrograma : "");
    // Liberation Sans at 11 pixels has close to the metrics the layout was drawn for.
    plat::setProgramFont({"Liberation Sans", 11});
    carregaIcones();
    QIcon icone;
    for (int tamanho : {16, 32, 48, 64, 128}) icone.addFile(QString(":/icones/vatrel-%1.png").arg(tamanho));
    QApplication::setWindowIcon(icone);
    preparaPrograma();
}

}  // namespace app
