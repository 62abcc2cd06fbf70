/*
 * Keeps texts and captions in maps and lets calcula re-enter itself: a new text in Edit11 is
 * stored and recalculated inside the outer run. Model errors of that nested run are caught here,
 * so the outer run carries on.
 */
#include "fake_janela.h"

#include "model/erro.h"
#include "model/textos_numericos.h"

std::string FakeJanela::textoCampo(engine::Campo c) const { return textos.at(c); }

void FakeJanela::defineTextoCampo(engine::Campo c, const std::string& t)
{
    // This return also ends the nesting: writing the text already there starts no further run.
    if (textos[c] == t) return;
    textos[c] = t;
    if (c != engine::Campo::Edit11) return;
    ++execucoesEdit11;
    try {
        if (t.empty()) estado.potRefletidaTx = 0;
        else model::armazena(estado.potRefletidaTx, model::parseReal(t));
        engine::calcula(estado, *this);
    } catch (const model::Erro& e) {
        erros.push_back(e.mensagem());
    }
}

void FakeJanela::recalcula()
{
    try {
        engine::calcula(estado, *this);
    } catch (const model::Erro& e) {
        erros.push_back(e.mensagem());
    }
}

std::string FakeJanela::legenda(engine::Rotulo r) const
{
    auto it = legendas.find(r);
    return it == legendas.end() ? std::string("<unset>") : it->second;
}
