#include "app/partida.h"

#include "app/janelas.h"
#include "model/aritmetica.h"
#include "model/erro.h"
#include "model/textos_numericos.h"
#include "platform/application.h"
#include "platform/back_end.h"
#include "ui/Unit1.h"

namespace app {

namespace {

void leSeparadorDoUsuario() { model::defineSeparadorDecimal(plat::toolkit().decimalSeparator()); }

// Destroys the windows however the run leaves executa, also when only some
// of them were made.
class DestroiAoSair {
public:
    DestroiAoSair() = default;
    ~DestroiAoSair() { destroiJanelas(); }
    DestroiAoSair(const DestroiAoSair&) = delete;
    DestroiAoSair& operator=(const DestroiAoSair&) = delete;
};

// Runs a step of the start through dispatch, as every event: the system
// refusing a window or memory running out shows the same box on every
// desktop. Whether it ran to its end.
bool semErro(const std::function<void()>& passo)
{
    bool acabou = false;
    plat::dispatch([&] {
        passo();
        acabou = true;
    });
    return acabou;
}

}  // namespace

void preparaPrograma()
{
    model::preparaAritmetica();
    plat::setErrorMessage(model::mensagemDoErro);
    leSeparadorDoUsuario();
    plat::toolkit().onRegionalSettingsChange(leSeparadorDoUsuario);
}

int executa(const Etapas& etapas)
{
    const DestroiAoSair destroi;
    if (!semErro(criaJanelas)) return 1;
    if (etapas.antesDeMostrar) etapas.antesDeMostrar();
    // A desktop may make the window's native parts only when it first shows.
    if (!semErro([] { Form1->setVisible(true); })) return 1;
    return etapas.conduz ? etapas.conduz() : plat::toolkit().runEventLoop();
}

}  // namespace app
