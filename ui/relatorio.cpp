#include "ui/relatorio.h"

#include <algorithm>
#include <map>

#include "ui/acessibilidade.h"

namespace ui {

namespace {

// On screen as far as the window goes: neither the control nor a parent
// inside the window hidden. Whether the window itself shows does not
// matter; a report can be made of a window not yet shown.
bool emVista(const plat::Control& c)
{
    for (const plat::Control* x = &c; x != nullptr && x->parent() != nullptr; x = x->parent())
        if (x->isHidden()) return false;
    return true;
}

// Parts of a line one blank apart; an empty part leaves no gap.
void acrescenta(std::string& linha, const std::string& parte)
{
    if (parte.empty()) return;
    if (!linha.empty()) linha += ' ';
    linha += parte;
}

std::string textoDe(const Construido& c)
{
    if (const auto* campo = std::get_if<plat::Edit*>(&c)) return (*campo)->text();
    if (const auto* lista = std::get_if<plat::ComboBox*>(&c)) return (*lista)->text();
    return {};
}

std::string itemMarcado(const plat::RadioGroup& grupo) { return formaFalada(grupo.item(grupo.itemIndex())); }

// The rows in the tab order.
std::vector<std::size_t> naOrdemTab(const Tabela& tabela)
{
    std::vector<std::size_t> linhas;
    for (std::size_t i = 0; i < tabela.linhas.size(); ++i)
        if (tabela.linhas[i].ordemTab > 0) linhas.push_back(i);
    std::stable_sort(linhas.begin(), linhas.end(), [&tabela](std::size_t a, std::size_t b) {
        return tabela.linhas[a].ordemTab < tabela.linhas[b].ordemTab;
    });
    return linhas;
}

}  // namespace

Relatorio preparaRelatorio(const plat::Form& janela, const Construida& construida)
{
    Relatorio r;
    r.janela_ = &janela;
    const Tabela& tabela = construida.tabela();
    using Papel = Relatorio::Papel;

    for (const std::size_t i : naOrdemTab(tabela)) {
        const Linha& linha = tabela.linhas[i];
        const Construido& c = construida.daLinha(i);
        if (linha.tipo == Tipo::Campo || linha.tipo == Tipo::Lista) {
            Relatorio::Parte p{Papel::Entrada, c};
            for (const Fonte& f : linha.leitura.nome) p.legendas.push_back(&construida.controle(f.nome));
            // The caption right after the field is its unit; what follows
            // it (a note, a limit) is for the screen reader only.
            if (!linha.leitura.descricao.empty()) p.unidade = &construida.controle(linha.leitura.descricao.front());
            r.partes_.push_back(std::move(p));
        } else if (linha.tipo == Tipo::GrupoDeOpcoes && !linha.itens.empty()) {
            // A group named after another group's item holds the
            // alternatives of that option; any other is an option of its own.
            const std::vector<Fonte>& nome = linha.leitura.nome;
            if (nome.size() == 1 && nome.front().item >= 0)
                r.partes_.push_back({Papel::Alternativa, c, {}, nullptr,
                                     &construida.como<plat::RadioGroup>(nome.front().nome), nome.front().item});
            else
                r.partes_.push_back({Papel::Opcao, c});
        }
    }

    // Each result, and the captions without a reading of their own that
    // stand on its line after it in its panel (the reference impedance
    // after an SWR).
    const Linha* resultado = nullptr;
    for (std::size_t i = 0; i < tabela.linhas.size(); ++i) {
        const Linha& linha = tabela.linhas[i];
        if (linha.tipo != Tipo::Rotulo) continue;
        auto* rotulo = std::get<plat::Label*>(construida.daLinha(i));
        if (linha.leitura.lidoCom != nullptr) {
            resultado = &linha;
            r.partes_.push_back({Papel::Resultado, rotulo});
        } else if (resultado != nullptr && resultado->pai != nullptr && linha.pai != nullptr &&
                   std::string(resultado->pai) == linha.pai && resultado->retangulo.top == linha.retangulo.top) {
            r.partes_.back().notas.push_back(rotulo);
        }
    }
    return r;
}

std::string Relatorio::texto() const
{
    std::vector<std::string> linhas{formaDeNome(janela_->caption())};
    std::map<const plat::RadioGroup*, std::size_t> linhaDaOpcao;
    const plat::Control* painel = nullptr;
    for (const Parte& p : partes_) {
        const plat::Control& controle = comoControle(p.controle);
        if (!emVista(controle)) continue;
        switch (p.papel) {
        case Papel::Entrada: {
            std::string linha;
            for (const plat::Control* legenda : p.legendas) acrescenta(linha, formaFalada(legenda->caption()));
            acrescenta(linha, textoDe(p.controle));
            if (p.unidade != nullptr) acrescenta(linha, formaFalada(p.unidade->caption()));
            linhas.push_back(linha);
            break;
        }
        case Papel::Opcao: {
            if (!controle.isEnabled()) break;
            const auto& grupo = *std::get<plat::RadioGroup*>(p.controle);
            std::string linha = formaFalada(grupo.caption());
            acrescenta(linha, itemMarcado(grupo));
            linhaDaOpcao[&grupo] = linhas.size();
            linhas.push_back(linha);
            break;
        }
        case Papel::Alternativa: {
            // Only the alternatives of the option in force are usable.
            if (!controle.isEnabled()) break;
            const auto& grupo = *std::get<plat::RadioGroup*>(p.controle);
            const auto opcao = linhaDaOpcao.find(p.opcao);
            if (opcao != linhaDaOpcao.end() && p.opcao->itemIndex() == p.item)
                acrescenta(linhas[opcao->second], itemMarcado(grupo));
            else
                linhas.push_back(formaDeNome(p.opcao->item(p.item)) + ": " + itemMarcado(grupo));
            break;
        }
        case Papel::Resultado: {
            if (controle.parent() != painel) {
                painel = controle.parent();
                linhas.push_back(formaDeNome(painel->caption()));
            }
            std::string linha = controle.accessibleName();
            for (const plat::Label* nota : p.notas)
                if (emVista(*nota)) acrescenta(linha, formaFalada(nota->caption()));
            linhas.push_back(linha);
            break;
        }
        }
    }
    std::string texto;
    for (const std::string& linha : linhas) texto += linha + "\n";
    return texto;
}

}  // namespace ui
