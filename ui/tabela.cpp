#include "ui/tabela.h"

namespace ui {

const char* nomeDoTipo(Tipo tipo)
{
    // The platform's names of the kinds, which scripts and tests know.
    switch (tipo) {
    case Tipo::Campo: return "Edit";
    case Tipo::Texto: return "StaticText";
    case Tipo::Rotulo: return "Label";
    case Tipo::Painel: return "Panel";
    case Tipo::Quadro: return "GroupBox";
    case Tipo::GrupoDeOpcoes: return "RadioGroup";
    case Tipo::Lista: return "ComboBox";
    case Tipo::Botao: return "SpeedButton";
    }
    return "?";
}

plat::Control& comoControle(const Construido& c)
{
    return std::visit([](auto* controle) -> plat::Control& { return *controle; }, c);
}

}  // namespace ui
