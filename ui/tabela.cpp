#include "ui/tabela.h"

#include <algorithm>

#include "model/catalogo_cabos.h"
#include "model/idioma.h"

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

namespace {

bool ehNomeDeCabo(const std::string& texto)
{
    return std::any_of(model::catalogoCabos.begin(), model::catalogoCabos.end(),
                       [&texto](const model::Cabo& c) { return texto == c.nome; });
}

// A field's start text and a list's chosen entry are figures and names; a
// result's start caption is its own name, which calcula writes over.
bool temTextoTraduzivel(const Linha& linha, const std::string& texto)
{
    return linha.traduzido && !texto.empty() && linha.tipo != Tipo::Campo && texto != linha.nome &&
           !ehNomeDeCabo(texto);
}

}  // namespace

std::string textoMostrado(const Linha& linha, const std::string& texto)
{
    return temTextoTraduzivel(linha, texto) ? model::traduz(texto) : texto;
}

std::string dicaMostrada(const Linha& linha) { return linha.traduzido ? model::traduz(linha.dica) : linha.dica; }

std::string chaveDaTecla(const Linha& linha)
{
    // Context and text joined as gettext joins them.
    return linha.texto + '\x04' + linha.teclaDeAcesso;
}

char teclaMostrada(const Linha& linha)
{
    if (linha.teclaDeAcesso == 0) return 0;
    const std::string chave = chaveDaTecla(linha);
    const std::string traduzida = model::traduz(chave);
    // Untranslated, the key comes back whole.
    return traduzida.size() == 1 ? traduzida[0] : linha.teclaDeAcesso;
}

std::vector<std::string> textosTraduziveis(const Tabela& tabela)
{
    std::vector<std::string> textos;
    const auto junta = [&textos](const std::string& t) {
        if (std::find(textos.begin(), textos.end(), t) == textos.end()) textos.push_back(t);
    };
    junta(tabela.titulo);
    for (const Linha& linha : tabela.linhas) {
        if (linha.tipo != Tipo::Lista && temTextoTraduzivel(linha, linha.texto)) junta(linha.texto);
        if (linha.traduzido && !linha.dica.empty()) junta(linha.dica);
        for (const std::string& item : linha.itens)
            if (temTextoTraduzivel(linha, item)) junta(item);
        if (linha.teclaDeAcesso != 0) junta(chaveDaTecla(linha));
    }
    return textos;
}

}  // namespace ui
