// calcula alone: one full recalculation from the start values, for each
// option and alternative, on a window reduced to what calcula sees.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/calcula.h"
#include "model/erro.h"
#include "model/estado_calculo.h"
#include "model/textos_numericos.h"

namespace {

// Stores the selection, the captions and the field texts; setting a field's
// text only stores it (no change handler runs, so nothing nests).
class JanelaMinima : public engine::JanelaCalculo {
public:
    int itemIndex(engine::Grupo g) const override { return grupos[static_cast<std::size_t>(g)]; }
    void defineLegenda(engine::Rotulo r, const std::string& t) override { legendas[static_cast<std::size_t>(r)] = t; }
    std::string textoCampo(engine::Campo c) const override { return campos[static_cast<std::size_t>(c)]; }
    void defineTextoCampo(engine::Campo c, const std::string& t) override { campos[static_cast<std::size_t>(c)] = t; }

    std::array<int, 4> grupos{};
    std::array<std::string, static_cast<std::size_t>(engine::Rotulo::Label28) + 1> legendas{};
    std::array<std::string, 3> campos{"100", "0", "100"};  // Edit3, Edit11, Edit16 as the window starts
};

// range(0): option (RadioGroup1), range(1): its alternative.
void BM_calcula(benchmark::State& st)
{
    const int opcao = static_cast<int>(st.range(0));
    const int alternativa = static_cast<int>(st.range(1));
    model::defineSeparadorDecimal(",");
    model::EstadoCalculo partida;
    model::atribuiValoresIniciais(partida);
    JanelaMinima janela;
    janela.grupos[0] = opcao;
    janela.grupos[static_cast<std::size_t>(1 + opcao)] = alternativa;
    try {
        model::EstadoCalculo e = partida;
        engine::calcula(e, janela);
    } catch (const model::Erro& erro) {
        st.SkipWithError(erro.mensagem().c_str());
        return;
    }
    for (auto _ : st) {
        // Each run from the same state: calcula stores results that later runs would read.
        model::EstadoCalculo e = partida;
        engine::calcula(e, janela);
        benchmark::DoNotOptimize(e);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_calcula)
    ->ArgNames({"opcao", "alternativa"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
