#include "app/programa.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QStringList>

#include <optional>
#include <utility>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/toolkit.h"

// The icons live in this static library; naming the resource keeps the
// linker from dropping it. Q_INIT_RESOURCE must be used outside a namespace.
static void carregaIcones() { Q_INIT_RESOURCE(vatrel); }

namespace app {

namespace {

// The program's icon, read from its files the first time something asks
// for one of its images: Qt's own engine decodes every file as it is
// added, and a window shown where nothing draws the icon (the offscreen
// platform) never asks. Once read, it answers as the icon made of the
// same files would.
class IconeSobDemanda final : public QIconEngine {
public:
    explicit IconeSobDemanda(QStringList arquivos) : arquivos_(std::move(arquivos)) {}

    void paint(QPainter* pintor, const QRect& onde, QIcon::Mode modo, QIcon::State estado) override
    {
        lido().paint(pintor, onde, Qt::AlignCenter, modo, estado);
    }
    QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        return lido().actualSize(tamanho, modo, estado);
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override
    {
        // At the size asked, in device pixels: the icon that called scales
        // for the screen itself.
        return lido().pixmap(tamanho, 1.0, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return lido().availableSizes(modo, estado);
    }
    QIconEngine* clone() const override { return new IconeSobDemanda(*this); }
    QString key() const override { return QStringLiteral("IconeSobDemanda"); }
    bool isNull() override { return arquivos_.isEmpty(); }

private:
    QIcon& lido()
    {
        if (!icone_) {
            icone_.emplace();
            for (const QString& arquivo : arquivos_) icone_->addFile(arquivo);
        }
        return *icone_;
    }
    QStringList arquivos_;
    std::optional<QIcon> icone_;
};

}  // namespace

void preparaAplicacao(QApplication& aplicacao, const char* caminhoDoPrograma)
{
    plat::qt::install(aplicacao);
    plat::Application::instance().setTitleFromProgramPath(caminhoDoPrograma ? caminhoDoPrograma : "");
    // Liberation Sans at 11 pixels has close to the metrics the layout was drawn for.
    plat::setProgramFont({"Liberation Sans", 11});
    carregaIcones();
    QStringList arquivos;
    for (int tamanho : {16, 32, 48, 64, 128}) arquivos << QString(":/icones/vatrel-%1.png").arg(tamanho);
    QApplication::setWindowIcon(QIcon(new IconeSobDemanda(std::move(arquivos))));
    preparaPrograma();
}

}  // namespace app
