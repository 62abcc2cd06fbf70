/*
 * Runs one row of a calculation table: it builds a fresh state and fake window, applies the row's
 * preparation, takes a copy of the state and marks the labels, runs the code under test and
 * compares the outcome. The copy and the markers have to come after the preparation and before the
 * run, because the checks for untouched fields and captions rely on them.
 */
#include "casos_calculo.h"

#include <algorithm>

#include "model/erro.h"
#include "model/textos_numericos.h"
#include "model/transcricao.h"

namespace {

bool listado(const CasoCalculo& c, const char* campo)
{
    return std::any_of(c.valores.begin(), c.valores.end(), [&](const Valor& v) { return std::string_view(v.campo) == campo; });
}

bool listada(const CasoCalculo& c, R r)
{
    return std::any_of(c.legendas.begin(), c.legendas.end(), [&](const Texto& t) { return t.rotulo == r; });
}

// Runs one option's section without the rest of calcula. A model error is recorded in j.erros, as
// recalcula does, so the caller checks both scopes alike. A failed ASSERT_TRUE leaves only this
// function; the caller's checks still follow.
void executaSecaoDaOpcao(E& e, J& j)
{
    try {
        const int opcao = j.itemIndex(engine::Grupo::RadioGroup1);
        ASSERT_TRUE(opcao == 1 || opcao == 2) << "the section table covers options 1 and 2";
        if (opcao == 1) engine::secaoOpcao1(e, j);
        else engine::secaoOpcao2(e, j);
    } catch (const model::Erro& x) {
        j.erros.push_back(x.mensagem());
    }
}

void confereCampos(const CasoCalculo& c, const E& e, const E& antes)
{
    for (const auto& v : c.valores) EXPECT_TRUE(confereFigura(valorDoCampo(e, v.campo), v.figura)) << v.campo;
    if (!c.outrosCamposMantidos) return;
    for (const auto& campo : model::camposEstado()) {
        if (listado(c, campo.nome)) continue;
        EXPECT_TRUE(campoIgual(e, antes, campo)) << campo.nome << " changed from " << model::valorCampoTexto(antes, campo)
                                                 << " to " << model::valorCampoTexto(e, campo);
    }
}

void confereLegendas(const CasoCalculo& c, const J& j)
{
    for (const auto& t : c.legendas) EXPECT_EQ(j.legenda(t.rotulo), t.texto) << engine::nomeDoRotulo(t.rotulo);
    if (!c.outrasLegendasMantidas) return;
    for (R r : engine::todosOsRotulos()) {
        if (listada(c, r)) continue;
        EXPECT_EQ(j.legenda(r), kMarcador) << engine::nomeDoRotulo(r) << " was rewritten";
    }
}

}  // namespace

void seleciona(J& j, int opcao, int alternativa)
{
    // The first group holds the option and the group after it by that number holds the
    // alternative: option 2 with alternative 1 sets grupos[0] = 2 and grupos[3] = 1. With four
    // groups, opcao must lie between 0 and 2.
    j.grupos[0] = opcao;
    j.grupos[1 + opcao] = alternativa;
}

void executaCaso(const CasoCalculo& c, Alcance alcance)
{
    SCOPED_TRACE(c.fonte);
    model::defineSeparadorDecimal(",");
    E e;
    model::atribuiValoresIniciais(e);
    J j(e);
    if (c.partida == Partida::AposCriacao) j.recalcula();
    if (c.ajuste) c.ajuste(e, j);
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(j.erros.empty()) << "the preparation already failed: " << j.erros.front();

    const E antes = e;
    // The creation run and the preparation may already have triggered Edit11's handler; only the
    // run under test should count.
    j.execucoesEdit11 = 0;
    for (R r : engine::todosOsRotulos()) j.legendas[r] = kMarcador;

    if (alcance == Alcance::Calcula) j.recalcula();
    else executaSecaoDaOpcao(e, j);

    if (c.erro) {
        // The whole list is compared, so a second error, for instance from a nested run, fails the
        // case too.
        EXPECT_EQ(j.erros, std::vector<std::string>{c.erro});
    } else {
        EXPECT_TRUE(j.erros.empty()) << j.erros.front();
    }
    confereCampos(c, e, antes);
    confereLegendas(c, j);
    if (c.textoEdit11) {
        EXPECT_EQ(j.textoCampo(engine::Campo::Edit11), c.textoEdit11);
    }
    EXPECT_EQ(j.execucoesEdit11, c.execucoesEdit11) << "nested runs of Edit11's handler";
}

std::string nomeDoCaso(const ::testing::TestParamInfo<CasoCalculo>& info) { return info.param.nome; }
