#include "app/sem_tela.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace app {

namespace {

struct Aviso {
    QtMsgType tipo;
    std::string categoria;
    QString texto;
};

std::string nomeDoPrograma = "vatrel";
std::vector<Aviso> avisosRetidos;
QtMessageHandler tratadorAnterior = nullptr;
bool ativo = false;

void repassa(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tratadorAnterior != nullptr)
        tratadorAnterior(tipo, contexto, texto);
    else
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

// A platform plugin that was loaded reports under a category of its own
// (qt.qpa.xcb, qt.qpa.wayland) that it could not connect; one that could
// not be found or loaded is reported under qt.qpa.plugin alone.
bool umPluginNaoAlcancouATela()
{
    for (const Aviso& aviso : avisosRetidos)
        if (aviso.categoria != "qt.qpa.plugin") return true;
    return false;
}

// Qt's reason for a plugin it could not load: its plugin warnings, and the
// plugins it has, from the line of its fatal message that lists them.
std::string motivoDoQt(const QString& mensagemFatal)
{
    QStringList partes;
    for (const Aviso& aviso : avisosRetidos) partes << aviso.texto.trimmed();
    for (const QString& linha : mensagemFatal.split(u'\n', Qt::SkipEmptyParts))
        if (linha.startsWith(QStringLiteral("Available platform plugins"))) partes << linha.trimmed();
    if (partes.isEmpty()) partes << mensagemFatal.trimmed();
    return partes.join(QStringLiteral("; ")).toStdString();
}

void trataMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtFatalMsg) {
        if (umPluginNaoAlcancouATela())
            std::fprintf(stderr,
                         "%s: no graphical display was found (DISPLAY and WAYLAND_DISPLAY are unset, "
                         "or the display they name cannot be reached)\n",
                         nomeDoPrograma.c_str());
        else
            std::fprintf(stderr, "%s: the Qt platform plugin could not be loaded: %s\n", nomeDoPrograma.c_str(),
                         motivoDoQt(texto).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::string categoria = contexto.category != nullptr ? contexto.category : "";
    if (categoria.rfind("qt.qpa", 0) == 0) {
        avisosRetidos.push_back({tipo, categoria, texto});
        return;
    }
    repassa(tipo, contexto, texto);
}

}  // namespace

SemTelaGrafica::SemTelaGrafica(const char* caminhoDoPrograma)
{
    std::string nome = caminhoDoPrograma != nullptr ? caminhoDoPrograma : "";
    if (const auto barra = nome.rfind('/'); barra != std::string::npos) nome.erase(0, barra + 1);
    if (!nome.empty()) nomeDoPrograma = nome;
    tratadorAnterior = qInstallMessageHandler(trataMensagem);
    ativo = true;
}

SemTelaGrafica::~SemTelaGrafica() { solta(); }

void SemTelaGrafica::solta()
{
    if (!ativo) return;
    ativo = false;
    qInstallMessageHandler(tratadorAnterior);
    for (const Aviso& aviso : avisosRetidos) {
        const QMessageLogContext contexto(nullptr, 0, nullptr, aviso.categoria.c_str());
        repassa(aviso.tipo, contexto, aviso.texto);
    }
    avisosRetidos.clear();
}

}  // namespace app
