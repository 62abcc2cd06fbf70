#include "app/sem_tela.h"

#include <QByteArray>
#include <QString>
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

void trataMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtFatalMsg) {
        std::fprintf(stderr,
                     "%s: no graphical display was found (DISPLAY and WAYLAND_DISPLAY are unset, "
                     "or the display they name cannot be reached)\n",
                     nomeDoPrograma.c_str());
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
