#include "app/programa.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>

#include "model/textos_numericos.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/toolkit.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

// The icons live in this static library; naming the resource keeps the
// linker from dropping it. Q_INIT_RESOURCE must be used outside a namespace.
static void carregaIcones() { Q_INIT_RESOURCE(vatrel); }

namespace app {

namespace {

// Watches for the system's notice that the regional settings changed.
class ObservadorDoLocal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo == qApp && evento->type() == QEvent::LocaleChange) leSeparadorDoLocal();
        return QObject::eventFilter(alvo, evento);
    }
};

}  // namespace

void leSeparadorDoLocal()
{
    model::defineSeparadorDecimal(QLocale::system().decimalPoint().toStdString());
}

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
    leSeparadorDoLocal();
    aplicacao.installEventFilter(new ObservadorDoLocal(&aplicacao));
}

void criaJanelas()
{
    Form1 = new TForm1();
    plat::dispatch([] { Form1->FormCreate(); });
    Form2 = new TForm2();
    Form3 = new TForm3();
    Form4 = new TForm4();
}

void destroiJanelas()
{
    delete Form4;
    Form4 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

}  // namespace app
